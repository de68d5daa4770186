#include "domain/witness_links.h"

#include "common/globals.h"
#include "platform/btrieve.h"
#include "record/access_state.h"
#include "record/next_numbers.h"
#include "support/qt_app.h"
#include "support/scripted_ui.h"
#include "support/temp_database.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace kw {
namespace {

namespace fs = std::filesystem;

class WitnessLinks : public ::testing::Test {
protected:
    WitnessLinks()
    {
        test::EnsureApp();
        ReportKind.clear();
        StopFlag = 0;
        nOTHERmax = 1;
    }
    ~WitnessLinks() override
    {
        ReportKind.clear();
        StopFlag = 0;
        SignalCode = 0;
        WitnessLinkGauge = {};
    }

    // An other record of the owner kind whose text names a person.
    void addOther(int32_t number, const std::string& ownerKind, const std::string& text)
    {
        OtherRec.clear();
        OtherRec.RecordNumber().setRight(std::to_string(number));
        OtherRec.OwnerKind() = ownerKind;
        OtherRec.OwnerNumber().setRight(std::to_string(number));
        OtherRec.RecordType() = "W";
        OtherRec.Sequence() = "  1";
        OtherRec.Text() = text;
        OtherRec.EndMark() = "*";
        ASSERT_EQ(db.insert(DbFile::Other), B_OK);
        nOTHERmax = std::max(nOTHERmax, number + 1);
    }

    static std::string contents(const std::string& name)
    {
        std::ifstream in(fs::path(WorkPath) / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    test::ScopedScriptedUi ui;
    test::TempDatabase db;
};

TEST_F(WitnessLinks, LinksAreSortedByPersonThenByRecord)
{
    addOther(67, "3", "12");
    addOther(100, "0", "12");          // a fact, not a witness
    addOther(200, "4", "   3");        // the witness of a fact
    addOther(345, "4", "12");
    addOther(346, "3", "not a number");
    addOther(347, "3", "0");
    EXPECT_TRUE(SortWitnessLinks());
    EXPECT_EQ(contents("Word1.DTA"), "     12     67"
                                     "      3    200"
                                     "     12    345");
    EXPECT_EQ(contents("Word2.DTA"), "      3    200"
                                     "     12     67"
                                     "     12    345");
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(WitnessLinks, ADatabaseWithoutWitnessesGivesEmptyFiles)
{
    addOther(5, "0", "12");
    EXPECT_TRUE(SortWitnessLinks());
    EXPECT_EQ(fs::file_size(fs::path(WorkPath) / "Word1.DTA"), 0U);
    EXPECT_EQ(fs::file_size(fs::path(WorkPath) / "Word2.DTA"), 0U);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(WitnessLinks, ACancelLeavesNoSortedFileOfAnEarlierRun)
{
    addOther(67, "3", "12");
    ASSERT_TRUE(SortWitnessLinks());
    ASSERT_TRUE(fs::exists(fs::path(WorkPath) / "Word2.DTA"));
    StopFlag = 999;
    EXPECT_FALSE(SortWitnessLinks());
    EXPECT_FALSE(fs::exists(fs::path(WorkPath) / "Word2.DTA"));
}

// What the person list's gauge was told.
struct GaugeRecord {
    int32_t maximum = 0;
    std::vector<int32_t> values;
    int finished = 0;
};

TEST_F(WitnessLinks, ThePersonListsGaugeMovesEveryElevenRecords)
{
    GaugeRecord seen;
    WitnessLinkGauge.start = [&](int32_t maximum) { seen.maximum = maximum; };
    WitnessLinkGauge.advance = [&](int32_t value) { seen.values.push_back(value); };
    WitnessLinkGauge.finish = [&] { ++seen.finished; };
    ReportKind = "U";
    nOTHERmax = 25;
    EXPECT_TRUE(SortWitnessLinks());
    EXPECT_EQ(seen.maximum, 26);
    EXPECT_EQ(seen.values, (std::vector<int32_t>{11, 22, 26}));
    EXPECT_EQ(seen.finished, 1);
    EXPECT_EQ(SignalCode, 7);
}

TEST_F(WitnessLinks, ALargeFileMovesTheGaugeInHundreds)
{
    GaugeRecord seen;
    WitnessLinkGauge.start = [&](int32_t maximum) { seen.maximum = maximum; };
    WitnessLinkGauge.advance = [&](int32_t value) { seen.values.push_back(value); };
    ReportKind = "U";
    nOTHERmax = 40'001;
    EXPECT_TRUE(SortWitnessLinks());
    EXPECT_EQ(seen.maximum, 401);
    ASSERT_EQ(seen.values.size(), 40'001U / 101 + 1);
    EXPECT_EQ(seen.values[0], 1);    // record 101
    EXPECT_EQ(seen.values[1], 2);    // record 202
    EXPECT_EQ(seen.values.back(), 401);
}

TEST_F(WitnessLinks, OtherWindowsHaveNoGauge)
{
    GaugeRecord seen;
    WitnessLinkGauge.start = [&](int32_t maximum) { seen.maximum = maximum; };
    ReportKind = "X";
    nOTHERmax = 25;
    EXPECT_TRUE(SortWitnessLinks());
    EXPECT_EQ(seen.maximum, 0);
    EXPECT_EQ(SignalCode, 0);
}

} // namespace
} // namespace kw
