// Family records of a GEDCOM import: spouses and their sequences, children
// and their links, the limits, a family that cannot be stored, the family's
// events, facts and status lines, and witnesses.

#include "gedcom_family_import_fixture.h"

#include "gedcom/gedcom_family.h"
#include "platform/btrieve.h"
#include "platform/runtime.h"
#include "record/record_ops.h"
#include "record/marriage_records.h"
#include "record/citations_sources.h"
#include "record/next_numbers.h"
#include "record/other_records.h"
#include "record/record_clear.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace kw {
namespace {

using test::FamilyImportTest;
using test::Trimmed;


// An INDI record with a name and the given lines.
std::vector<std::string> Indi(int number, std::vector<std::string> lines = {})
{
    std::vector<std::string> record = {"0 @I" + std::to_string(number) + "@ INDI",
                                       "1 NAME Person" + std::to_string(number) + " /Test/"};
    record.insert(record.end(), lines.begin(), lines.end());
    return record;
}

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

TEST_F(FamilyImportTest, SpousesTakeTheirSequencesFromTheirSpouseFamilyLinesOrTheFirstFreeOne)
{
    // F2 is named first (by John's FAMS line), so it is family 1; F1 and F3 follow as 2 and 3.
    ASSERT_EQ(Import(Join({Indi(1, {"1 SEX M", "1 FAMS @F2@"}), Indi(2, {"1 SEX F", "1 FAMS @F2@"}),
                           Indi(3, {"1 FAMC @F2@"}), Indi(4, {"1 SEX F"}),
                           {"0 @F1@ FAM", "1 HUSB @I1@", "1 WIFE @I4@"},
                           {"0 @F2@ FAM", "1HUSB @I1@", "1 WIFE @I2@", "1 CHIL @I3@"}, {"0 @F3@ FAM"}})),
              GedcomImportResult::Completed);

    // F1, missing from John's spouse-family lines, took his first free sequence 1.
    const MarriageRecord f1 = Marriage(2);
    EXPECT_EQ(f1.Husband(), "      1");
    EXPECT_EQ(f1.HusbandSequence(), "  1");
    EXPECT_EQ(f1.Wife(), "      4");
    EXPECT_EQ(f1.WifeSequence(), "  1");
    EXPECT_EQ(f1.DateAddedOrigin(), "2");
    EXPECT_EQ(f1.DateChangedOrigin(), "2");

    // F2 claimed sequence 1 from his lines, found it taken and took the first free ones instead.
    const MarriageRecord f2 = Marriage(1);
    EXPECT_EQ(f2.Husband(), "      1");
    EXPECT_EQ(f2.HusbandSequence(), "  2");
    EXPECT_EQ(f2.Wife(), "      2");
    EXPECT_EQ(f2.WifeSequence(), "  1");
    EXPECT_EQ(f2.Child(1), "      3");
    EXPECT_TRUE(f2.Child(2).isBlank());

    const MarriageRecord f3 = Marriage(3);
    EXPECT_TRUE(f3.Husband().isBlank());
    EXPECT_TRUE(f3.HusbandSequence().isBlank());
    EXPECT_TRUE(f3.Wife().isBlank());
    EXPECT_TRUE(f3.WifeSequence().isBlank());
    EXPECT_TRUE(Logged().empty());
}

TEST_F(FamilyImportTest, PersonsTheDatabaseDoesNotHoldAreLoggedAndLeftOut)
{
    ASSERT_EQ(Import(Join({Indi(1, {"1 SEX F"}), Indi(2),
                           {"0 @F1@ FAM", "1 HUSB @I9@", "1 WIFE @I1@", "1 CHIL @I8@", "1 CHIL @I2@", "1 _XYZ 1"}})),
              GedcomImportResult::Completed);
    const MarriageRecord family = Marriage(1);
    EXPECT_TRUE(family.Husband().isBlank());
    EXPECT_EQ(family.Wife(), "      1");
    EXPECT_EQ(family.Child(1), "      2");
    EXPECT_TRUE(family.Child(2).isBlank());
    // The ids took numbers 3 and 4 when they were looked up; the log names the husband by his.
    const std::vector<std::string> expected = {"Husband  9  not in file: 1 HUSB @I9@",
                                               "Child  8  not in file: 1 CHIL @I8@",
                                               "Marriage of 3      & 1       1 _XYZ 1"};
    EXPECT_EQ(Logged(), expected);
}

TEST_F(FamilyImportTest, RelationLinesGiveTheLastChildItsRelationCode)
{
    struct Case {
        const char* what;
        std::vector<std::string> lines; // under the CHIL line of person 1 of its family
        std::string code;               // the relation code of that child for the family
    };
    const std::vector<Case> cases = {
        {"adopted by both", {"2 _FREL ADOPTED", "2 _MREL Adopted"}, "1"},
        {"stepfather", {"2 _FREL STEP"}, "4"},
        {"natural says nothing", {"2 _MREL Natural"}, " "},
        {"foster mother, then another child", {"2 _MREL FOSTER", "1 CHIL @I99@"}, "9"},
        {"other father", {"2 _FREL Other"}, "<"},
        {"a relation line under an event", {"1 MARR", "2 _FREL STEP"}, " "},
    };
    std::vector<std::string> records;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const std::string family = "@F" + std::to_string(i + 1) + "@";
        const auto child = static_cast<int>(i + 1);
        // The second parent family of each child is the one tested.
        const std::vector<std::string> indi = Indi(child, {"1 FAMC @P" + std::to_string(i) + "@", "1 FAMC " + family});
        records.insert(records.end(), indi.begin(), indi.end());
    }
    const std::vector<std::string> last = Indi(99);
    records.insert(records.end(), last.begin(), last.end());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        records.push_back("0 @F" + std::to_string(i + 1) + "@ FAM");
        records.push_back("1 CHIL @I" + std::to_string(i + 1) + "@");
        records.insert(records.end(), cases[i].lines.begin(), cases[i].lines.end());
    }
    // The first parent families come last and say nothing of the children.
    for (std::size_t i = 0; i < cases.size(); ++i)
        records.push_back("0 @P" + std::to_string(i) + "@ FAM");
    ASSERT_EQ(Import(records), GedcomImportResult::Completed);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        const PersonRecord child = Person(static_cast<int32_t>(i + 1));
        EXPECT_EQ(child.ParentRelation(1), " ");
        EXPECT_EQ(child.ParentRelation(2), cases[i].code);
    }
    const auto lastChild = static_cast<int32_t>(cases.size() + 1);
    EXPECT_EQ(Person(lastChild).ParentRelation(1), " ");
    EXPECT_EQ(Logged(), std::vector<std::string>{"Marriage of  & (not entered)  2 _FREL STEP"});
}

