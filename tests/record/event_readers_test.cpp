#include "record/event_readers.h"

#include "common/event_names.h"
#include "common/globals.h"
#include "platform/runtime.h"
#include "record/access_state.h"
#include "record/event_records.h"
#include "record/other_records.h"
#include "record/person_records.h"
#include "record/record_ops.h"
#include "support/fixture_builder.h"

#include <gtest/gtest.h>

#include <string>

namespace kw {
namespace {

constexpr char Person = OwnerPerson;
constexpr char Family = OwnerFamily;

class EventReaderTest : public test::FixtureDatabaseTest {
protected:
    EventReaderTest()
    {
        const char* words[] = {"", "in", "on", "near", "from", "at", "to"};
        for (std::size_t i = 0; i < std::size(words); ++i)
            PlaceWord[i] = words[i];
        ReportKind.clear();
    }
    ~EventReaderTest() override { ReportKind.clear(); }

    static std::string Date(std::size_t slot) { return RTrim(PersonRec.PrincipalDate(slot).view()); }
    static std::string Place(std::size_t slot) { return RTrim(PersonEventPlace[slot]); }
    static std::string FamilyPlace(std::size_t slot) { return RTrim(FamilyEventPlace[slot]); }

    void ReadPerson(int32_t number)
    {
        PersonNumber = number;
        ReadPersonEvents();
    }
    void ReadFamily(int32_t number)
    {
        MarriageNumber = number;
        ReadFamilyEvents();
    }
};

// ---- Person events ------------------------------------------------------------------

TEST_F(EventReaderTest, APersonWithoutEventsGetsBlankDatesButKeepsTheFacts)
{
    fx.fact(Person, 5, 450, "REF-17");
    fx.fact(Person, 5, 401, "Miller");
    for (std::size_t i = 1; i <= 5; ++i)
        PersonRec.PrincipalDate(i) = "01 Jan 1900";
    PersonEventPlace[1] = "stale";
    PersonEventPlaceWord[1] = "stale";
    EventList.fill(77);
    NotLivingFlag = 1;

    ReadPerson(5);
    for (std::size_t i = 1; i <= 5; ++i) {
        EXPECT_EQ(Date(i), "") << "date " << i;
        EXPECT_EQ(PersonEventPlace[i], std::string(100, ' '));
        EXPECT_EQ(PersonEventLocation[i], std::string(7, ' '));
        EXPECT_EQ(PersonEventPlaceWord[i], "");
    }
    for (std::size_t i = 1; i <= 5; ++i)
        EXPECT_EQ(EventList[i], 0);
    for (std::size_t i = 8; i <= 99; ++i)
        EXPECT_EQ(EventList[i], 0);
    EXPECT_EQ(NotLivingFlag, 0);
    EXPECT_EQ(RTrim(RefNumberText), "REF-17");
    EXPECT_EQ(RefNumberText.size(), 150u) << "the fact's text as stored";
    EXPECT_EQ(RTrim(OccupationText), "Miller");
    EXPECT_EQ(ncode, 5);
}

TEST_F(EventReaderTest, EachPrincipalTypeFillsItsOwnDateAndNotLivingIsMarked)
{
    const int types[] = {16, 13, 9, 5, 1};
    int32_t numbers[6] = {};
    for (int i = 0; i < 5; ++i)
        numbers[5 - i] = fx.event(Person, 6, types[i], "date of " + std::to_string(types[i]));
    fx.event(Person, 6, 381, "");
    fx.event(Person, 7, 1, "other person");
    fx.event(Family, 6, 1, "a family");

    ReadPerson(6);
    for (std::size_t slot = 1; slot <= 5; ++slot) {
        EXPECT_EQ(Date(slot), "date of " + std::to_string(types[5 - slot])) << "slot " << slot;
        EXPECT_EQ(EventList[slot], numbers[slot]);
    }
    EXPECT_EQ(NotLivingFlag, 1);
}

TEST_F(EventReaderTest, TheFirstDatedEventWinsWhileDatelessOnesLeaveTheirPlace)
{
    // The location number as events store it.
    const std::string a = RSet(std::to_string(fx.location("Aberdeen")), 7);
    fx.event(Person, 8, 1, "", "Aberdeen");
    const int32_t dated = fx.event(Person, 8, 1, "04 May 1954");
    fx.event(Person, 8, 1, "05 May 1955", "Bergen");
    const int32_t firstDeath = fx.event(Person, 8, 13, "01 Jan 2000", "Aberdeen");
    fx.event(Person, 8, 13, "02 Feb 2002", "Bergen");

    ReadPerson(8);
    EXPECT_EQ(Date(1), "04 May 1954");
    EXPECT_EQ(EventList[1], dated);
    EXPECT_EQ(Place(1), "Aberdeen") << "the dated event had no location";
    EXPECT_EQ(PersonEventLocation[1], a);
    EXPECT_EQ(Date(4), "01 Jan 2000");
    EXPECT_EQ(EventList[4], firstDeath);
    EXPECT_EQ(Place(4), "Aberdeen");
}

TEST_F(EventReaderTest, PlaceWordsFollowTheCodeOfTheEventThatTakesTheSlot)
{
    const struct {
        int secondCode; // 0: blank
        const char* word;
    } cases[] = {{7, "on"}, {9, ""}, {5, "at"}, {0, "on"}};
    int32_t person = 10;
    for (const auto& c : cases) {
        ++person;
        fx.event(Person, person, 1, "", "", 2);
        fx.event(Person, person, 1, "1954", "", c.secondCode);
        ReadPerson(person);
        EXPECT_EQ(Date(1), "1954");
        EXPECT_EQ(PersonEventPlaceWord[1], c.word) << "second code " << c.secondCode;
    }
}

TEST_F(EventReaderTest, FactsGiveRefNumberAndOccupationAsNegativeNumbers)
{
    const int32_t blankRef = fx.fact(Person, 20, 450, "");
    fx.fact(Person, 20, 450, "R2");
    fx.fact(Person, 20, 450, "R3");
    fx.fact(Person, 20, 401, "");
    const int32_t occupation = fx.fact(Person, 20, 401, "Baker");
    fx.fact(Person, 20, 401, "Smith");

    ReadPerson(20);
    EXPECT_EQ(RTrim(RefNumberText), "R2");
    EXPECT_EQ(EventList[6], -blankRef) << "the first ref-number fact, whatever its text";
    EXPECT_EQ(RTrim(OccupationText), "Baker");
    EXPECT_EQ(EventList[7], -occupation) << "the occupation fact whose text was taken";
}

TEST_F(EventReaderTest, AMissingLocationIsReportedUnlessQuiet)
{
    fx.eventAtLocation(Person, 21, 1, "1900", 99);

    ReadPerson(21);
    EXPECT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ErrorFile, 4);
    EXPECT_EQ(Date(1), "1900");
    EXPECT_EQ(PersonEventLocation[1], std::string(7, ' ')) << "the slot gets nothing from it";

