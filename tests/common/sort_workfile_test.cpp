#include "common/sort_workfile.h"

#include "common/collation_keys.h"
#include "support/temp_database.h"
#include "support/work_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace kw {
namespace {

namespace fs = std::filesystem;

// Records the progress calls and cancels at a chosen step.
class RecordingProgress : public SortProgress {
public:
    void counted(int64_t records) override { countedRecords = records; }
    bool advanced(int64_t done, int64_t maximum) override
    {
        steps.push_back(done);
        lastMaximum = maximum;
        return cancelAtStep == 0 || done < cancelAtStep;
    }
    int64_t countedRecords = -1;
    int64_t lastMaximum = 0;
    int64_t cancelAtStep = 0;
    std::vector<int64_t> steps;
};

class SortWorkFileTest : public ::testing::Test {
protected:
    SortWorkFileTest()
    {
        job.input = folder_.root() / "In1.DTA";
        job.output = folder_.root() / "In2.DTA";
    }

    std::vector<std::string> sorted(const std::vector<std::string>& records, SortProgress* progress = nullptr)
    {
        test::WriteWorkFile(job.input, records);
        const SortResult result = SortWorkFile(job, progress);
        EXPECT_EQ(result.outcome, SortOutcome::Sorted) << result.errorText;
        return test::WorkFileRecords(job.output, job.recordLength);
    }

    void putStaleOutput() { test::WriteWorkFile(job.output, {"stale output of an earlier run"}); }