TEST_F(FamilyImportTest, ChildrenLinesFillParentSlotsOnlyWhenTheFileHasTooFewParentLines)
{
    struct Case {
        int32_t famcLines, chilLines;
        bool filled;
    };
    for (const Case c : {Case{30, 100, true}, Case{60, 100, false}}) {
        SCOPED_TRACE(c.famcLines);
        FamcCount = c.famcLines;
        ChilCount = c.chilLines;
        const int32_t firstPerson = NCODEMAX;
        // The second child's parent family is met first, in the person pass.
        const int32_t family = nmarrmax + 1;
        ASSERT_EQ(Import(Join({Indi(1), Indi(2, {"1 FAMC @F9@"}), {"0 @F1@ FAM", "1 CHIL @I1@", "1 CHIL @I2@"}, {"0 @F9@ FAM"}})),
                  GedcomImportResult::Completed);
        const std::string key = RSet(std::to_string(family), 7);
        EXPECT_EQ(Person(firstPerson).ParentFamily(1), c.filled ? key : Space(7));
        // The second child's first slot holds its own parent family; the second one takes this family.
        EXPECT_EQ(Person(firstPerson + 1).ParentFamily(2), c.filled ? key : Space(7));
    }
}

TEST_F(FamilyImportTest, ParentFamiliesTheFileLacksAreLoggedAndLeaveNoLinkBehind)
{
    struct Case {
        const char* what;
        std::vector<std::string> lines; // of person 1; @F1@ is in the file, @F8@ and @F9@ are not
        bool keepsF1;                   // F1 stays as the only parent family
        std::string relation;           // the relation code of slot 1
    };
    const std::vector<Case> cases = {
        {"missing family only", {"1 FAMC @F9@", "2 PEDI ADOPTED"}, false, " "},
        {"missing family first", {"1 FAMC @F9@", "2 PEDI ADOPTED", "1 FAMC @F1@", "2 PEDI FOSTER"}, true, "7"},
        {"missing family second", {"1 FAMC @F1@", "2 PEDI FOSTER", "1 FAMC @F9@", "2 PEDI ADOPTED"}, true, "7"},
        {"two missing families", {"1 FAMC @F8@", "1 FAMC @F9@", "1 FAMC @F1@"}, false, " "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int32_t person = NCODEMAX;
        ASSERT_EQ(Import(Join({Indi(1, c.lines), {"0 @F1@ FAM"}})), GedcomImportResult::Completed);
        // F1 is the one family this file stores, and the last one stored.
        const std::string f1 = test::AllRecords(DbFile::Marriage, MarrRec).back().RecordNumber().str();
        const PersonRecord child = Person(person);
        EXPECT_EQ(child.ParentFamily(1), c.keepsF1 ? f1 : Space(7));
        EXPECT_EQ(child.ParentRelation(1), c.relation);
        EXPECT_EQ(child.ParentFamily(2), Space(7));
        EXPECT_EQ(child.ParentRelation(2), " ");
        const std::vector<std::string> logged = Logged();
        EXPECT_TRUE(std::any_of(logged.begin(), logged.end(), [](const std::string& line) {
            return line.starts_with("Family not in file: @F9@");
        })) << ::testing::PrintToString(logged);
    }
}

TEST_F(FamilyImportTest, ChildrenOverTheLimitAreLoggedOncePerFamilyWithTheNoticeOnce)
{
    std::vector<std::string> records;
    for (int i = 1; i <= 77; ++i) {
        const auto indi = Indi(i);
        records.insert(records.end(), indi.begin(), indi.end());
    }
    for (const int children : {77, 76}) {
        records.push_back("0 @F" + std::to_string(children) + "@ FAM");
        for (int i = 1; i <= children; ++i)
            records.push_back("1 CHIL @I" + std::to_string(i) + "@");
    }
    ASSERT_EQ(Import(records), GedcomImportResult::Completed);
    EXPECT_EQ(Marriage(1).Child(75), "     75");
    EXPECT_EQ(Marriage(2).Child(75), "     75");
    const std::vector<std::string> expected = {
        "Marriage of  & (not entered)  1 CHIL @I76@  Family has over the KW limit of 75 children.",
        "If you have a problem with a REAL database with 76 children, notify Olwen Tolland",
        "Marriage of  & (not entered)  1 CHIL @I76@  Family has over the KW limit of 75 children."};
    EXPECT_EQ(Logged(), expected);
}

TEST_F(FamilyImportTest, ACheckLineEndsTheFamily)
{
    ASSERT_EQ(Import(Join({Indi(1, {"1 SEX M"}), {"0 @F1@ FAM", "1 HUSB @I1@", "1 CHEC", "1 MARR", "2 DATE 1900",
                                                  "1 _XYZ"}})),
              GedcomImportResult::Completed);
    EXPECT_EQ(Marriage(1).Husband(), "      1");
    EXPECT_TRUE(Events().empty());
    EXPECT_TRUE(Logged().empty());
}

TEST_F(FamilyImportTest, AFamilyThatCannotBeStoredLeavesNoChildLinksNorEventsAndIsLogged)
{
    // A marriage already holds number 1, which the file's family is given.
    ClearMarr();
    MarrRec.RecordNumber() = "      1";
    ASSERT_EQ(db_.insert(DbFile::Marriage), B_OK);
    nmarrmax = 1;
    ChilCount = 1;

    ASSERT_EQ(Import(Join({Indi(1, {"1 SEX M"}), Indi(2),
                           {"0 @F1@ FAM", "1 HUSB @I1@", "1 CHIL @I2@", "2 _FREL STEP", "1 MARR", "2 DATE 1900"}})),
              GedcomImportResult::Completed);
    ASSERT_FALSE(ui_->messages.empty());
    EXPECT_EQ(ui_->messages.back().text, "error KWMARR.DT6  Add STAT= 5\rHusband:       1\rWife:        ");
    EXPECT_TRUE(Person(2).ParentFamily(1).isBlank());
    EXPECT_TRUE(Person(2).ParentRelation(1) == " ");
    EXPECT_TRUE(Events().empty());
    EXPECT_TRUE(Marriage(1).Husband().isBlank());
    const std::vector<std::string> expected = {
        "Marriage of 1      & (not entered)  1 HUSB @I1@", "Marriage of 1      & (not entered)  1 CHIL @I2@",
        "Marriage of 1      & (not entered)  2 _FREL STEP", "Marriage of 1      & (not entered)  1 MARR",
        "Marriage of 1      & (not entered)  2 DATE 1900"};
    EXPECT_EQ(Logged(), expected);
}

TEST_F(FamilyImportTest, AHusbandWithAllSequencesTakenIsToldOnceAndHisFamiliesAreNotStored)
{
    // The first person of the file becomes person 1, who already has 999 marriages.
    RecordTransaction transaction;
    for (int sequence = 1; sequence <= 999; ++sequence) {
        ClearMarr();
        MarrRec.RecordNumber().setRight(std::to_string(sequence));
        MarrRec.Husband() = "      1";
        MarrRec.HusbandSequence().setRight(std::to_string(sequence));
        ASSERT_EQ(db_.insert(DbFile::Marriage), B_OK);
    }
    ASSERT_TRUE(transaction.commit());
    nmarrmax = 1000;

    ASSERT_EQ(Import(Join({Indi(1, {"1 SEX M"}), Indi(2, {"1 SEX F"}),
                           {"0 @F1@ FAM", "1 HUSB @I1@", "1 MARR"}, {"0 @F2@ FAM", "1 HUSB @I1@", "1 WIFE @I2@"}})),
              GedcomImportResult::Completed);
    ASSERT_EQ(ui_->messages.size(), 1u);
    EXPECT_EQ(ui_->messages[0].text, "Problem: more than 999 spouses for one person.\rIf you have a real database with "
                                     "a problem, notify Olwen Tolland.");
    EXPECT_TRUE(Events().empty());
    const std::vector<std::string> expected = {"Marriage of 1      & (not entered)  1 HUSB @I1@",
                                               "Marriage of 1      & (not entered)  1 MARR",
                                               "Marriage of 1      & 2       1 HUSB @I1@",
                                               "Marriage of 1      & 2       1 WIFE @I2@"};
    EXPECT_EQ(Logged(), expected);
    xcode = 1000;
    QuietNotFound = 1;
    ReadMarr();
    QuietNotFound = 0;
    EXPECT_EQ(BtrStatus, B_KEY_NOT_FOUND);
}

// ---- Events and facts ----------------------------------------------------------------------------

// The family's events ("E" + type, and the free name) and facts ("F" + type
// and the text) in sequence order.
std::vector<std::string> FamilyItems(int32_t family)
{
    std::map<int, std::string> bySequence;
    const std::string owner = RSet(std::to_string(family), 7);
    for (const EventRecord& event : test::AllRecords(DbFile::Event, EventRec)) {
        if (event.OwnerKind() == "1" && event.OwnerNumber() == owner)
            bySequence[FieldNumber(event.Sequence().view())] =
                RTrim("E" + Trim(event.EventType().view()) + " " + Trimmed(event.CustomEventName()));
    }
    for (const OtherRecord& other : test::AllRecords(DbFile::Other, OtherRec)) {
        if (other.OwnerKind() == "1" && Trim(other.OwnerNumber().view()) == std::to_string(family) &&
            other.RecordType() == "0")
            bySequence[FieldNumber(other.Sequence().view())] =
                RTrim("F" + Trim(other.TypeCode().view()) + " " + Trimmed(other.Text()));
    }
    std::vector<std::string> items;
    for (const auto& [sequence, item] : bySequence)
        items.push_back(item);
    return items;
}

TEST_F(FamilyImportTest, FamilyEventAndStatusLinesBecomeEventsAndFacts)
{
    struct Case {
        std::vector<std::string> lines;
        std::vector<std::string> stored;
    };
    const std::vector<Case> cases = {
        {{"1 MARR"}, {"E701"}},
        {{"1 MARR", "2 TYPE CIVIL"}, {"E703"}},
        {{"1 MARR", "2 TYPE Religious"}, {"E705"}},
        {{"1 ENGA"}, {"E790"}},
        {{"1 _SEPR"}, {"E770"}},
        {{"1 MARB"}, {}},
        {{"1 MARB", "2 PLAC Springfield"}, {"E720"}},
        {{"1 DIV Y"}, {"E710"}},
        {{"1 DIV"}, {"E710"}},
        {{"1 DIV N"}, {}},
        {{"1 DIV", "2 TYPE ANNULMENT"}, {}},
        {{"1 DIV", "2 TYPE Separation"}, {"E770"}},
        {{"1 _STAT ANNULLED"}, {"E780"}},
        {{"1 EVEN Lived together", "2 TYPE COMMON LAW"}, {"F920 Lived together"}},
        {{"1 EVEN", "2 TYPE Ceremony", "2 DATE 1900"}, {"E810 Ceremony"}},
        {{"1 EVEN", "2 TYPE MYHERITAGE:REL_PARTNERS"}, {"F910"}},
        {{"1 _MSTAT Partners", "1 _MSTAT Partners", "1 _NMR"}, {"F910"}},
        {{"1 _MARRIED N", "1 _COML"}, {"F910", "F920"}},
        {{"1 NCHI 3"}, {"F940 3"}},
        {{"1 RFN 12"}, {"F960 12"}},
        {{"1 REFN R-7", "2 PLAC Elsewhere"}, {"F970 R-7"}},
        {{"1 NCHI", "2 PLAC Springfield"}, {"F940 Springfield"}},
        {{"1 MARR", "2 DATE 1 JAN 1900", "1 NCHI 2", "1 ENGA"}, {"E701", "F940 2", "E790"}},
        {{"1 DIV", "2 DEATH OF SPOUSE", "2 DATE 1950"}, {}},
    };
    std::vector<std::string> records;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        records.push_back("0 @F" + std::to_string(i + 1) + "@ FAM");
        records.insert(records.end(), cases[i].lines.begin(), cases[i].lines.end());
    }
    // The first parent families come last and say nothing of the children.
    for (std::size_t i = 0; i < cases.size(); ++i)
        records.push_back("0 @P" + std::to_string(i) + "@ FAM");
    ASSERT_EQ(Import(records), GedcomImportResult::Completed);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].lines.front() + (cases[i].lines.size() > 1 ? " / " + cases[i].lines[1] : ""));
        EXPECT_EQ(FamilyItems(static_cast<int32_t>(i + 1)), cases[i].stored);
    }
    // A second partner line of a family marked not married says nothing new; a
    // place after a fact's text, and a divorce that was a spouse's death, are logged.
    const std::vector<std::string> expected = {"Marriage of  & (not entered)  2 PLAC Elsewhere",
                                               "Marriage of  & (not entered)  2 DEATH OF SPOUSE",
                                               "Marriage of  & (not entered)  2 DATE 1950"};
    EXPECT_EQ(Logged(), expected);
}

