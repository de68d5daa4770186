#include "gedcom/gedcom_import_id_map.h"

#include "gedcom/gedcom_import_run.h"
#include "gedcom/gedcom_import_tags.h"
#include "gedcom/gedcom_line.h"
#include "common/globals.h"
#include "record/next_numbers.h"
#include "support/temp_database.h"

#include <gtest/gtest.h>

#include <fstream>

namespace kw {
namespace {

class IdMapTest : public ::testing::Test {
protected:
    IdMapTest()
    {
        NCODEMAX = 10;
        nmarrmax = 50;
        KeepGedcomNumbers = 0;
    }
    ~IdMapTest() override { KeepGedcomNumbers = 0; }
    GedcomIdMap ids;
};

TEST_F(IdMapTest, FirstSightGivesTheNumberEveryLaterSightTheSame)
{
    EXPECT_EQ(ids.LookUpFamilyId("F7"), 50); // first seen in a FAMC line
    EXPECT_EQ(ids.LookUpPersonId("I1"), 10);
    EXPECT_EQ(ids.LookUpFamilyId("F7"), 50); // then at a FAMS line and its own head
    EXPECT_TRUE(ids.ClaimFamilyHead("F7"));
    EXPECT_EQ(ids.LookUpPersonId("I1"), 10);
    EXPECT_EQ(NCODEMAX, 11);
    EXPECT_EQ(nmarrmax, 51);
}

TEST_F(IdMapTest, IdsAreKeptWhole)
{
    const std::string longId(40, 'A');
    EXPECT_NE(ids.LookUpPersonId(longId + "1"), ids.LookUpPersonId(longId + "2"));
    EXPECT_NE(ids.LookUpPersonId("I1234567890123456789012"), ids.LookUpPersonId("I1234567890123456789013"));
}

TEST_F(IdMapTest, KindLetterKeepsBareIdsOfPersonsAndFamiliesApart)
{
    EXPECT_NE(ids.LookUpPersonId("12"), ids.LookUpFamilyId("12"));
    // An id that starts with the other kind's letter keeps its own name.
    EXPECT_EQ(ids.LookUpPersonId("F3"), 11);
}

TEST_F(IdMapTest, SecondHeadWithTheSameIdIsADuplicate)
{
    EXPECT_TRUE(ids.ClaimPersonHead("I1"));
    EXPECT_FALSE(ids.ClaimPersonHead("I1"));
    EXPECT_TRUE(ids.ClaimPersonHead("I2"));
}

TEST_F(IdMapTest, KeptNumbersComeFromTheIds)
{
    KeepGedcomNumbers = 1;
    struct Case {
        const char* id;
        int32_t number;
    };
    for (const Case& c : {Case{"I123", 123}, Case{"123", 123}, Case{"P45x", 45}, Case{"INDI", 0}, Case{"X", 0}}) {
        GedcomIdMap map;
        EXPECT_EQ(map.LookUpPersonId(c.id), c.number) << c.id;
    }
    EXPECT_EQ(NCODEMAX, 10);
}

TEST_F(IdMapTest, MarriageOrderFollowsTheSpouseSex)
{
    ids.SetMarriageOrder("F1", '1', 2);
    ids.SetMarriageOrder("F1", '2', 1);
    ids.SetMarriageOrder("F2", '0', 3);
    EXPECT_EQ(ids.MarriageOrderOf("F1").husband, 2);
    EXPECT_EQ(ids.MarriageOrderOf("F1").wife, 1);
    EXPECT_EQ(ids.MarriageOrderOf("F2").husband, 0);
    EXPECT_EQ(ids.MarriageOrderOf("F2").wife, 0);
}

TEST_F(IdMapTest, EventIdsKeepTheFirstRecord)
{
    ids.StoreEventId("E1", 'E', 501);
    ids.StoreEventId("E1", 'O', 9);
    ASSERT_TRUE(ids.FindEventId("E1"));
    EXPECT_EQ(ids.FindEventId("E1")->kind, 'E');
    EXPECT_EQ(ids.FindEventId("E1")->number, 501);
    EXPECT_FALSE(ids.FindEventId("E2"));
}

struct LineCase {
    std::string raw;
    int level;
    std::string xref, tag, value, pointer;
};

class LineParseTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineParseTest, SplitsLevelIdTagAndValue)
{
    const LineCase& c = GetParam();
    const GedcomLine line = ParseGedcomLine(c.raw, 7);
    EXPECT_EQ(line.level, c.level) << c.raw;
    EXPECT_EQ(line.xref, c.xref) << c.raw;
    EXPECT_EQ(line.tag, c.tag) << c.raw;
    EXPECT_EQ(line.value, c.value) << c.raw;
    EXPECT_EQ(line.pointer(), c.pointer) << c.raw;
    EXPECT_EQ(line.number, 7);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LineParseTest,
    ::testing::Values(LineCase{"0 @I1@ INDI", 0, "I1", "INDI", "", ""},
                      LineCase{"0 @I1@INDI", 0, "I1", "INDI", "", ""},
                      LineCase{"   1 NAME John /Smith/ ", 1, "", "NAME", "John /Smith/ ", ""},
                      LineCase{"1 FAMS @F2@", 1, "", "FAMS", "@F2@", "F2"},
                      LineCase{"1FAMS @F2@", 1, "", "FAMS", "@F2@", "F2"},
                      LineCase{"12 CONT", 12, "", "CONT", "", ""},
                      LineCase{"2 NOTE @N1", 2, "", "NOTE", "@N1", ""},
                      LineCase{"0 @broken INDI", 0, "", "@broken", "INDI", ""},
                      LineCase{"NAME only", -1, "", "NAME", "only", ""},
                      LineCase{"", -1, "", "", "", ""},
                      LineCase{"1", 1, "", "", "", ""}));

TEST(TagTableTest, LookupTakesTheFirstEqualSlotOfItsRange)
{
    LoadGedcomTags();
    struct Case {
        const char* line;
        GedcomTagRange range;
        int slot;
    };
    for (const Case& c : {Case{"1 CHR", PersonEventTags, 9}, Case{"1 CHR Y", PersonEventTags, 9},
                          Case{"1 MARR", FamilyEventTags, 701}, Case{"1 RESI", PersonEventTags, 215},
                          Case{"1 RESI", FamilyEventTags, 805}, Case{"1 EVEN", FamilyEventTags, 810},
                          Case{"1 NCHI 0", PersonFactTags, 580}, Case{"1 NCHI 0", FamilyFactTags, 940},
                          Case{"1 _FNRL", PersonEventTags, 155}, Case{"1 birt", PersonEventTags, 0}}) {
        EXPECT_EQ(FindEventTag(c.range, TagAfterLevel(c.line, 4), TagAfterLevel(c.line, 5)), c.slot) << c.line;
    }
    EXPECT_EQ(FindNameTag("NICK"), 5);
    EXPECT_EQ(FindNameTag("_RUFN"), 0);
    EXPECT_EQ(GedNameTag[35], "_RUFNAME");
}

TEST(TagTableTest, AliasMarkerFileInEitherFolderMakesAliasNamesAlia)
{
    test::TempDataFolder folder;
    LoadGedcomTags();
    EXPECT_EQ(GedNameTag[1], "_AKAN");
    std::ofstream(std::filesystem::path(WorkPath) / "kwalia.txt") << "";
    LoadGedcomTags();
    EXPECT_EQ(GedNameTag[1], "ALIA");
}

} // namespace
} // namespace kw