    ui->messages.clear();
    QuietNotFound = 1;
    ReadPerson(21);
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_EQ(PersonEventLocation[1], "     99");
    EXPECT_EQ(PersonEventPlace[1], std::string(100, ' ')) << "no place name for a location that is not there";
}

TEST_F(EventReaderTest, BirthDatesStopAtTheFirstDatedBirth)
{
    fx.event(Person, 30, 1, "");
    fx.event(Person, 30, 5, "bapt");
    fx.event(Person, 30, 1, "born");
    fx.event(Person, 30, 9, "chr");
    fx.event(Person, 30, 13, "died");
    PersonRec.PrincipalDate(4) = "stored death";
    PersonRec.PrincipalDate(5) = "stored burial";
    EventList[1] = 55;

    PersonNumber = 30;
    ReadBirthDates();
    EXPECT_EQ(Date(1), "born");
    EXPECT_EQ(Date(2), "bapt");
    EXPECT_EQ(Date(3), "");
    EXPECT_EQ(Date(4), "");
    EXPECT_EQ(Date(5), "");
    EXPECT_EQ(EventList[1], 55) << "the birth-date reader leaves the event list";
    EXPECT_EQ(ncode, 30);
}

TEST_F(EventReaderTest, SecondDatabaseReadersUseTheSecondBuffers)
{
    fx.event(Person, 31, 1, "");
    fx.event(Person, 31, 5, "bapt");
    const int32_t born = fx.event(Person, 31, 1, "born", "Cork", 1);
    fx.event(Person, 31, 9, "chr");
    fx.event(Person, 31, 381, "");
    db.openSecondSet();
    PersonRec.PrincipalDate(1) = "main";
    ZPersonNumber = 31;

    ZReadBirthDates();
    for (std::size_t i = 1; i <= 3; ++i)
        EXPECT_EQ(RTrim(ZPersonRec.PrincipalDate(i).view()), "") << "the first birth ends the walk, dated or not";

    ZReadPersonEvents();
    EXPECT_EQ(RTrim(ZPersonRec.PrincipalDate(1).view()), "born");
    EXPECT_EQ(RTrim(ZPersonRec.PrincipalDate(2).view()), "bapt");
    EXPECT_EQ(RTrim(ZPersonRec.PrincipalDate(3).view()), "chr");
    EXPECT_EQ(EventList[1], born);
    EXPECT_EQ(NotLivingFlag, 1);
    EXPECT_EQ(PersonEventPlace[1], std::string(100, ' ')) << "no places from the second database";
    EXPECT_EQ(PersonEventPlaceWord[1], "");
    EXPECT_EQ(RTrim(PersonRec.PrincipalDate(1).view()), "main");
    EXPECT_EQ(ncode, 31);
}

TEST_F(EventReaderTest, ListReadersStopAtNinetyNineEvents)
{
    int32_t first = 0;
    int32_t ninetyNinth = 0;
    for (int sequence = 1; sequence <= 100; ++sequence) {
        const int32_t person = fx.event(Person, 40, 401);
        const int32_t family = fx.event(Family, 40, 720);
        if (sequence == 1)
            first = family;
        if (sequence == 99)
            ninetyNinth = person;
    }
    OccupationText = "x";
    EventList[100] = 12345;
    PersonNumber = 40;
    ListPersonEventNumbers();
    EXPECT_EQ(EventList[99], ninetyNinth);
    EXPECT_EQ(EventList[100], 12345) << "the hundredth event is left out";
    EXPECT_EQ(OccupationText, "");
    EXPECT_EQ(ncode, 40);

    MarriageNumber = 40;
    ncode = 0;
    ListFamilyEventNumbers();
    EXPECT_EQ(EventList[1], first);
    EXPECT_EQ(EventList[99], first + 2 * 98);
    EXPECT_EQ(ncode, 40);
    EXPECT_TRUE(ui->messages.empty());
}

// ---- Family events ------------------------------------------------------------------

TEST_F(EventReaderTest, AMarriageEventClearsTheEngagedMark)
{
    const int32_t m = fx.family(1, 2).id();
    fx.event(Family, m, 790, "1950");
    const int32_t civil = fx.event(Family, m, 703, "1951", "Derby", 1);

    ReadFamily(m);
    EXPECT_EQ(EngagedFlag, 0);
    EXPECT_EQ(MarriageEventFound, 1);
    EXPECT_EQ(CivilMarriageDate, "1951");
    EXPECT_EQ(EventList[14], civil);
    EXPECT_EQ(FamilyPlace(3), "Derby");
    EXPECT_EQ(FamilyEventPlaceWord[3], "in");
    EXPECT_TRUE(MarrRec.MarriageDate().isBlank());
}

TEST_F(EventReaderTest, ACommonLawFactCountsOnlyWithoutAMarriageEvent)
{
    const int32_t m = fx.family(3, 4).id();
    const int32_t fact = fx.fact(Family, m, 920, "");
    ReadFamily(m);
    EXPECT_EQ(CommonLawFlag, 1);
    EXPECT_EQ(CommonLawRecord, fact);

    fx.event(Family, m, 705, "");
    ReadFamily(m);
    EXPECT_EQ(CommonLawFlag, 0);
    EXPECT_EQ(CommonLawRecord, fact);
}

TEST_F(EventReaderTest, BannsTakeTheLastDateAndADatelessCivilMarriageBlocksLaterOnes)
{
    const int32_t m = fx.family(5, 6).id();
    fx.event(Family, m, 720, "bann 1");
    fx.event(Family, m, 720, "bann 2");
    fx.event(Family, m, 720, "bann 3");
    const int32_t dateless = fx.event(Family, m, 703, "");
    fx.event(Family, m, 703, "1900");
    fx.event(Family, m, 730, "contract");
    fx.event(Family, m, 725, "bond");

    ReadFamily(m);
    EXPECT_EQ(BannDate, "bann 3");
    EXPECT_EQ(CivilMarriageDate, "");
    EXPECT_EQ(EventList[14], dateless);
    EXPECT_EQ(ContractDate, "contract");
    EXPECT_EQ(BondDate, "bond");
    EXPECT_EQ(ReligiousMarriageDate, "") << "a bond is a religious marriage only for the ancestor chart";

    ReportKind = "a";
    ReadFamily(m);
    EXPECT_EQ(ReligiousMarriageDate, "bond");
}

TEST_F(EventReaderTest, TheEndOfTheMarriageComesFromTheFirstDatedEndingEvent)
{
    const int32_t m = fx.family(7, 8).id();
    const int32_t married = fx.event(Family, m, 701, "10 Jun 1940", "Ely", 2);
    fx.event(Family, m, 710, "");
    const int32_t separated = fx.event(Family, m, 770, "1950");
    fx.event(Family, m, 780, "1960");
    const int32_t notMarried = fx.fact(Family, m, 910, "");
    MarrRec.NotMarriedMark() = "";

    ReadFamily(m);
    EXPECT_EQ(MarrRec.MarriageDate(), Fixed("10 Jun 1940", 20));
    EXPECT_EQ(EventList[8], married);
    EXPECT_EQ(FamilyPlace(1), "Ely");
    EXPECT_EQ(FamilyEventPlaceWord[1], "on");
    EXPECT_EQ(MarrRec.EndKind(), "3");
    EXPECT_EQ(RTrim(MarrRec.EndDate().view()), "1950");
    EXPECT_EQ(EventList[11], separated);
    EXPECT_EQ(MarrRec.NotMarriedMark(), "N");
    EXPECT_EQ(EventList[10], -notMarried);
}

TEST_F(EventReaderTest, TheFamilySummaryIsClearedBeforeEachRead)
{
    const int32_t full = fx.family(9, 10).id();
    fx.event(Family, full, 701, "1930", "Fife");
    fx.event(Family, full, 710, "1935");
    fx.event(Family, full, 720, "bann");
    const int32_t empty = fx.family(11, 12).id();
    ReadFamily(full);

    MarriageNumber = empty;
    xcode = empty;
    ReadMarr();
    MarrRec.MarriageDate() = "stored";
    MarrRec.EndKind() = "1";
    ReadFamilyEvents();
    EXPECT_TRUE(MarrRec.MarriageDate().isBlank());
    EXPECT_TRUE(MarrRec.EndKind().isBlank());
    EXPECT_EQ(BannDate, "");
    EXPECT_EQ(FamilyEventPlace[1], std::string(100, ' '));
    EXPECT_EQ(EventList[8], 0);
    EXPECT_EQ(MarriageEventFound, 0);
}

TEST_F(EventReaderTest, PersonEntriesSurviveAFamilyReadButNotTheOtherWayRound)
{
    const int32_t m = fx.family(50, 51).id();
    const int32_t born = fx.event(Person, 50, 1, "1920");
    const int32_t ref = fx.fact(Person, 50, 450, "R");
    const int32_t married = fx.event(Family, m, 701, "1945");

    ReadPerson(50);
    ReadFamily(m);
    EXPECT_EQ(EventList[1], born);
    EXPECT_EQ(EventList[6], -ref);
    EXPECT_EQ(EventList[8], married);

    ReadPerson(50);
    EXPECT_EQ(EventList[8], 0);
}

TEST_F(EventReaderTest, AMissingFamilyLocationIsReportedEvenWhenQuiet)
{
    const int32_t m = fx.family(52, 53).id();
    fx.eventAtLocation(Family, m, 701, "1945", 98);
    QuietNotFound = 1;
    ReadFamily(m);
    EXPECT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ErrorFile, 4);
    EXPECT_EQ(FamilyEventLocation[1], std::string(7, ' '));
}

// ---- Writing events -----------------------------------------------------------------

TEST_F(EventReaderTest, UpdateRewritesTheEventJustRead)
{
    const int32_t number = fx.event(Person, 60, 1, "1900");
    EventKey = RSet(std::to_string(number), 8);
    ReadEvent();
    EventRec.Date() = "1901";
    UpdateEvent();
    EXPECT_EQ(BtrStatus, 0);
    ReadPerson(60);
    EXPECT_EQ(Date(1), "1901");

    fx.event(Person, 60, 5, "");
    EventKey = RSet(std::to_string(number), 8);
    ReadEvent();
    EventRec.Sequence() = "  2"; // the owner key of the other event
    UpdateEvent();
    EXPECT_EQ(BtrStatus, B_DUPLICATE_KEY);
    EXPECT_TRUE(ui->messages.empty()) << "the caller decides what the failure means";
}

} // namespace
} // namespace kw
