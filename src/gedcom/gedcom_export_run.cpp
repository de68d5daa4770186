#include "gedcom/gedcom_export_run.h"

#include "common/about_texts.h"
#include "common/dates.h"
#include "common/error_trap.h"
#include "common/event_names.h"
#include "common/messages.h"
#include "gedcom/gedcom_export_dates.h"
#include "gedcom/gedcom_export_reading.h"
#include "gedcom/gedcom_import_tags.h"
#include "platform/btrieve.h"
#include "platform/runtime.h"
#include "record/access_state.h"
#include "record/next_numbers.h"
#include "record/other_records.h"
#include "record/parent_relations.h"
#include "record/person_age.h"
#include "record/person_records.h"

#include <QDate>

#include <algorithm>

namespace kw {

namespace {

constexpr const char* GEDCOMOUT = "GedcomOut";
constexpr std::string_view MonthTable = "___JANFEBMARAPRMAYJUNJULAUGSEPOCTNOVDEC";
constexpr int32_t ProgressEvery = 4;

// Restores QuietNotFound when the run ends, also on an error.
class QuietRun {
public:
    QuietRun() { QuietNotFound = 1; }
    ~QuietRun() { QuietNotFound = 0; }
    QuietRun(const QuietRun&) = delete;
    QuietRun& operator=(const QuietRun&) = delete;
};

} // namespace

bool GedcomExportSettings::eventChosen(int type) const
{
    for (int i = 1; i <= 200; ++i)
        if (eventsToPrint[static_cast<std::size_t>(i)] == type)
            return true;
    return false;
}

GedcomExport::GedcomExport(GedcomExportSettings settings)
    : settings_(std::move(settings)), converter_(settings_.charSet, settings_.page), out_(settings_.charSet)
{
}

bool GedcomExport::run()
{
    if (!out_.open(settings_.outputFile))
        return false;
    CreateGedcom();
    return out_.close();
}

const std::string& GedcomExport::writeToMemory()
{
    CreateGedcom();
    return out_.held();
}

bool GedcomExport::notesOn() const
{
    const int16_t notes = settings_.option(10);
    return notes == GedNotes || notes == GedInternalNotesOnly;
}

std::string GedcomExport::oneLine(std::string_view text) const
{
    return FlattenLineBreaks(converter_.ConvertGedValue(text));
}

std::string GedcomExport::date(std::string_view stored) const
{
    return RTrim(ConvertGedDate(stored, settings_.datesToEnglish, converter_));
}

void GedcomExport::CreateGedcom()
{
    ProcTrace trace("-CreateGedcom", GEDCOMOUT);
    QuietRun quiet;
    // One snapshot over the whole run: every file is locked once, not at each
    // of the many reads, and the run sees one state of the database.
    RecordSnapshot oneReading;
    LoadGedcomTags();
    AgeLimit = settings_.ageLimit;
    noPartnerLines_ = !settings_.noPartnerLinesMarker.empty() && std::filesystem::exists(settings_.noPartnerLinesMarker);
    personState_.assign(static_cast<std::size_t>(std::max(NCODEMAX, 1)) + 1, 0);
    familyState_.assign(static_cast<std::size_t>(std::max(nmarrmax, 1)) + 1, 0);
    sourceState_.assign(static_cast<std::size_t>(std::max(NextSourceNumber, 1)) + 1, 0);
    repositoryState_.assign(static_cast<std::size_t>(std::max(NextMailNumber, 1)) + 1, 0);
    state_.UsedSources.assign(sourceState_.size(), false);
    state_.UsedRepositories.assign(repositoryState_.size(), false);
    personCustoms_.assign(CustomEventList.begin() + 1,
                          CustomEventList.begin() + 1 + std::clamp<int>(CustomEventCount, 0, 200));
    familyCustoms_.assign(FamilyCustomEventList.begin() + 1,
                          FamilyCustomEventList.begin() + 1 + std::clamp<int>(FamilyCustomEventCount, 0, 100));
    if (on(1) || on(3)) {
        pictureList_.open(settings_.pictureList, std::ios::binary | std::ios::trunc);
        pictureListOpen_ = pictureList_.is_open();
        if (pictureListOpen_)
            pictureList_ << "This is a list of picture or media files that are part of the gedcom file: "
                         << settings_.fileName << "  Created on: " << ZeroPad(settings_.todayMonth, 2) << '-'
                         << ZeroPad(settings_.todayDay, 2) << '-' << ZeroPad(settings_.todayYear, 4) << "\r\n \r\n";
    }
    writeHeader();
    citationOwners_ = CitationOwners();
    linkOwners_ = LinkOwners();
    if (on(2))
        gatherWitnessLinks();

    state_.RunSection = 1;
    for (int32_t n = 1; n < NCODEMAX; ++n) {
        step();
        writePerson(n);
    }
    state_.RunSection = 2;
    for (int32_t f = 1; f < nmarrmax; ++f) {
        step();
        writeFamily(f);
    }
    writeTrailerPart();
    if (pictureListOpen_)
        pictureList_.close();
}

void GedcomExport::step()
{
    ++state_.RunCounter;
    if (++sinceProgress_ > ProgressEvery) {
        sinceProgress_ = 1;
        if (progress)
            progress(state_.RunCounter);
    }
}

void GedcomExport::writeTrailerPart()
{
    if (on(4)) {
        for (const OtherRecord& item : ownItems(OwnerPerson, 0, OtherToDo)) {
            out_.line("0 _TODO");
            WriteToDoItem(item, 1);
        }
    }
    if (sourcesOn())
        WriteSourceRecords();
    if (sourcesOn() || on(4))
        WriteRepositoryRecords();
    out_.line("0 TRLR");
}

// ---- Header ---------------------------------------------------------------------------

void GedcomExport::writeHeader()
{
    if (settings_.todayYear == 0) {
        const QDate today = QDate::currentDate();
        settings_.todayDay = today.day();
        settings_.todayMonth = today.month();
        settings_.todayYear = today.year();
    }
    const int month = settings_.todayMonth >= 1 && settings_.todayMonth <= 12 ? settings_.todayMonth : 0;
    const int16_t charSet = settings_.charSet;
    out_.line("0 HEAD");
    out_.line("1 SOUR KINWELLS");
    out_.line("2 VERS " + Trim(VersionText()) + " WINDOWS");
    out_.line(charSet == GedcomIbmPc ? "1 DEST KINWELLS DOS" : "1 DEST KINWELLS (KINWELL)");
    out_.line("1 DATE " + ZeroPad(settings_.todayDay, 2) + " " + std::string(MonthTable.substr(month * 3, 3)) + " " +
              ZeroPad(settings_.todayYear, 4));
    switch (charSet) {
    case GedcomAnsel: out_.line("1 CHAR ANSEL"); break;
    case GedcomUtf8: out_.line("1 CHAR UTF-8"); break;
    case GedcomIbmPc: out_.line("1 CHAR ASCII"); break;
    default: out_.line("1 CHAR ANSI"); break;
    }
    out_.line("1 FILE " + RTrim(FlattenLineBreaks(converter_.convertHeader(settings_.fileName))));
    out_.line("1 GEDC");
    out_.line("2 VERS 5.5");
    out_.line("2 FORM LINEAGE-LINKED");
    writeSubmitter();
}

void GedcomExport::writeSubmitter()
{
    std::ifstream file(settings_.submitterFile, std::ios::binary);
    if (!file)
        return;
    std::vector<std::string> lines;
    std::string text;
    while (lines.size() < 6 && std::getline(file, text)) {
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
        lines.push_back(text);
    }
    if (lines.empty() || RTrim(lines[0]).empty())
        return;
    std::vector<bool> present;
    for (std::string& line : lines) {
        present.push_back(!line.empty());
        line = RTrim(FlattenLineBreaks(converter_.convertHeader(line)));
    }
    out_.line("1 SUBM @SUB1@");
    out_.line("0 @SUB1@ SUBM");
    out_.line("1 NAME " + lines[0]);
    static constexpr const char* heads[] = {"", "1 ADDR ", "2 CONT ", "2 CONT ", "1 PHON ", "1 EMAIL "};
    // An address continuation never stands without the address line above it.
    bool addressWritten = false;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (!present[i])
            continue;
        std::string head = heads[i];
        if ((i == 2 || i == 3) && !addressWritten)
            head = "1 ADDR ";
        addressWritten = addressWritten || i <= 3;
        out_.line(head + lines[i]);
    }
}

