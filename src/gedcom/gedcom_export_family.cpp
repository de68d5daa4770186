#include "gedcom/gedcom_export_run.h"

#include "common/event_names.h"
#include "gedcom/gedcom_export_reading.h"
#include "gedcom/gedcom_import_tags.h"
#include "platform/runtime.h"
#include "record/access_state.h"
#include "record/citations_sources.h"
#include "record/event_readers.h"
#include "record/other_records.h"

#include <algorithm>
#include <array>

namespace kw {

namespace {

constexpr int GenericFamilyEvent = 810;

// The father's and the mother's relation of relation numbers 1 to 24 (" " none).
constexpr std::array<std::pair<const char*, const char*>, 25> ChildRelations = {{
    {"", ""},                 {"Adopted", "Adopted"}, {"Adopted", ""},        {"", "Adopted"},
    {"Step", ""},             {"", "Step"},           {"Step", "Step"},       {"Foster", "Foster"},
    {"Other", "Other"},       {"", "Foster"},         {"", "Other"},          {"Foster", ""},
    {"Other", ""},            {"Adopted", "Step"},    {"Adopted", "Foster"}, {"Adopted", "Other"},
    {"Step", "Adopted"},      {"Foster", "Adopted"},  {"Other", "Adopted"},  {"Step", "Foster"},
    {"Step", "Other"},        {"Foster", "Step"},     {"Other", "Step"},     {"Foster", "Other"},
    {"Other", "Foster"}}};

int RelationNumber(ConstFieldRef code)
{
    const int number = static_cast<unsigned char>(code.view()[0]) - '0';
    return number < 0 || number > 24 ? 0 : number;
}

} // namespace

void GedcomExport::writeFamily(int32_t f)
{
    current_ = f;
    if (!familyWritten(f))
        return;
    const auto read = ReadFamilyCopy(f);
    if (!read)
        return;
    const MarriageRecord marriage = *read;
    out_.line("0 @F" + std::to_string(f) + "@ FAM");
    bool living = false;
    writeFamilyPartner("1 HUSB @I", marriage.Husband().str(), living);
    writeFamilyPartner("1 WIFE @I", marriage.Wife().str(), living);
    writeChildren(f, marriage);
    const std::vector<OtherRecord> facts = ownItems(OwnerFamily, f, OtherFactOrLink);
    if (living) {
        if (settings_.option(16) == 16)
            WriteMarriageStatus(facts);
        return;
    }
    writeFamilyEvents(f);
    writeFacts(facts, true);
    if (notesOn())
        writeOwnNotes(OwnerFamily, f, "Marriage #" + std::to_string(f) + "    ");
    writeObjects(OwnerFamily, f);
    if (sourcesOn())
        WriteOwnerCitations(1, CitedFamily, " 0", f);
    WriteAddressBlock(OwnerFamily, f);
}

// A partner line when the partner's own record is written; a living partner
// (under a privacy choice) marks the family.
void GedcomExport::writeFamilyPartner(const char* tag, const std::string& number, bool& living)
{
    const int32_t partner = FieldNumber(number);
    if (!personWritten(partner))
        return;
    out_.line(tag + std::to_string(partner) + "@");
    const int16_t privacy = LivingPrivacy();
    if (privacy <= 0)
        return;
    const auto record = ReadPersonCopy(partner);
    if (!record)
        return;
    PersonRec = *record;
    ReadPersonEvents();
    const PersonRecord dated = PersonRec;
    const bool ignoreDeath = privacy == 5 || privacy == 6;
    if (!ignoreDeath && !dated.PrincipalDate(4).isBlank())
        return;
    if (!dated.PrincipalDate(1).isBlank() && ageOf(dated, ignoreDeath) < settings_.ageLimit)
        living = true;
}

void GedcomExport::writeChildren(int32_t f, const MarriageRecord& marriage)
{
    const std::string key = RSet(std::to_string(f), 7);
    for (std::size_t slot = 1; slot <= 75; ++slot) {
        const int32_t child = FieldNumber(marriage.Child(slot).view());
        if (!personWritten(child))
            continue;
        const auto record = ReadPersonCopy(child);
        if (!record)
            continue;
        const bool first = record->ParentFamily(1).view() == key;
        if (!first && record->ParentFamily(2).view() != key)
            continue;
        out_.line("1 CHIL @I" + std::to_string(child) + "@");
        const auto& [father, mother] =
            ChildRelations[static_cast<std::size_t>(RelationNumber(record->ParentRelation(first ? 1 : 2)))];
        if (*father)
            out_.line(std::string("2 _FREL ") + father);
        if (*mother)
            out_.line(std::string("2 _MREL ") + mother);
    }
}

void GedcomExport::writeFamilyEvents(int32_t f)
{
    for (const EventRecord& event : EventItems(OwnerFamily, f)) {
        if (settings_.option(7) == 1 && !settings_.eventChosen(selectionType(event, familyCustoms_, GenericFamilyEvent)))
            continue;
        const EventPlace place = ReadEventPlace(event);
        if (!eventWorthWriting(event, place.PlaceText, Married, Divorced, Engaged))
            continue;
        const int type = FieldNumber(event.EventType().view());
        if (type <= 0 || type >= 1000 || Trim(GedEventTag[static_cast<std::size_t>(type)]).empty())
            continue;
        WriteEventBlock(event, place);
        writeEventAttachments(event, "");
    }
}

void GedcomExport::writePartnerLinesAfter(int type)
{
    if (type != NotMarried || noPartnerLines_)
        return;
    out_.line("1 _MSTAT Partners");
    out_.line("1 _MARRIED N");
}

void GedcomExport::WriteMarriageStatus(const std::vector<OtherRecord>& facts)
{
    for (const OtherRecord& fact : facts) {
        const int type = FieldNumber(fact.TypeCode().view());
        if (type != NotMarried && type != CommonLaw)
            continue;
        const std::string tag = Trim(GedEventTag[static_cast<std::size_t>(type)]);
        if (!tag.empty())
            out_.line("1 " + tag + " " + Trim(oneLine(fact.Text().view())));
        writePartnerLinesAfter(type);
    }
}

} // namespace kw