    test::TempDataFolder folder_;
    WorkFileSort job;
};

TEST_F(SortWorkFileTest, OrdersByUnsignedBytesWithEqualKeysInFileOrder)
{
    job.recordLength = 6;
    // Keys in columns 1-3; columns 4-6 tell the records apart.
    const std::vector<std::string> in = {"\xC5SE 01", "ZED 02", "ABC 03", "abc 04", "ABC 05", "A C 06"};
    job.keyColumns = {{1, 3}};
    EXPECT_EQ(sorted(in), (std::vector<std::string>{"A C 06", "ABC 03", "ABC 05", "ZED 02", "abc 04",
                                                       "\xC5SE 01"}));
}

TEST_F(SortWorkFileTest, KeyRulesAndColumnOrder)
{
    struct Case {
        KeyRule rule;
        std::vector<KeyColumns> columns;
        bool descending;
        std::vector<std::string> expected;
    };
    const std::vector<std::string> in = {"smith 2", "SMITH 1", "Jones 1", "jones 2", "\xE6re   1"};
    const std::vector<Case> cases = {
        // Case kept: capitals before small letters, whole record.
        {KeyRule::AsStored, {}, false, {"Jones 1", "SMITH 1", "jones 2", "smith 2", "\xE6re   1"}},
        // Upper case: letters that differ only in case tie and keep their file order.
        {KeyRule::UpperCase, {{1, 5}}, false, {"Jones 1", "jones 2", "smith 2", "SMITH 1", "\xE6re   1"}},
        // The count column first, then the name.
        {KeyRule::UpperCase, {{7, 1}, {1, 5}}, false, {"Jones 1", "SMITH 1", "\xE6re   1", "jones 2", "smith 2"}},
        // Descending: the whole order reversed, ties in reverse file order.
        {KeyRule::UpperCase, {{1, 5}}, true, {"\xE6re   1", "SMITH 1", "smith 2", "jones 2", "Jones 1"}},
    };
    job.recordLength = 7;
    for (const Case& c : cases) {
        job.rule = c.rule;
        job.keyColumns = c.columns;
        job.descending = c.descending;
        EXPECT_EQ(sorted(in), c.expected) << static_cast<int>(c.rule) << " descending " << c.descending;
    }
}

TEST_F(SortWorkFileTest, OutputRecordsAreTheInputRecordsAsStored)
{
    job.recordLength = 8;
    job.rule = KeyRule::Czech;
    const std::vector<std::string> in = {"chalupa\n", "Hudec  \n", "CHALUPA\n", "ivan   \n"};
    EXPECT_EQ(sorted(in), (std::vector<std::string>{"Hudec  \n", "chalupa\n", "CHALUPA\n", "ivan   \n"}));
}

TEST_F(SortWorkFileTest, LargeFileMatchesAStableSortOfTheKeys)
{
    // Enough records for every stage of the sort, few letters so that many keys are equal.
    job.recordLength = 16;
    std::mt19937 random(7);
    const std::string letters = "acH";
    std::vector<std::string> in;
    for (int i = 0; i < 30011; ++i) {
        std::string r(16, ' ');
        for (int c = 0; c < 11; ++c)
            r[c] = letters[random() % letters.size()];
        const std::string number = std::to_string(i);
        r.replace(16 - number.size(), number.size(), number);
        in.push_back(r);
    }
    struct Case {
        KeyRule rule;
        std::vector<KeyColumns> columns;
    };
    const std::vector<Case> cases = {
        {KeyRule::UpperCase, {{5, 3}, {1, 2}}},
        // Runs long enough to be read eight bytes at a time, and a run that overlaps another.
        {KeyRule::AsStored, {{2, 10}, {1, 1}, {3, 6}}},
        {KeyRule::Czech, {{1, 11}}},
    };
    for (const Case& c : cases) {
        job.rule = c.rule;
        job.keyColumns = c.columns;
        // Expected: the records stably sorted by their keys, built one by one.
        std::vector<std::pair<std::string, std::string>> keyed;
        for (const std::string& r : in) {
            std::string key;
            for (const KeyColumns& run : c.columns)
                key += r.substr(run.first - 1, run.count);
            keyed.emplace_back(CollationKey(c.rule, key), r);
        }
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<std::string> expected;
        for (const auto& [key, r] : keyed)
            expected.push_back(r);

        RecordingProgress progress;
        EXPECT_EQ(sorted(in, &progress), expected) << static_cast<int>(c.rule);
        EXPECT_EQ(progress.countedRecords, 30011);
        ASSERT_FALSE(progress.steps.empty());
        EXPECT_TRUE(std::is_sorted(progress.steps.begin(), progress.steps.end()));
        EXPECT_EQ(progress.steps.back(), progress.lastMaximum);
    }
}

TEST_F(SortWorkFileTest, RecordCountIsTheLengthDividedByTheRecordLengthRoundedDown)
{
    job.recordLength = 4;
    // Two and three quarter records: the broken tail is not a record.
    test::WriteWorkFile(job.input, {"BBB2AAA1CCC"});
    EXPECT_EQ(WorkFileRecordCount(job.input, 4), 2);
    const SortResult result = SortWorkFile(job);
    EXPECT_EQ(result.outcome, SortOutcome::Sorted);
    EXPECT_EQ(result.records, 2);
    EXPECT_EQ(test::ReadWorkFile(job.output), "AAA1BBB2");
    EXPECT_EQ(WorkFileRecordCount(folder_.root() / "none.DTA", 4), 0);
}

TEST_F(SortWorkFileTest, EmptyOrMissingInputGivesAnEmptyOutputInPlaceOfAnOlderOne)
{
    job.recordLength = 14;
    for (const std::string& input : {std::string(), std::string("13 bytes only")}) {
        test::WriteWorkFile(job.input, {input});
        putStaleOutput();
        const SortResult result = SortWorkFile(job);
        EXPECT_EQ(result.outcome, SortOutcome::Empty);
        EXPECT_TRUE(result.succeeded());
        EXPECT_TRUE(fs::exists(job.output));
        EXPECT_EQ(fs::file_size(job.output), 0u);
    }
    fs::remove(job.input);
    putStaleOutput();
    EXPECT_EQ(SortWorkFile(job).outcome, SortOutcome::Empty);
    EXPECT_EQ(fs::file_size(job.output), 0u);
}

TEST_F(SortWorkFileTest, RefusedCancelledAndFailedSortsLeaveNoOutput)
{
    job.recordLength = 2;
    const std::string records = "b2a1c3d4";

    test::WriteWorkFile(job.input, {records});
    job.recordLimit = 3;
    putStaleOutput();
    SortResult result = SortWorkFile(job);
    EXPECT_EQ(result.outcome, SortOutcome::TooLarge);
    EXPECT_EQ(result.records, 4);
    EXPECT_FALSE(result.succeeded());
    EXPECT_FALSE(fs::exists(job.output));

    job.recordLimit = 4;
    EXPECT_EQ(SortWorkFile(job).outcome, SortOutcome::Sorted);

    for (int64_t cancelAt : {1, 2}) {
        putStaleOutput();
        RecordingProgress progress;
        progress.cancelAtStep = cancelAt;
        result = SortWorkFile(job, &progress);
        EXPECT_EQ(result.outcome, SortOutcome::Cancelled) << cancelAt;
        EXPECT_FALSE(fs::exists(job.output)) << cancelAt;
    }

    // The output cannot be written: its temporary name is taken by a folder.
    putStaleOutput();
    fs::create_directory(folder_.root() / "In2.DTA.sorting");
    result = SortWorkFile(job);
    EXPECT_EQ(result.outcome, SortOutcome::Failed);
    EXPECT_EQ(result.errorNumber, 75);
    EXPECT_FALSE(result.errorText.empty());
    EXPECT_FALSE(fs::exists(job.output));
    EXPECT_EQ(test::ReadWorkFile(job.input), records);
}

TEST_F(SortWorkFileTest, KeyColumnsOutsideTheRecordAreAProgrammingError)
{
    job.recordLength = 10;
    job.keyColumns = {{5, 7}};
    EXPECT_THROW(SortWorkFile(job), std::invalid_argument);
    job.recordLength = 0;
    job.keyColumns = {};
    EXPECT_THROW(SortWorkFile(job), std::invalid_argument);
}

} // namespace
} // namespace kw
