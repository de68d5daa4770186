#include "gedcom/gedcom_export_run.h"

#include "common/dates.h"
#include "common/globals.h"
#include "common/event_names.h"
#include "common/messages.h"
#include "record/name_forms.h"
#include "domain/name_split.h"
#include "common/options.h"
#include "gedcom/gedcom_export_dates.h"
#include "gedcom/gedcom_export_reading.h"
#include "gedcom/gedcom_import_tags.h"
#include "platform/btrieve.h"
#include "platform/runtime.h"
#include "record/access_state.h"
#include "record/citations_sources.h"
#include "record/event_readers.h"
#include "record/open_close.h"
#include "record/other_records.h"
#include "record/parent_relations.h"
#include "record/person_records.h"

#include <algorithm>

namespace kw {

namespace {

constexpr int CauseOfDeath = 570;
constexpr int NeverMarried = 385;
constexpr int GenericEvent = 140;
constexpr int ChangeDateFormatsDayFirst[] = {7, 8, 9, 12};

int TypeOf(ConstFieldRef field) { return FieldNumber(field.view()); }

std::string Digits(int32_t number) { return std::to_string(number); }

bool DayFirstFormat()
{
    return std::find(std::begin(ChangeDateFormatsDayFirst), std::end(ChangeDateFormatsDayFirst), DateFormat) !=
           std::end(ChangeDateFormatsDayFirst);
}

} // namespace

// ---- The record and its head ----------------------------------------------------------

void GedcomExport::writePerson(int32_t n)
{
    current_ = n;
    if (!personWritten(n))
        return;
    const auto read = lastPersonNumber_ == n ? lastPerson_ : ReadPersonCopy(n);
    if (!read)
        return;
    PersonRecord person = *read;
    if (LivingPrivacy() > 0) {
        PersonRec = person;
        ReadPersonEvents();
        person = PersonRec;
    }
    person.FullName() = converter_.ConvertGedValue(Fixed(Trim(person.FullName().view()), 100));
    person.Surname() = converter_.ConvertGedValue(person.Surname().view());
    out_.line("0 @I" + Digits(n) + "@ INDI");
    if (WriteIndividualHead(n, person)) {
        const std::vector<OtherRecord> facts = ownItems(OwnerPerson, n, OtherFactOrLink);
        WriteIndividualEvents(n, facts);
        writeFacts(facts, false);
        if (notesOn())
            writeOwnNotes(OwnerPerson, n, "KW #" + Digits(n) + "    ");
        writeObjects(OwnerPerson, n);
        if (on(4))
            writePersonToDoItems(n, 2);
        if (sourcesOn())
            WriteOwnerCitations(1, CitedPerson, " 0", n);
        WriteAddressBlock(OwnerPerson, n);
        WriteAssociations(n);
    }
    WriteFamilyLinks(person);
    WriteFlags(person);
    WriteChangeDate(person);
}

// Writes the name lines, title, sort name and sex; true when the details follow.
bool GedcomExport::WriteIndividualHead(int32_t n, PersonRecord& person)
{
    const std::string replacement = nameReplacement(person);
    if (replacement.empty()) {
        writeNameLine(person);
        if (!person.NameSuffix().isBlank())
            out_.line("2 NSFX " + oneLine(Trim(person.NameSuffix().view())));
        if (!person.NamePrefix().isBlank())
            out_.line("2 NPFX " + oneLine(Trim(person.NamePrefix().view())));
        if (sourcesOn())
            WriteOwnerCitations(2, CitedPerson, " 1", n);
        writeAltNames(n);
        if (!person.Title().isBlank())
            out_.line("1 TITL " + Trim(oneLine(person.Title().view())));
    } else {
        out_.line("1 NAME " + replacement);
    }
    // The sort name would give away the name that "Living" or "Private" hides.
    if (replacement.empty() && settings_.option(6) == 7 && !person.SortName().isBlank())
        out_.line("1 _NSRT " + RTrim(oneLine(person.SortName().view())));
    writeSex(person);
    return !detailsWithheld(n, person);
}

std::string GedcomExport::nameReplacement(const PersonRecord& person) const
{
    const int16_t privacy = LivingPrivacy();
    const bool born = !person.PrincipalDate(1).isBlank();
    const bool died = !person.PrincipalDate(4).isBlank();
    if ((privacy == 1 || privacy == 4) && !died && born && ageOf(person, false) < settings_.ageLimit)
        return "Living";
    if (privacy == 6 && born && ageOf(person, true) < settings_.ageLimit)
        return "Private";
    return "";
}

void GedcomExport::writeNameLine(const PersonRecord& person)
{
    std::string name = person.FullName().str();
    for (char breakChar : {'\n', '\r'}) {
        const auto at = name.find(breakChar);
        if (at != std::string::npos)
            name[at] = ' ';
    }
    std::replace(name.begin(), name.end(), '/', '\\');
    PersonRec = person;
    NameIn = name;
    SplitName();
    const std::string given = RTrim(FlattenLineBreaks(NameParts[1]));
    const std::string surname = Trim(FlattenLineBreaks(NameParts[2]));
    const std::string suffix = Trim(FlattenLineBreaks(NameParts[3]));
    std::string line = "1 NAME " + given + " /" + surname + "/";
    if (!suffix.empty() && suffix != "," && suffix != ".")
        line += (suffix.compare(0, 2, ", ") == 0 ? "" : " ") + suffix;
    out_.line(line);
}

void GedcomExport::writeAltNames(int32_t n)
{
    for (const OtherRecord& alt : ownItems(OwnerPerson, n, OtherAltName)) {
        if (FieldNumber(alt.PrintWhere().view()) == NeverPrint)
            continue;
        const int type = TypeOf(alt.TypeCode());
        const std::string tag = type >= 1 && type <= 100 ? Trim(GedNameTag[static_cast<std::size_t>(type)]) : "";
        if (tag.empty() || alt.Text().isBlank())
            continue;
        const int level = type == 1 && tag == "ALIA" ? 1 : 2;
        const std::string sub = std::to_string(level + 1);
        out_.line(std::to_string(level) + " " + tag + " " + Trim(oneLine(alt.Text().view())));
        const std::string d1 = RTrim(alt.Date().view());
        const std::string d2 = RTrim(alt.SecondDate().view());
        if (!d1.empty() && !d2.empty())
            out_.line(sub + " DATE FROM " + Trim(date(d1)) + " TO " + Trim(date(d2)));
        else if (!d1.empty() || !d2.empty())
            out_.line(sub + " DATE " + Trim(date(d1.empty() ? d2 : d1)));
        const int32_t number = FieldNumber(alt.RecordNumber().view());
        if (sourcesOn())
            WriteOwnerCitations(level + 1, CitedAltName, " 0", number);
        if (notesOn())
            WriteLinkedNotes(OwnerNameNote, number, level + 1);
    }
}

void GedcomExport::writeSex(const PersonRecord& person)
{
    const std::string sex = person.Sex().str();
    std::string written = sex;
    if (sex == ShortWords[10] || sex == "1")
        written = "M";
    else if (sex == ShortWords[11] || sex == "2" || sex == "F" || sex == "K" || sex == "V" || sex == "N")
        written = "F";
    else if (sex == "?" || sex == "0")
        written = "U";
    out_.line("1 SEX " + written);
}

bool GedcomExport::detailsWithheld(int32_t n, const PersonRecord& person)
{
    const int16_t privacy = LivingPrivacy();
    if (privacy <= 0)
        return false;
    const bool ignoreDeath = privacy == 5 || privacy == 6;
    if (!ignoreDeath && !person.PrincipalDate(4).isBlank())
        return false;
    if (!person.PrincipalDate(1).isBlank()) {
        if (ageOf(person, ignoreDeath) >= settings_.ageLimit)
            return false;
        if (privacy == 1 || privacy == 2)
            out_.line("1 NOTE " + MSG[7381]);
        return true;
    }
    PersonRec = person;
    xcode = n;
    LivingTestPerson = n;
    CheckLivingRelatives();
    return MayBeLiving == 1;
}

// ---- Events ---------------------------------------------------------------------------

int GedcomExport::selectionType(const EventRecord& event, const std::vector<int16_t>& customs, int generic) const
{
    const int type = TypeOf(event.EventType());
    if (type != generic || event.CustomEventName().isBlank())
        return type;
    const std::string name = UCase(Trim(event.CustomEventName().view()));
    for (int16_t custom : customs)
        if (custom > 0 && name == UCase(Trim(EventName[static_cast<std::size_t>(custom)])))
            return custom;
    return type;
}

GedcomExport::EventPlace GedcomExport::ReadEventPlace(const EventRecord& event) const
{
    if (event.LocationNumber().isBlank())
        return {};
    EventPlace place{"", ReadLocationCopy(event.LocationNumber().str())};
    if (place.location)
        place.PlaceText = RTrim(place.location->PlaceName().view());
    return place;
}

bool GedcomExport::eventWorthWriting(const EventRecord& event, const std::string& placeText, int selfStanding1,
                                     int selfStanding2, int selfStanding3)
{
    if (!event.Date().isBlank() || !Trim(placeText).empty())
        return true;
    const int type = TypeOf(event.EventType());
    if (type == selfStanding1 || type == selfStanding2 || type == selfStanding3)
        return true;
    const int32_t number = FieldNumber(event.RecordNumber().view());
    return hasDescription(number) || citedOrNoted(CitedEvent, '5', number);
}

bool GedcomExport::citedOrNoted(char citedKind, char noteOwnerKind, int32_t number) const
{
    if (sourcesOn() && !citations(citedKind, number, " 0").empty())
        return true;
    if (!notesOn())
        return false;
    const auto noteLinks = links(noteOwnerKind, number, OtherFactOrLink);
    return std::any_of(noteLinks.begin(), noteLinks.end(), [](const OtherRecord& link) {
        return FieldNumber(link.PrintWhere().view()) != NeverPrint;
    });
}

void GedcomExport::WriteIndividualEvents(int32_t n, const std::vector<OtherRecord>& facts)
{
    std::string cause;
    if (settings_.option(7) != 1 || settings_.eventChosen(CauseOfDeath)) {
        for (const OtherRecord& fact : facts)
            if (TypeOf(fact.TypeCode()) == CauseOfDeath && !fact.Text().isBlank()) {
                cause = Trim(fact.Text().view());
                break;
            }
    }
    for (const EventRecord& event : EventItems(OwnerPerson, n)) {
        if (settings_.option(7) == 1 && !settings_.eventChosen(selectionType(event, personCustoms_, GenericEvent)))
            continue;
        const EventPlace place = ReadEventPlace(event);
        if (!eventWorthWriting(event, place.PlaceText, NotLiving, NeverMarried, NotLiving))
            continue;
        const int type = TypeOf(event.EventType());
        if (type <= 0 || type >= 1000 || Trim(GedEventTag[static_cast<std::size_t>(type == 205 ? 555 : type)]).empty())
            continue;
        WriteEventBlock(event, place);
        std::string eventCause;
        if (type == Died && !cause.empty()) {
            eventCause = cause;
            cause.clear();
        }
        writeEventAttachments(event, eventCause);
    }
    if (!cause.empty()) {
        out_.line("1 DEAT");
        out_.line("2 CAUS " + oneLine(cause));
    }
}

void GedcomExport::writeEventAttachments(const EventRecord& event, const std::string& cause)
{
    const int32_t number = FieldNumber(event.RecordNumber().view());
    if (!cause.empty())
        out_.line("2 CAUS " + oneLine(cause));
    if (sourcesOn())
        WriteOwnerCitations(2, CitedEvent, " 0", number);
    if (notesOn())
        WriteLinkedNotes('5', number, 2);
    if (on(2) && HasWitnesses('3', number))
        out_.line("2 _EVN " + Digits(number));
}

void GedcomExport::WriteEventBlock(const EventRecord& event, const EventPlace& place)
{
    const int type = TypeOf(event.EventType());
    const std::string description = eventDescription(FieldNumber(event.RecordNumber().view()));
    const std::string& tag = GedEventTag[static_cast<std::size_t>(type == 205 ? 555 : type)];
    out_.line("1 " + (description.empty() ? tag : tag + " " + description));
    if (type == 703)
        out_.line("2 TYPE CIVIL");
    if (type == 705)
        out_.line("2 TYPE RELIGIOUS");
    if ((type == GenericEvent || type == 810) && !event.CustomEventName().isBlank())
        out_.line("2 TYPE " + Trim(oneLine(event.CustomEventName().view())));
    WriteEventDateLines(Trim(event.Date().view()), Trim(event.SecondDate().view()), event.RangeKind().view()[0], true);
    WriteEventPlaceLines(place, FieldNumber(event.LocationNumber().view()));
}

// The PLAC line with the notes and the map coordinates of its location.
void GedcomExport::WriteEventPlaceLines(const EventPlace& place, int32_t locationNumber)
{
    if (Trim(place.PlaceText).empty())
        return;
    out_.line("2 PLAC " + RTrim(oneLine(place.PlaceText)));
    if (settings_.option(24) == 1)
        WriteLinkedNotes(OwnerLocationNote, locationNumber, 3);
    const auto& loc = place.location;
    if (settings_.option(9) == 1 && loc && !loc->Longitude().isBlank() && !loc->Latitude().isBlank()) {
        out_.line("3 MAP");
        out_.line("4 LONG " + Trim(oneLine(loc->Longitude().view())));
        out_.line("4 LATI " + Trim(oneLine(loc->Latitude().view())));
    }
}

void GedcomExport::WriteEventDateLines(std::string d1, std::string d2, char rangeKind, bool yearRange)
{
    if (d1.empty() && d2.empty())
        return;
    if (d1.empty())
        std::swap(d1, d2);
    if (d2.empty()) {
        const std::string c1 = date(d1);
        if (yearRange && rangeKind == '2' && c1.size() > 10 && c1.compare(4, 3, " - ") == 0)
            out_.line("2 DATE FROM " + Left(c1, 4) + " TO " + RTrim(Mid(c1, 8, 15)));
        else
            out_.line("2 DATE " + c1);
        return;
    }
    const std::string c1 = date(d1);
    const std::string c2 = date(d2);
    if (rangeKind == '1')
        out_.line("2 DATE " + std::string(c1.compare(0, 3, "BET") == 0 ? "" : "BET ") + c1 + " AND " + c2);
    else
        out_.line("2 DATE FROM " + c1 + " TO " + c2);
}

// ---- Facts ----------------------------------------------------------------------------

bool GedcomExport::factWorthWriting(const OtherRecord& fact, bool family) const
{
    if (!fact.Text().isBlank() || !fact.Date().isBlank())
        return true;
    const int type = TypeOf(fact.TypeCode());
    if (family && (type == 910 || type == 920))
        return true;
    return citedOrNoted(CitedFact, '6', FieldNumber(fact.RecordNumber().view()));
}

void GedcomExport::writeFacts(const std::vector<OtherRecord>& facts, bool family)
{
    for (const OtherRecord& fact : facts) {
        const int type = TypeOf(fact.TypeCode());
        if (settings_.option(7) == 1 && !settings_.eventChosen(type))
            continue;
        if (!family && type == CauseOfDeath)
            continue;
        if (!factWorthWriting(fact, family))
            continue;
        const std::string tag = type >= 1 && type <= 999 ? Trim(GedEventTag[static_cast<std::size_t>(type)]) : "";
        if (tag.empty())
            continue;
        out_.line("1 " + tag + " " + Trim(oneLine(fact.Text().view())));
        WriteEventDateLines(Trim(fact.Date().view()), Trim(fact.SecondDate().view()), fact.RangeKind().view()[0],
                            false);
        const int32_t number = FieldNumber(fact.RecordNumber().view());
        if (sourcesOn())
            WriteOwnerCitations(2, CitedFact, " 0", number);
        if (notesOn())
            WriteLinkedNotes('6', number, 2);
        if (on(2) && HasWitnesses('4', number))
            out_.line("2 _EVN " + Digits(number));
        if (family)
            writePartnerLinesAfter(type);
    }
}

bool GedcomExport::HasWitnesses(char ownerKind, int32_t number) const
{
    return !links(ownerKind, number, OtherFactOrLink, 1).empty();
}

// ---- Family links, flags and change date ------------------------------------------------

void GedcomExport::WriteFamilyLinks(const PersonRecord& person)
{
    for (int32_t family : MarriagesOf(person))
        if (family > 0 && familyWritten(family))
            out_.line("1 FAMS @F" + Digits(family) + "@");
    const int32_t first = FieldNumber(person.ParentFamily(1).view());
    const int32_t second = FieldNumber(person.ParentFamily(2).view());
    if (familyWritten(first))
        out_.line("1 FAMC @F" + Digits(first) + "@");
    if (familyWritten(second))
        out_.line("1 FAMC @F" + Digits(second) + "@");
    for (std::size_t k = 1; k <= 2; ++k) {
        const int32_t family = FieldNumber(person.ParentFamily(k).view());
        const int relation = static_cast<unsigned char>(person.ParentRelation(k).view()[0]) - '0';
        const bool byFather = relation == 2 || relation == 13 || relation == 14 || relation == 15;
        const bool byMother = relation == 3 || relation == 16 || relation == 17 || relation == 18;
        if ((relation != 1 && !byFather && !byMother) || !familyWritten(family))
            continue;
        out_.line("1 ADOP");
        out_.line("2 FAMC @F" + Digits(family) + "@");
        if (byFather)
            out_.line("3 ADOP HUSB");
        if (byMother)
            out_.line("3 ADOP WIFE");
    }
}

void GedcomExport::WriteFlags(const PersonRecord& person)
{
    if (settings_.option(25) != 1)
        return;
    bool opened = false;
    for (std::size_t group = 1; group <= 5; ++group) {
        if (person.Flag(group).view() != "1")
            continue;
        if (!opened)
            out_.line("1 _FLGS");
        opened = true;
        out_.line("2 __FLAG_" + std::to_string(group) + " " + Trim(oneLine(FlagNames[group])));
    }
}

void GedcomExport::WriteChangeDate(const PersonRecord& person)
{
    if (settings_.option(5) != GedYes)
        return;
    const std::string t = person.DateChanged().str();
    std::string text = t;
    if (DateFormat >= 0 && DateFormat <= 6)
        text = Mid(t, 5, 2) + Mid(t, 7, 2) + Mid(t, 1, 4);
    else if (DayFirstFormat())
        text = Mid(t, 7, 2) + Mid(t, 5, 2) + Mid(t, 1, 4);
    ReturnText = text;
    NormalizeDate();
    text = ReturnText;
    if (DateFormat != 2 && DateFormat != 8)
        text = ConvertGedDate(text, settings_.datesToEnglish, converter_);
    if (settings_.datesToEnglish)
        text = EnglishMonthInDate(text);
    out_.line("1 CHAN");
    out_.line("2 DATE " + RTrim(UCase(text)));
}

} // namespace kw
