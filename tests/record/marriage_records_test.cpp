#include "record/marriage_records.h"

#include "platform/btrieve.h"
#include "platform/runtime.h"
#include "record/access_state.h"
#include "record/next_numbers.h"
#include "record/other_records.h"
#include "record/record_clear.h"
#include "record/record_ops.h"
#include "support/fixture_builder.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace kw {
namespace {

const std::string Blank7(7, ' ');

std::string BlankMarriageImage()
{
    MarriageRecord blank;
    blank.EndMark() = "*";
    return std::string(blank.image());
}

class MarriageListTest : public test::FixtureDatabaseTest {
protected:
    // The person as the list builders find it: sex and either-role mark in
    // PersonRec, the number in xcode.
    void SelectPerson(int32_t number, const std::string& sex, const std::string& eitherRole = "0")
    {
        PersonRec.clear();
        PersonRec.Sex() = sex;
        PersonRec.EitherRoleMark() = eitherRole;
        xcode = number;
    }

    // Entries 1..count of MarriageList as numbers (0 for a blank entry).
    static std::vector<int32_t> Listed(int count)
    {
        std::vector<int32_t> numbers;
        for (int i = 1; i <= count; ++i)
            numbers.push_back(FieldNumber(MarriageList[static_cast<std::size_t>(i)]));
        return numbers;
    }

    // A marriage of husband and wife under the given sequences.
    int32_t AddMarriage(int32_t husband, int husbandSequence, int32_t wife, int wifeSequence)
    {
        return fx.family(husband, wife).sequences(husbandSequence, wifeSequence).id();
    }

