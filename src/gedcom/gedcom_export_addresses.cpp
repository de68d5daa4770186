#include "gedcom/gedcom_export_run.h"

#include "common/dates.h"
#include "gedcom/gedcom_export_reading.h"
#include "platform/btrieve.h"
#include "platform/runtime.h"
#include "record/access_state.h"
#include "record/citations_sources.h"
#include "record/event_readers.h"
#include "record/other_records.h"
#include "record/record_ops.h"

#include <algorithm>
#include <array>

namespace kw {

namespace {

// The _LIST tag of mailing-list flags 1 to 7.
constexpr std::array<int, 8> ListTagOfFlag = {0, 6, 3, 2, 1, 4, 5, 7};

constexpr char WitnessOfEvent = '3';
constexpr char WitnessOfFact = '4';

// The event or fact a witness stands at: its owner's kind and number, and its own number.
struct WitnessedItem {
    char ownerKind;
    int32_t owner;
    int32_t record;
};

template <typename Record>
std::optional<WitnessedItem> Witnessed(const std::optional<Record>& item)
{
    if (!item)
        return std::nullopt;
    return WitnessedItem{item->OwnerKind().view()[0], FieldNumber(item->OwnerNumber().view()),
                         FieldNumber(item->RecordNumber().view())};
}

} // namespace

GedcomExport::AddressLines GedcomExport::FlattenAddressLines(const MailRecord& mail) const
{
    AddressLines lines;
    for (std::size_t i = 1; i <= 10; ++i)
        lines[i] = RTrim(oneLine(mail.Line(i).view()));
    return lines;
}

bool GedcomExport::writeAddressLines(const AddressLines& lines, std::size_t first, int level)
{
    const std::string addressHead = std::to_string(level) + " ADDR ";
    const std::string continuationHead = std::to_string(level + 1) + " CONT ";
    bool addressOpen = false;
    for (std::size_t i = first; i <= 5; ++i) {
        if (Trim(lines[i]).empty())
            continue;
        out_.line((addressOpen ? continuationHead : addressHead) + lines[i]);
        addressOpen = true;
    }
    return addressOpen;
}

void GedcomExport::writeContactLines(const AddressLines& lines, int level)
{
    static constexpr std::array<const char*, 4> tags = {" PHON ", " FAX ", " EMAIL ", " WWW "};
    for (std::size_t i = 6; i <= 9; ++i)
        if (!Trim(lines[i]).empty())
            out_.line(std::to_string(level) + tags[i - 6] + lines[i]);
}

void GedcomExport::WriteAddressBlock(char ownerKind, int32_t owner)
{
    if (settings_.option(13) != GedYes)
        return;
    const auto mail = ReadAddressCopy(ownerKind, owner);
    if (!mail)
        return;
    const AddressLines lines = FlattenAddressLines(*mail);
    out_.line("1 RESI");
    bool addressOpen = writeAddressLines(lines, 1, 2);
    for (std::size_t flag = 1; flag <= 7; ++flag) {
        if (mail->ListFlag(flag).view() != "1")
            continue;
        // The list marks belong under an address line; without address lines
        // an empty one carries them, so no line jumps a level.
        if (!addressOpen)
            out_.line("2 ADDR");
        addressOpen = true;
        out_.line("3 _LIST" + std::to_string(ListTagOfFlag[flag]) + " Y");
    }
    writeContactLines(lines, 2);
}

// Every witness record (owner kinds "3" and "4") with the witness's person
// number, sorted by person and record, read once before the persons.
void GedcomExport::gatherWitnessLinks()
{
    witnessLinks_.clear();
    state_.WitnessCursor = 0;
    OtherKey = std::string(1, WitnessOfEvent) + std::string(12, ' ');
    ReadOtherPlus();
    while (BtrStatus == B_OK) {
        const char kind = OtherRec.OwnerKind().view()[0];
        if (kind != WitnessOfEvent && kind != WitnessOfFact)
            break;
        if (OtherRec.RecordType().view() == "0") {
            const int32_t witness = FieldNumber(OtherRec.Text().view());
            if (witness > 0)
                witnessLinks_.emplace_back(witness, FieldNumber(OtherRec.RecordNumber().view()));
        }
        ReadOtherNext();
    }
    std::sort(witnessLinks_.begin(), witnessLinks_.end());
}

// Under the "Details excluded" choices, a witness link to an event of a young
// living person (or of a family with one) is left out.
bool GedcomExport::hiddenAsLiving(int32_t person)
{
    const int16_t privacy = LivingPrivacy();
    if ((privacy != 1 && privacy != 2) || person <= 0)
        return false;
    const auto record = ReadPersonCopy(person);
    if (!record)
        return false;
    PersonRec = *record;
    ReadPersonEvents();
    const PersonRecord dated = PersonRec;
    return dated.PrincipalDate(4).isBlank() && !dated.PrincipalDate(1).isBlank() &&
           ageOf(dated, false) < settings_.ageLimit;
}

void GedcomExport::WriteAssociations(int32_t n)
{
    if (!on(2))
        return;
    std::size_t& cursor = state_.WitnessCursor;
    while (cursor < witnessLinks_.size() && witnessLinks_[cursor].first < n)
        ++cursor;
    for (; cursor < witnessLinks_.size() && witnessLinks_[cursor].first == n; ++cursor) {
        const int32_t witnessRecord = witnessLinks_[cursor].second;
        const auto witness = ReadOtherCopy(witnessRecord);
        if (!witness)
            continue;
        const char kind = witness->OwnerKind().view()[0];
        const int32_t witnessed = FieldNumber(witness->OwnerNumber().view());
        const std::optional<WitnessedItem> item = kind == WitnessOfEvent  ? Witnessed(ReadEventCopy(witnessed))
                                                  : kind == WitnessOfFact ? Witnessed(ReadOtherCopy(witnessed))
                                                                          : std::nullopt;
        if (!item)
            continue;
        const auto [principalKind, principal, eventNumber] = *item;
        if (principalKind == OwnerPerson) {
            if (!personWritten(principal) || hiddenAsLiving(principal))
                continue;
            out_.line("1 ASSO @I" + std::to_string(principal) + "@");
            out_.line("2 TYPE INDI");
        } else if (principalKind == OwnerFamily) {
            if (!familyWritten(principal))
                continue;
            const auto family = ReadFamilyCopy(principal);
            if (!family || hiddenAsLiving(FieldNumber(family->Husband().view())) ||
                hiddenAsLiving(FieldNumber(family->Wife().view())))
                continue;
            out_.line("1 ASSO @F" + std::to_string(principal) + "@");
            out_.line("2 TYPE FAM");
        } else {
            continue;
        }
        out_.line("2 RELA Witness at event _EVN " + std::to_string(eventNumber));
        if (sourcesOn())
            WriteOwnerCitations(2, CitedWitness, " 0", witnessRecord);
    }
}

} // namespace kw