// ---- Who is written -------------------------------------------------------------------

bool GedcomExport::MarkedNotUsed(const PersonRecord& person)
{
    const std::string name = person.FullName().str();
    if (Trim(name).empty())
        return true;
    const std::string upper = UCase(name);
    if (upper.compare(0, 9, "NOT USED ") == 0)
        return true;
    const std::string unused = ShortWords[76];
    return !unused.empty() && Left(upper, 10) == UCase(Fixed(unused, 10));
}

bool GedcomExport::personWritten(int32_t person)
{
    return DecidedOnce(personState_, person, [&] {
        if (settings_.chosen && !settings_.chosen->personChosen(person))
            return false;
        const auto record = ReadPersonCopy(person);
        lastPerson_ = record;
        lastPersonNumber_ = person;
        if (!record)
            return false;
        PersonRecord converted = *record;
        converted.FullName() = converter_.ConvertGedValue(converted.FullName().view());
        return !MarkedNotUsed(converted);
    });
}

std::vector<OtherRecord> GedcomExport::ownItems(char ownerKind, int32_t owner, char recordType, std::size_t limit)
{
    if (ownerKind != itemsOwnerKind_ || owner != itemsOwner_) {
        items_ = AllOtherItems(ownerKind, owner);
        itemsOwnerKind_ = ownerKind;
        itemsOwner_ = owner;
    }
    std::vector<OtherRecord> chosen;
    for (const OtherRecord& item : items_)
        if (item.RecordType().view()[0] == recordType && chosen.size() < limit)
            chosen.push_back(item);
    return chosen;
}

