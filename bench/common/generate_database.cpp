#include "bench/common/generate_database.h"

#include "common/globals.h"
#include "record/name_forms.h"
#include "platform/btrieve.h"
#include "platform/runtime.h"
#include "record/access_state.h"
#include "record/event_records.h"
#include "record/file_specs.h"
#include "record/locations.h"
#include "record/marriage_records.h"
#include "record/next_numbers.h"
#include "record/other_records.h"
#include "record/person_records.h"
#include "record/record_clear.h"
#include "record/record_ops.h"

#include <algorithm>
#include <deque>

namespace kw::generate {

namespace {

constexpr std::size_t ParentFamilySlots = 4;
constexpr std::size_t ChildSlots = 75;

std::string Digits(int64_t number) { return std::to_string(number); }

bool IsOwner(const EventRecord& event, char ownerKind, int32_t owner)
{
    return event.OwnerKind().view()[0] == ownerKind && FieldNumber(event.OwnerNumber().view()) == owner;
}

// One more than the owner's highest event sequence: key 1 keeps an owner's
// events in sequence order, so the last one read is the highest.
int NextEventSequence(char ownerKind, int32_t owner)
{
    EventKey = std::string(1, ownerKind) + RSet(Digits(owner), 7) + Space(3);
    ReadEventPlus();
    int last = 0;
    while (BtrStatus == B_OK && IsOwner(EventRec, ownerKind, owner)) {
        last = FieldNumber(EventRec.Sequence().view());
        ReadEventNext();
    }
    return last + 1;
}

// The family as the next parent family of each child.
bool LinkChildren(int32_t family, const std::vector<int32_t>& children)
{
    for (int32_t child : children) {
        xcode = child;
        ReadCode();
        if (BtrStatus != B_OK)
            return false;
        std::size_t slot = 1;
        while (slot <= ParentFamilySlots && !PersonRec.ParentFamily(slot).isBlank())
            ++slot;
        if (slot > ParentFamilySlots)
            return false;
        PersonRec.ParentFamily(slot).setRight(Digits(family));
        UpdatePerson();
        if (BtrStatus != B_OK)
            return false;
    }
    return true;
}

// The children into MarrRec's child slots after the last one filled.
bool PlaceChildren(const std::vector<int32_t>& children)
{
    std::size_t last = ChildSlots;
    while (last > 0 && MarrRec.Child(last).isBlank())
        --last;
    if (last + children.size() > ChildSlots)
        return false;
    for (int32_t child : children)
        MarrRec.Child(++last).setRight(Digits(child));
    return true;
}

// ---- The generator ------------------------------------------------------------------------

// Fixed pseudo-random draws, so that a count always gives the same database.
class Dice {
public:
    uint32_t below(uint32_t range)
    {
        seed_ = seed_ * 1103515245u + 12345u;
        return (seed_ >> 16) % range;
    }
    template <std::size_t N>
    const char* pick(const char* const (&words)[N])
    {
        return words[below(N)];
    }

private:
    uint32_t seed_ = 20240607;
};

const char* const MaleNames[] = {"Anders", "Bo",   "Carl",    "Erik",     "Gustav", "Hans", "Ib",
                                 "J\xF8rgen", "Lars", "Niels", "Ole",    "Peder",  "S\xF8ren", "Thomas"};
const char* const FemaleNames[] = {"Anna",  "Birthe", "Dorte", "Else", "Frida", "Hanne", "Inger",
                                   "Karen", "Mette",  "Pia",   "Sofie", "Tove", "Ulla",  "\xC5se"};
const char* const Surnames[] = {"Andersen", "Bech",     "Dahl",   "Eriksen", "Fog",     "Gaard",
                                "Holm",     "Jensen",   "Krogh",  "Lund",    "M\xF8ller", "Nielsen",
                                "Olsen",    "Pedersen", "Rasmussen", "Skov", "Thomsen", "Vestergaard",
                                "\xC6" "bel",  "\xD8stergaard"};
const char* const Towns[] = {"Aalborg", "Aarhus",  "Esbjerg", "Fredericia", "Haderslev", "Horsens", "Kolding",
                             "Odense",  "Randers", "Ribe",    "Roskilde",   "Silkeborg", "Svendborg", "Vejle",
                             "Viborg",  "K\xF8" "benhavn", "Helsing\xF8r", "N\xE6stved"};
const char* const Months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

constexpr int FirstYear = 1500;
constexpr int LastDeathYear = 1900;

class Generator {
public:
    explicit Generator(int32_t persons) : wanted_(persons) {}