TEST_F(FamilyImportTest, NotesOfTheFamilyAndOfItsItemsAreStoredWithTheItemsThatAreStored)
{
    ASSERT_EQ(Import({"0 @F1@ FAM", "1 NOTE The family moved often", "1 MARB", "2 NOTE Banns read twice",
                      "1 NCHI 2", "2 NOTE Two sons", "1 DIV", "2 TYPE ANNULMENT", "2 NOTE Never said"}),
              GedcomImportResult::Completed);
    // A betrothal with only a note is kept for the note's sake, and so is a
    // divorce line made an annulment by its type.
    EXPECT_EQ(FamilyItems(1), (std::vector<std::string>{"E720", "F940 2", "E780"}));
    // Owner kind, owner number and record type of every other record: the
    // family's note link, its fact, and the note links of the two events and the fact.
    std::vector<std::string> links;
    for (const OtherRecord& other : Others())
        links.push_back(std::string(other.OwnerKind().view()) + Trim(other.OwnerNumber().view()) + "/" +
                        std::string(other.RecordType().view()));
    std::sort(links.begin(), links.end());
    EXPECT_EQ(links, (std::vector<std::string>{"11/0", "11/2", "51/0", "52/0", "63/0"}));
}

TEST_F(FamilyImportTest, ANewPlaceOfAFamilyEventIsAddedWithItsCoordinates)
{
    ASSERT_EQ(Import({"0 @F1@ FAM", "1 MARR", "2 PLAC Springfield", "3 MAP", "4 LATI N39.8", "4 LONG W89.6"}),
              GedcomImportResult::Completed);
    const std::vector<LocationRecord> locations = Locations();
    ASSERT_EQ(locations.size(), 1u);
    EXPECT_EQ(Trimmed(locations[0].PlaceName()), "Springfield");
    EXPECT_EQ(Trimmed(locations[0].Latitude()), "N39.8");
    EXPECT_EQ(Trimmed(locations[0].Longitude()), "W89.6");
    const std::vector<EventRecord> events = Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].LocationNumber().str(), locations[0].RecordNumber().str());
    EXPECT_EQ(events[0].PlaceWordCode(), " 1");
}

