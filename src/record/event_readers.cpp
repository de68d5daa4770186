#include "record/event_readers.h"

#include "common/error_trap.h"
#include "common/event_names.h"
#include "common/globals.h"
#include "platform/btrieve.h"
#include "platform/runtime.h"
#include "platform/ui.h"
#include "record/access_state.h"
#include "record/btr_reports.h"
#include "record/file_specs.h"
#include "record/other_records.h"
#include "record/person_records.h"
#include "record/record_call.h"
#include "record/record_ops.h"

#include <functional>

namespace kw {

namespace {

constexpr const char* ALLNEEDW = "ALLNEEDW";

constexpr int PrincipalDates = 5;
constexpr int FamilySlots = 4;
constexpr int ListedEvents = 99;
constexpr int32_t NoPlaceWord = 9;
constexpr int32_t LastPlaceWord = 6;

// Texts of the quality check when an owner's first event read finds a damaged record.
constexpr const char* PersonDamagedText = "Stat error=54 reading event file for person ";
constexpr const char* FamilyNumberDamagedText = "Stat error=54 reading event file for family number ";
constexpr const char* FamilyDamagedText = "Stat error=54 reading event file for family ";

constexpr RecordOperation ReadLocationOp{DbFile::Location, B_GET_EQUAL, 0, &KeyText, DataLength::Record,
                                         OnFailure::StatusOnly};

// The event file of one database: its walk and its buffer.
struct EventFile {
    void (*readPlus)();
    void (*readNext)();
    const EventRecord& buffer;
};

EventFile MainEvents() { return {ReadEventPlus, ReadEventNext, EventRec}; }
EventFile SecondEvents() { return {ZReadEventPlus, ZReadEventNext, ZEventRec}; }

bool BelongsTo(const EventRecord& event, char ownerKind, int32_t owner)
{
    return event.OwnerKind().view()[0] == ownerKind && FieldNumber(event.OwnerNumber().view()) == owner;
}

// Hands the owner's events in key-1 order (which is sequence order) to
// `visit`, which returns false to end the walk. The walk also ends at a
// failed read or at the first event of another owner. damagedText: the
// quality check's message when the first read finds a damaged record.
void WalkOwnerEvents(const EventFile& events, char ownerKind, int32_t owner, const char* damagedText,
                     const std::function<bool(const EventRecord&)>& visit)
{
    EventKey = std::string(1, ownerKind) + RSet(std::to_string(owner), 7) + Space(3);
    events.readPlus();
    if (BtrStatus == B_VARIABLE_RECORD_DAMAGE && damagedText != nullptr && ReportKind == "Q")
        ui().msgBox(damagedText + Str(owner), vbOKOnly);
    while (BtrStatus == B_OK && BelongsTo(events.buffer, ownerKind, owner)) {
        if (!visit(events.buffer))
            return;
        events.readNext();
    }
}

// The facts of an owner (record type "0" of the other file).
void WalkOwnerFacts(char ownerKind, int32_t owner, const std::function<void(const OtherRecord&)>& visit)
{
    WalkOtherItems(ownerKind, owner, OtherFactOrLink, [&] {
        visit(OtherRec);
        return true;
    });
}

int32_t TypeOf(const EventRecord& event) { return FieldNumber(event.EventType().view()); }
int32_t NumberOf(const EventRecord& event) { return FieldNumber(event.RecordNumber().view()); }
int32_t FactType(const OtherRecord& fact) { return FieldNumber(fact.TypeCode().view()); }
int32_t FactNumber(const OtherRecord& fact) { return FieldNumber(fact.RecordNumber().view()); }
std::string DateOf(const EventRecord& event) { return RTrim(event.Date().view()); }
bool IsEmpty(std::string_view text) { return Trim(text).empty(); }

// Where a summary keeps the place of one of its events.
struct PlaceSlot {
    std::string& place;
    std::string& location;
    std::string& word;
};

PlaceSlot PersonSlot(int slot)
{
    const auto i = static_cast<std::size_t>(slot);
    return {PersonEventPlace[i], PersonEventLocation[i], PersonEventPlaceWord[i]};
}

PlaceSlot FamilySlot(int slot)
{
    const auto i = static_cast<std::size_t>(slot);
    return {FamilyEventPlace[i], FamilyEventLocation[i], FamilyEventPlaceWord[i]};
}

// Codes 1 to 6 name a place word, 9 none; any other code leaves the word.
void TakePlaceWord(const EventRecord& event, const PlaceSlot& slot)
{
    const int32_t code = FieldNumber(event.PlaceWordCode().view());
    if (code >= 1 && code <= LastPlaceWord)
        slot.word = PlaceWord[static_cast<std::size_t>(code)];
    else if (code == NoPlaceWord)
        slot.word.clear();
}

// Whether a failed location read of a summary is shown.
enum class MissingPlace { Report, QuietWhenAsked };

// The place of an event with a location: read and taken into the slot. A
// failed read is reported and leaves the slot; under QuietNotFound a person's
// slot takes the location number with no place name, so name and number
// never disagree.
void TakeLocation(const EventRecord& event, const PlaceSlot& slot, MissingPlace missing)
{
    if (event.LocationNumber().isBlank())
        return;
    KeyText = event.LocationNumber().str();
    PerformOperation(MainSet.access(DbFile::Location), ReadLocationOp);
    if (BtrStatus == B_OK) {
        slot.place = Fixed(RTrim(LocRec.PlaceName().view()), slot.place.size());
        slot.location = KeyText;
        return;
    }
    if (missing == MissingPlace::QuietWhenAsked && QuietNotFound != 0) {
        slot.place = Space(static_cast<int64_t>(slot.place.size()));
        slot.location = KeyText;
        return;
    }
    ErrorFile = DatabaseFileOf(DbFile::Location).errorCode;
    BtrErr(BtrStatus);
}

void TakePlace(const EventRecord& event, const PlaceSlot& slot, MissingPlace missing)
{
    TakePlaceWord(event, slot);
    TakeLocation(event, slot, missing);
}

void ClearEventList(int first, int last)
{
    for (int i = first; i <= last; ++i)
        EventList[static_cast<std::size_t>(i)] = 0;
}

void ClearPersonSummary(PersonRecord& person)
{
    for (std::size_t i = 1; i <= PrincipalDates; ++i) {
        person.PrincipalDate(i) = "";
        PersonEventPlace[i] = Space(100);
        PersonEventLocation[i] = Space(7);
        PersonEventPlaceWord[i].clear();
    }
    RefNumberText.clear();
    OccupationText.clear();
    NotLivingFlag = 0;
}

// The principal date a type gives: 1 to 5, or 0 for none.
int PrincipalSlotOf(int32_t type)
{
    switch (type) {
    case Born: return 1;
    case Baptized: return 2;
    case Christened: return 3;
    case Died: return 4;
    case Buried: return 5;
    default: return 0;
    }
}

enum class WithPlaces { No, Yes };

// A person's event into the principal dates: the slot is taken while its date
// is still empty, so the first dated event of a type wins.
void TakePersonEvent(PersonRecord& person, const EventRecord& event, WithPlaces places)
{
    const int32_t type = TypeOf(event);
    if (type == NotLiving)
        NotLivingFlag = 1;
    const int slot = PrincipalSlotOf(type);
    if (slot == 0 || !IsEmpty(person.PrincipalDate(static_cast<std::size_t>(slot)).view()))
        return;
    person.PrincipalDate(static_cast<std::size_t>(slot)) = DateOf(event);
    EventList[static_cast<std::size_t>(slot)] = NumberOf(event);
    if (places == WithPlaces::Yes)
        TakePlace(event, PersonSlot(slot), MissingPlace::QuietWhenAsked);
}

void TakePersonFact(const OtherRecord& fact)
{
    switch (FactType(fact)) {
    case RefNumberFact:
        if (IsEmpty(RefNumberText))
            RefNumberText = fact.Text().str();
        if (EventList[6] == 0)
            EventList[6] = -FactNumber(fact);
        break;
    case Occupation:
        if (IsEmpty(OccupationText)) {
            OccupationText = fact.Text().str();
            EventList[7] = -FactNumber(fact);
        }
        break;
    default:
        break;
    }
}

void ClearFamilySummary()
{
    for (std::size_t i = 1; i <= FamilySlots; ++i) {
        FamilyEventPlace[i] = Space(100);
        FamilyEventLocation[i] = Space(7);
        FamilyEventPlaceWord[i].clear();
    }
    MarrRec.MarriageDate() = "";
    MarrRec.NotMarriedMark() = "";
    MarrRec.EndKind() = "";
    MarrRec.EndDate() = "";
    CivilMarriageDate.clear();
    ReligiousMarriageDate.clear();
    BannDate.clear();
    ContractDate.clear();
    BondDate.clear();
    MarriageEventFound = 0;
    EngagedFlag = 0;
    CommonLawFlag = 0;
    CommonLawRecord = 0;
    ClearEventList(8, 15);
}

// The end kind stored for an event that ends a marriage, or none.
const char* EndKindOf(int32_t type)
{
    switch (type) {
    case Divorced: return "1";
    case Annulled: return "2";
    case Separated: return "3";
    default: return nullptr;
    }
}

// A marriage whose slot is taken by the first event of its type, dated or not.
void TakeFirstMarriage(const EventRecord& event, std::string& date, std::size_t listEntry, int slot)
{
    MarriageEventFound = 1;
    if (EventList[listEntry] != 0)
        return;
    date = DateOf(event);
    EventList[listEntry] = NumberOf(event);
    TakePlace(event, FamilySlot(slot), MissingPlace::Report);
}

void TakeFamilyEvent(const EventRecord& event)
{
    const int32_t type = TypeOf(event);
    switch (type) {
    case Married:
        MarriageEventFound = 1;
        if (IsEmpty(MarrRec.MarriageDate().view())) {
            MarrRec.MarriageDate() = event.Date().view();
            EventList[8] = NumberOf(event);
            TakePlace(event, FamilySlot(1), MissingPlace::Report);
        }
        break;
    case MarriedCivil:
        TakeFirstMarriage(event, CivilMarriageDate, 14, 3);
        break;
    case MarriedReligious:
        TakeFirstMarriage(event, ReligiousMarriageDate, 15, 4);
        break;
    case MarriageBann:
        BannDate = DateOf(event);
        break;
    case MarriageBond:
        BondDate = DateOf(event);
        // The ancestor chart shows a bond where no religious marriage is known.
        if (ReportKind == "a" && ReligiousMarriageDate.empty())
            ReligiousMarriageDate = DateOf(event);
        break;
    case MarriageContract:
        ContractDate = DateOf(event);
        break;
    case Engaged:
        EngagedFlag = 1;
        break;
    default:
        if (const char* endKind = EndKindOf(type); endKind != nullptr && IsEmpty(MarrRec.EndDate().view())) {
            MarrRec.EndKind() = endKind;
            MarrRec.EndDate() = event.Date().view();
            EventList[11] = NumberOf(event);
            TakePlace(event, FamilySlot(2), MissingPlace::Report);
        }
        break;
    }
}

void TakeFamilyFact(const OtherRecord& fact)
{
    switch (FactType(fact)) {
    case NotMarried:
        MarrRec.NotMarriedMark() = "N";
        EventList[10] = -FactNumber(fact);
        break;
    case CommonLaw:
        CommonLawFlag = 1;
        CommonLawRecord = FactNumber(fact);
        break;
    default:
        break;
    }
}

// The numbers of the owner's first 99 events into EventList 1 to 99.
void ListEventNumbers(char ownerKind, int32_t owner, const char* damagedText)
{
    ClearEventList(1, ListedEvents);
    int listed = 0;
    WalkOwnerEvents(MainEvents(), ownerKind, owner, damagedText, [&](const EventRecord& event) {
        EventList[static_cast<std::size_t>(++listed)] = NumberOf(event);
        return listed < ListedEvents;
    });
}

// The birth-date readers end their walk at a birth: the main database's at
// the first one with a date, the second database's at the first one at all.
enum class BirthWalkEnd { FirstDatedBirth, FirstBirth };

// Born, baptized and christened dates only, each from the last event of its
// type met before the walk ends; ncode := the person.
void ReadBirthDatesOf(const EventFile& events, PersonRecord& person, int32_t owner, BirthWalkEnd end)
{
    ClearPersonSummary(person);
    WalkOwnerEvents(events, OwnerPerson, owner, nullptr, [&](const EventRecord& event) {
        const int32_t type = TypeOf(event);
        if (type == Born || type == Baptized || type == Christened)
            person.PrincipalDate(static_cast<std::size_t>(PrincipalSlotOf(type))) = DateOf(event);
        if (type != Born)
            return true;
        return end == BirthWalkEnd::FirstDatedBirth && DateOf(event).empty();
    });
    ncode = owner;
}

} // namespace

void ReadPersonEvents()
{
    ProcTrace trace("-ReadPersonEvents", ALLNEEDW);
    ClearPersonSummary(PersonRec);
    ClearEventList(1, ListedEvents);
    WalkOwnerEvents(MainEvents(), OwnerPerson, PersonNumber, PersonDamagedText, [](const EventRecord& event) {
        TakePersonEvent(PersonRec, event, WithPlaces::Yes);
        return true;
    });
    WalkOwnerFacts(OwnerPerson, PersonNumber, TakePersonFact);
    ncode = PersonNumber;
}

void ZReadPersonEvents()
{
    ProcTrace trace("-ZReadPersonEvents", ALLNEEDW);
    ClearPersonSummary(ZPersonRec);
    ClearEventList(1, ListedEvents);
    WalkOwnerEvents(SecondEvents(), OwnerPerson, ZPersonNumber, PersonDamagedText, [](const EventRecord& event) {
        TakePersonEvent(ZPersonRec, event, WithPlaces::No);
        return true;
    });
    ncode = ZPersonNumber;
}

void ReadBirthDates()
{
    ProcTrace trace("-ReadBirthDates", ALLNEEDW);
    ReadBirthDatesOf(MainEvents(), PersonRec, PersonNumber, BirthWalkEnd::FirstDatedBirth);
}

void ZReadBirthDates()
{
    ProcTrace trace("-ZReadBirthDates", ALLNEEDW);
    ReadBirthDatesOf(SecondEvents(), ZPersonRec, ZPersonNumber, BirthWalkEnd::FirstBirth);
}

void ListPersonEventNumbers()
{
    ProcTrace trace("-ListPersonEventNumbers", ALLNEEDW);
    RefNumberText.clear();
    OccupationText.clear();
    NotLivingFlag = 0;
    ListEventNumbers(OwnerPerson, PersonNumber, PersonDamagedText);
    ncode = PersonNumber;
}

void ReadFamilyEvents()
{
    ProcTrace trace("-ReadFamilyEvents", ALLNEEDW);
    ClearFamilySummary();
    WalkOwnerEvents(MainEvents(), OwnerFamily, MarriageNumber, FamilyNumberDamagedText,
                    [](const EventRecord& event) {
                        TakeFamilyEvent(event);
                        return true;
                    });
    WalkOwnerFacts(OwnerFamily, MarriageNumber, TakeFamilyFact);
    // A marriage event outweighs an engagement or a common-law fact.
    if (MarriageEventFound == 1) {
        EngagedFlag = 0;
        CommonLawFlag = 0;
    }
}

void ListFamilyEventNumbers()
{
    ProcTrace trace("-ListFamilyEventNumbers", ALLNEEDW);
    ListEventNumbers(OwnerFamily, MarriageNumber, FamilyDamagedText);
    ncode = MarriageNumber;
}

} // namespace kw