std::vector<SourcePointerRecord> GedcomExport::citations(char citedKind, int32_t cited, const std::string& subKind) const
{
    if (!citationOwners_.has(citedKind, cited))
        return {};
    return CitationItems(citedKind, cited, subKind);
}

std::vector<OtherRecord> GedcomExport::links(char ownerKind, int32_t owner, char recordType, std::size_t limit) const
{
    if (!linkOwners_.has(ownerKind, owner))
        return {};
    return OtherItems(ownerKind, owner, recordType, limit);
}

bool GedcomExport::familyLinked(int32_t family, const MarriageRecord& marriage)
{
    const std::string husband = marriage.Husband().str();
    const std::string wife = marriage.Wife().str();
    const std::string spouse = Trim(husband).empty() ? wife : husband;
    if (!Trim(spouse).empty()) {
        const auto person = ReadPersonCopy(FieldNumber(spouse));
        if (!person)
            return false;
        const auto families = MarriagesOf(*person);
        return std::find(families.begin(), families.end(), family) != families.end();
    }
    const std::string key = RSet(std::to_string(family), 7);
    for (std::size_t slot = 1; slot <= 75; ++slot) {
        const auto child = ReadPersonCopy(FieldNumber(marriage.Child(slot).view()));
        if (child && child->ParentFamily(1).view() == key)
            return true;
    }
    return false;
}

bool GedcomExport::familyWritten(int32_t family)
{
    return DecidedOnce(familyState_, family, [&] {
        if (settings_.chosen && !settings_.chosen->familyChosen(family))
            return false;
        const auto marriage = ReadFamilyCopy(family);
        return marriage && familyLinked(family, *marriage);
    });
}

int GedcomExport::ageOf(const PersonRecord& person, bool ignoreDeath) const
{
    PersonRec = person;
    if (ignoreDeath)
        PersonRec.PrincipalDate(4) = "";
    ComputeAge();
    return PersonAge;
}

} // namespace kw