    GeneratedDatabase run()
    {
        while (left() > 0 && !failed_) {
            if (couples_.empty()) {
                found();
                continue;
            }
            const Couple couple = couples_.front();
            couples_.pop_front();
            raise(couple);
        }
        return made_;
    }

private:
    struct Couple {
        int32_t husband;
        int32_t wife;
        std::string surname;
        int year; // of the marriage
    };

    int32_t left() const { return wanted_ - made_.persons; }

    std::string date(int year)
    {
        return ZeroPad(1 + dice_.below(28), 2) + " " + Months[dice_.below(12)] + " " + Digits(year);
    }

    bool event(char ownerKind, int32_t owner, int type, int year, int eventSequence)
    {
        if (StoreEvent({ownerKind, owner, type, date(year), dice_.pick(Towns), 1, 0, eventSequence}) == 0)
            return fail();
        ++made_.events;
        return true;
    }

    // A person born in `year`, dead when born long enough ago; 0 after a failure.
    int32_t person(const std::string& sex, const std::string& surname, int year)
    {
        const char* given = sex == Male ? dice_.pick(MaleNames) : dice_.pick(FemaleNames);
        const int32_t number = StorePerson({std::string(given) + " [" + surname + "]", sex, 0, {}});
        if (number == 0) {
            fail();
            return 0;
        }
        ++made_.persons;
        if (!event(OwnerPerson, number, Born, year, 1))
            return 0;
        const int death = year + 20 + static_cast<int>(dice_.below(70));
        if (death < LastDeathYear && !event(OwnerPerson, number, Died, death, 2))
            return 0;
        return number;
    }

    // A couple of newcomers; a single one when only one person is left.
    void found()
    {
        const int year = FirstYear + static_cast<int>(dice_.below(50));
        const std::string surname = dice_.pick(Surnames);
        const int32_t husband = person(Male, surname, year);
        if (husband == 0 || left() == 0)
            return;
        const int32_t wife = person(Female, dice_.pick(Surnames), year + 2);
        if (wife != 0)
            couples_.push_back({husband, wife, surname, year + 25});
    }

    // The couple's family with its children, and the children's own couples.
    void raise(const Couple& couple)
    {
        const int count = std::min<int>(1 + static_cast<int>(dice_.below(5)), left());
        std::vector<int32_t> children;
        std::vector<std::string> sexes;
        for (int i = 0; i < count; ++i) {
            const std::string& sex = dice_.below(2) == 0 ? Male : Female;
            const int32_t child = person(sex, couple.surname, couple.year + 1 + 2 * i);
            if (child == 0)
                return;
            children.push_back(child);
            sexes.push_back(sex);
        }
        const int32_t family = StoreFamily({couple.husband, couple.wife, 0, 0, children});
        if (family == 0 || !event(OwnerFamily, family, Married, couple.year, 1)) {
            fail();
            return;
        }
        ++made_.families;
        for (std::size_t i = 0; i < children.size() && left() > 0; ++i) {
            if (dice_.below(10) >= 8)
                continue;
            const int year = couple.year + 1 + 2 * static_cast<int>(i);
            const std::string spouseSurname = dice_.pick(Surnames);
            const bool son = sexes[i] == Male;
            const int32_t spouse = person(son ? Female : Male, spouseSurname, year + 1);
            if (spouse == 0)
                return;
            const int marriage = year + 22 + static_cast<int>(dice_.below(8));
            if (son)
                couples_.push_back({children[i], spouse, couple.surname, marriage});
            else
                couples_.push_back({spouse, children[i], spouseSurname, marriage});
        }
    }