    // Marriages of husband 7 under the given sequences; their numbers.
    std::vector<int32_t> HusbandMarriages(const std::vector<int>& sequences)
    {
        std::vector<int32_t> numbers;
        int32_t wife = 100;
        for (int sequence : sequences)
            numbers.push_back(AddMarriage(7, sequence, ++wife, 1));
        return numbers;
    }
};

TEST_F(MarriageListTest, ConsecutiveSequencesAreListedAndTheNextOneIsFree)
{
    const std::vector<int32_t> m = HusbandMarriages({1, 2, 3});
    SelectPerson(7, "1");
    ListMarriages();
    EXPECT_EQ(Listed(4), (std::vector<int32_t>{m[0], m[1], m[2], 0}));
    EXPECT_EQ(MarriageList[1], RSet(std::to_string(m[0]), 7));

    xcode = 7;
    NextHusbSeq();
    EXPECT_EQ(HusbSeq, 4);
}

TEST_F(MarriageListTest, AGapEndsThePlainListButNotTheListWithGaps)
{
    const std::vector<int32_t> m = HusbandMarriages({1, 2, 4});
    SelectPerson(7, "1");
    ListMarriages();
    EXPECT_EQ(Listed(4), (std::vector<int32_t>{m[0], m[1], 0, 0}));
    EXPECT_EQ(MarrRec.image(), BlankMarriageImage()) << "the buffer is blank after the missing sequence";
    EXPECT_EQ(xcode, 7);
    EXPECT_EQ(KeyText, "      7");

    ListMarriagesWithGaps();
    EXPECT_EQ(Listed(5), (std::vector<int32_t>{m[0], m[1], 0, m[2], 0}));

    NextHusbSeq();
    EXPECT_EQ(HusbSeq, 3) << "the lowest free sequence, not one above the highest";
}

TEST_F(MarriageListTest, TheListWithGapsStopsAtAMissingNinthSequence)
{
    const std::vector<int32_t> m = HusbandMarriages({1, 2, 3, 4, 5, 6, 7, 8, 10});
    SelectPerson(7, "M");
    ListMarriagesWithGaps();
    std::vector<int32_t> expected(m.begin(), m.begin() + 8);
    expected.push_back(0);
    expected.push_back(0);
    EXPECT_EQ(Listed(10), expected);
}

TEST_F(MarriageListTest, TheSexChoosesTheKeyAndOtherSexesHaveNoMarriages)
{
    const int32_t asHusband = AddMarriage(7, 1, 30, 1);
    const int32_t asWife = AddMarriage(31, 1, 7, 1);
    const struct {
        const char* sex;
        int32_t expected;
    } cases[] = {{"1", asHusband}, {"M", asHusband}, {"2", asWife}, {"F", asWife}, {"0", 0}, {" ", 0}, {"m", 0}};
    for (const auto& c : cases) {
        for (void (*list)() : {ListMarriages, ListMarriagesWithGaps}) {
            MarriageList[1] = "junk";
            SelectPerson(7, c.sex);
            list();
            EXPECT_EQ(FieldNumber(MarriageList[1]), c.expected) << "sex \"" << c.sex << "\"";
            EXPECT_EQ(MarrRec.image(), BlankMarriageImage());
        }
    }
}

TEST_F(MarriageListTest, TheEitherRoleMarkSearchesBothKeysInSequenceOrder)
{
    const int32_t first = AddMarriage(40, 1, 7, 1);  // wife in her first marriage
    const int32_t second = AddMarriage(7, 2, 41, 1); // husband in the second
    for (const char* sex : {"2", "1", "0"}) {
        SelectPerson(7, sex, "1");
        ListMarriages();
        EXPECT_EQ(Listed(3), (std::vector<int32_t>{first, second, 0})) << "sex " << sex;
    }
}

TEST_F(MarriageListTest, NextWifeSequenceFindsTheFirstGap)
{
    AddMarriage(50, 1, 8, 1);
    AddMarriage(51, 1, 8, 3);
    xcode = 8;
    NextWifeSeq();
    EXPECT_EQ(WifeSeq, 2);
    xcode = 9;
    NextWifeSeq();
    EXPECT_EQ(WifeSeq, 1) << "a person without marriages starts at 1";
}

TEST_F(MarriageListTest, NoPersonMeansNoSequenceAndNoRead)
{
    using Search = std::pair<void (*)(), int16_t*>;
    for (auto [next, result] : {Search{NextHusbSeq, &HusbSeq}, Search{NextWifeSeq, &WifeSeq}}) {
        *result = 5;
        BtrStatus = 99;
        xcode = 0;
        next();
        EXPECT_EQ(*result, 0);
        EXPECT_EQ(BtrStatus, 99);
    }
}

TEST_F(MarriageListTest, EveryOneOfNineHundredNinetyNineSequencesIsUsed)
{
    std::vector<int> sequences(999);
    for (int i = 0; i < 999; ++i)
        sequences[static_cast<std::size_t>(i)] = i + 1;
    const std::vector<int32_t> m = HusbandMarriages(sequences);

    xcode = 7;
    NextHusbSeq();
    EXPECT_EQ(HusbSeq, 1000);

    SelectPerson(7, "1");
    ListMarriages();
    EXPECT_EQ(FieldNumber(MarriageList[999]), m[998]);
    EXPECT_EQ(MarriageList[1000], Blank7);
    EXPECT_EQ(MarrRec.image(), BlankMarriageImage());
}

TEST_F(MarriageListTest, TheSecondDatabaseListLeavesTheMainBuffersAndXcode)
{
    const int32_t m1 = AddMarriage(60, 1, 61, 1);
    const int32_t m2 = AddMarriage(62, 1, 61, 2);
    db.openSecondSet();
    MarrRec.setImage(std::string(787, 'm'));
    ZPersonRec.clear();
    ZPersonRec.Sex() = "F";
    ZSelectedPerson = 61;
    xcode = 555;
    ZListMarriages();
    EXPECT_EQ(Listed(3), (std::vector<int32_t>{m1, m2, 0}));
    EXPECT_EQ(xcode, 555);
    EXPECT_EQ(MarrRec.image(), std::string(787, 'm'));
    MarriageRecord blank;
    blank.EndMark() = "*";
    EXPECT_EQ(ZMarrRec.image(), blank.image());
}

TEST_F(MarriageListTest, UpdateWritesTheCurrentMarriageBack)
{
    const int32_t m = AddMarriage(70, 1, 71, 1);
    xcode = m;
    ReadMarr();
    MarrRec.MarriageDate() = "04 May 1954";
    UpdateMarr();
    EXPECT_EQ(BtrStatus, B_OK);

    ClearMarr();
    xcode = m;
    ReadMarr();
    EXPECT_EQ(Trim(MarrRec.MarriageDate().view()), "04 May 1954");
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(MarriageListTest, AFailedUpdateIsShownUnlessQuietAndKeepsTheStoredMarriage)
{
    const int32_t first = AddMarriage(72, 1, 73, 1);
    const int32_t second = AddMarriage(72, 2, 74, 1);
    for (int16_t quiet : {0, 1}) {
        ui->messages.clear();
        QuietNotFound = quiet;
        xcode = second;
        ReadMarr();
        MarrRec.HusbandSequence() = "  1"; // the husband's first marriage is taken
        UpdateMarr();
        EXPECT_EQ(BtrStatus, B_DUPLICATE_KEY);
        EXPECT_EQ(ui->messages.size(), quiet ? 0u : 1u) << "QuietNotFound " << quiet;
        if (!quiet) {
            EXPECT_EQ(ErrorFile, 3);
        }
    }
    QuietNotFound = 0;
    PersonRec.clear();
    PersonRec.Sex() = "1";
    xcode = 72;
    ListMarriages();
    EXPECT_EQ(Listed(3), (std::vector<int32_t>{first, second, 0}));
}

TEST_F(MarriageListTest, InsertTakesTheNextNumberAlsoWhenTheInsertFails)
{
    nmarrmax = 40;
    EXPECT_EQ(AddMarriage(80, 1, 81, 1), 40);
    EXPECT_EQ(FieldNumber(MarrRec.RecordNumber().view()), 40);

    ClearMarr();
    MarrRec.Husband() = "     80";
    MarrRec.HusbandSequence() = "  1"; // taken
    EXPECT_FALSE(InsertMarr());
    EXPECT_EQ(BtrStatus, B_DUPLICATE_KEY);
    EXPECT_EQ(ui->messages.size(), 1u) << "the failed insert is reported";
    EXPECT_EQ(nmarrmax, 42) << "the number of a failed insert is not given back";
    EXPECT_EQ(AddMarriage(82, 1, 83, 1), 42);
}

TEST_F(MarriageListTest, NothingIsInsertedWhileTheNextNumberIsUnknown)
{
    nmarrmax = NextNumberUnknown;
    ClearMarr();
    MarrRec.Husband() = "     84";
    MarrRec.HusbandSequence() = "  1";
    EXPECT_FALSE(InsertMarr());
    EXPECT_EQ(ui->messages.size(), 1u);
    CountMarriages();
    EXPECT_EQ(xcode, 0);
}

TEST_F(MarriageListTest, TheChildListHoldsSeventyFiveChildrenInOrder)
{
    std::vector<int32_t> children;
    for (int32_t child = 1000; child < 1075; ++child)
        children.push_back(fx.person("Child").number(child).id());
    const int32_t large = fx.family(90, 91).sequences(1, 1).children(children).id();
    const int32_t small = fx.family(92, 93)
                              .sequences(1, 1)
                              .children({fx.person("Bo").number(2000).id(), fx.person("Eva").number(2001).id()})
                              .id();
    ChildList[76] = "unused";

    xcode = large;
    ReadMarr();
    CopyChildList();
    for (std::size_t i = 1; i <= 75; ++i)
        EXPECT_EQ(ChildList[i], RSet(std::to_string(999 + i), 7)) << "child " << i;

    xcode = small;
    ReadMarr();
    CopyChildList();
    EXPECT_EQ(FieldNumber(ChildList[2]), 2001);
    EXPECT_EQ(ChildList[3], Blank7) << "blank slots are copied as blanks";
    EXPECT_EQ(ChildList[75], Blank7);

    ClearChildList();
    for (std::size_t i = 1; i <= 75; ++i)
        EXPECT_EQ(ChildList[i], Blank7);
    EXPECT_EQ(ChildList[76], "unused") << "entry 76 is never touched";
}

} // namespace
} // namespace kw