// ---- Witnesses --------------------------------------------------------------------------------

// The witness links of the database: owner kind, owner number, sequence and witness.
std::vector<std::string> WitnessLinks()
{
    std::vector<std::string> links;
    for (const OtherRecord& other : test::AllRecords(DbFile::Other, OtherRec)) {
        if (other.OwnerKind() == "3" || other.OwnerKind() == "4")
            links.push_back(std::string(other.OwnerKind().view()) + Trim(other.OwnerNumber().view()) + "/" +
                            Trim(other.Sequence().view()) + ":" + Trimmed(other.Text()));
    }
    std::sort(links.begin(), links.end());
    return links;
}

TEST_F(FamilyImportTest, WitnessesOfFamilyEventsAndFactsAreLinkedDirectlyAndByTheirEventIds)
{
    ASSERT_EQ(Import(Join({Indi(1, {"1 SEX M"}),
                           Indi(2, {"1 ASSO @I1@", "2 TYPE INDI", "2 RELA Witness at event _EVN E1"}),
                           Indi(3, {"1 ASSO @I1@", "2 TYPE INDI", "2 RELA WITNESS AT EVENT _EVN N1"}),
                           Indi(4, {"1 ASSO @I1@", "2 TYPE INDI", "2 RELA Witness at event _EVN E9"}),
                           {"0 @F1@ FAM", "1 HUSB @I1@", "1 MARR", "2 DATE 1900", "2 _EVN E1", "2 ASSO @I4@",
                            "3 TYPE INDI", "3 RELA Witness", "1 NCHI 2", "2 _EVN N1", "1 MARB", "2 _EVN E9",
                            "2 ASSO @I3@", "3 TYPE INDI", "3 RELA Witness"}})),
              GedcomImportResult::Completed);
    // The marriage is event 1 with its own witness (other record 1) first and
    // the one linked by its id after it; the fact is other record 2; the
    // betrothal, with nothing to store, has none.
    const std::vector<std::string> expected = {"31/1:4", "31/2:2", "42/1:3"};
    EXPECT_EQ(WitnessLinks(), expected);
}

TEST_F(FamilyImportTest, ASourceWithoutRecordUnderAWitnessEndsTheWitnessPass)
{
    ASSERT_EQ(Import(Join({Indi(1, {"1 SEX M"}),
                           Indi(2, {"1 ASSO @I1@", "2 TYPE INDI", "2 RELA Witness at event _EVN E1",
                                    "2 SOUR @S1@", "3 PAGE 12", "2 SOUR The parish book"}),
                           Indi(3, {"1 ASSO @I1@", "2 TYPE INDI", "2 RELA Witness at event _EVN E1"}),
                           {"0 @F1@ FAM", "1 HUSB @I1@", "1 MARR", "2 _EVN E1", "0 @S1@ SOUR", "1 TITL Book"}})),
              GedcomImportResult::Completed);
    EXPECT_EQ(WitnessLinks(), std::vector<std::string>{"31/1:2"});
    // The citation with a source record before it is the witness's.
    const std::vector<SourcePointerRecord> citations = test::AllRecords(DbFile::Citation, SourPtRec);
    ASSERT_EQ(citations.size(), 1u);
    EXPECT_EQ(citations[0].CitedKind(), "8");
    EXPECT_EQ(Trimmed(citations[0].Page()), "12");
}

} // namespace
} // namespace kw