    bool fail()
    {
        failed_ = true;
        return false;
    }

    const int32_t wanted_;
    GeneratedDatabase made_;
    Dice dice_;
    std::deque<Couple> couples_;
    bool failed_ = false;
};

} // namespace

int32_t StorePerson(const NewPerson& person)
{
    int32_t number = person.number;
    if (number <= 0) {
        if (!NextNumberKnown(NCODEMAX, DatabaseFileOf(DbFile::Person).displayName))
            return 0;
        number = NCODEMAX;
    }
    NCODEMAX = std::max(NCODEMAX, number + 1);
    ClearPersonRecord();
    PersonRec.RecordNumber().setRight(Digits(number));
    PersonRec.FullName() = person.fullName;
    PersonRec.Sex() = person.sex;
    if (person.fill)
        person.fill(PersonRec);
    MakeNameKeys();
    PersonRec.ShortNameKey() = NewShortNameKey;
    PersonRec.LongNameKey() = NewLongNameKey;
    LenPerson = static_cast<int16_t>(PersonRecord::Size);
    KeyNumber = 0;
    bInsertPerson();
    return BtrStatus == B_OK ? number : 0;
}

int32_t StoreFamily(const NewFamily& family)
{
    int husbandSequence = family.husbandSequence;
    int wifeSequence = family.wifeSequence;
    if (family.husband > 0 && husbandSequence == 0) {
        xcode = family.husband;
        NextHusbSeq();
        husbandSequence = HusbSeq;
    }
    if (family.wife > 0 && wifeSequence == 0) {
        xcode = family.wife;
        NextWifeSeq();
        wifeSequence = WifeSeq;
    }
    ClearMarr();
    if (family.husband > 0) {
        MarrRec.Husband().setRight(Digits(family.husband));
        MarrRec.HusbandSequence().setRight(Digits(husbandSequence));
    }
    if (family.wife > 0) {
        MarrRec.Wife().setRight(Digits(family.wife));
        MarrRec.WifeSequence().setRight(Digits(wifeSequence));
    }
    if (!PlaceChildren(family.children) || !InsertMarr())
        return 0;
    const int32_t number = FieldNumber(MarrRec.RecordNumber().view());
    return LinkChildren(number, family.children) ? number : 0;
}

bool AddChildren(int32_t family, const std::vector<int32_t>& children)
{
    xcode = family;
    ReadMarr();
    if (BtrStatus != B_OK || !PlaceChildren(children))
        return false;
    UpdateMarr();
    return BtrStatus == B_OK && LinkChildren(family, children);
}

int32_t StoreLocation(const std::string& place)
{
    ClearEvent();
    ReturnText = place;
    FindOrAddLoc();
    return FieldNumber(EventRec.LocationNumber().view());
}

int32_t StoreEvent(const NewEvent& event)
{
    const int32_t location = event.place.empty() ? event.locationNumber : StoreLocation(event.place);
    if (!event.place.empty() && location == 0)
        return 0;
    const int sequence = event.sequence > 0 ? event.sequence : NextEventSequence(event.ownerKind, event.owner);
    ClearEvent();
    EventRec.OwnerKind() = std::string(1, event.ownerKind);
    EventRec.OwnerNumber().setRight(Digits(event.owner));
    EventRec.Sequence().setRight(Digits(sequence));
    EventRec.EventType().setRight(Digits(event.type));
    EventRec.Date() = event.date;
    if (location > 0)
        EventRec.LocationNumber().setRight(Digits(location));
    if (event.placeWord > 0)
        EventRec.PlaceWordCode().setRight(Digits(event.placeWord));
    if (!InsertEvent())
        return 0;
    return FieldNumber(EventRec.RecordNumber().view());
}

GeneratedDatabase GenerateFamilies(int32_t persons)
{
    return Generator(persons).run();
}

} // namespace kw::generate
