#include "domain/sort_jobs.h"

#include "common/globals.h"
#include "common/messages.h"
#include "common/options.h"
#include "platform/runtime.h"
#include "support/fixture_builder.h"
#include "support/scripted_ui.h"
#include "support/temp_database.h"
#include "support/work_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace kw {
namespace {

namespace fs = std::filesystem;
using Records = std::vector<std::string>;

// The job texts, the language and the job globals as a job leaves them are
// put back after each test; jobs run without the window.
class SortJobsTest : public ::testing::Test {
protected:
    SortJobsTest() : savedMessages_(MSG), savedLanguage_(LanguageFile)
    {
        MSG[18] = "is empty.";
        MSG[206] = "Too many records for this sort.";
        MSG[207] = "Use the external sort program:";
        MSG[208] = "change the sort method from 9 to 0.";
        LanguageFile = "English.kww";
        SortWindowOpener = nullptr;
    }
    ~SortJobsTest() override
    {
        MSG = savedMessages_;
        LanguageFile = savedLanguage_;
        XSorting = 0;
        StopFlag = 0;
    }

    fs::path work(const std::string& name) const { return fs::path(WorkPath) / name; }

    test::ScopedScriptedUi ui;
    test::TempDataFolder folder;
    std::vector<std::string> savedMessages_;
    std::string savedLanguage_;
};

TEST_F(SortJobsTest, EachJobSortsItsOwnFilePair)
{
    struct Case {
        int16_t job;
        const char* input;
        const char* output;
        std::size_t recordLength;
        int64_t limit;
    };
    const Case cases[] = {
        {1, "Alpha1.DTA", "Alpha2.DTA", 126, 250000},   {2, "KWINDEX1.DTA", "KWINDEX2.DTA", 74, 250000},
        {3, "Birth1.DTA", "Birth2.DTA", 126, 250000},   {4, "KWLAST1.DTA", "KWLAST2.DTA", 80, 250000},
        {5, "KWLAST1.DTA", "KWLAST2.DTA", 80, 250000},  {6, "KWLEVNT1.DTA", "KWLEVNT2.DTA", 40, 250000},
        {7, "Witness1.DTA", "Witness2.DTA", 126, 250000}, {8, "Word1.DTA", "Word2.DTA", 14, 250000},
        {9, "Time1.DTA", "Time2.DTA", 200, 250000},     {10, "relate1.DTA", "Relate2.DTA", 200, 400000},
        {11, "relate4.DTA", "relate5.dta", 200, 400000},
    };
    for (const Case& c : cases) {
        // Two records that differ only in case, then one that sorts first.
        std::string first(c.recordLength, 'b'), second(c.recordLength, 'B'), third(c.recordLength, 'A');
        first.back() = '1';
        second.back() = '2';
        test::WriteWorkFile(work(c.input), {first, second, third});
        const SortResult result = RunSortJob(c.job);
        EXPECT_EQ(result.outcome, SortOutcome::Sorted) << c.job;
        EXPECT_EQ(XSorting, 0);
        EXPECT_EQ(TotalLines, 3);
        const std::vector<std::string> sorted = test::WorkFileRecords(work(c.output), c.recordLength);
        ASSERT_EQ(sorted.size(), 3u) << c.job;
        const WorkFileSort spec = SortJobSpec(c.job);
        EXPECT_EQ(spec.recordLimit, c.limit) << c.job;
        if (c.job == 5) {
            // Most used first: the whole order reversed, equal keys too.
            EXPECT_EQ(sorted, (std::vector<std::string>{second, first, third}));
        } else if (c.job == 11) {
            // Case kept: capitals first.
            EXPECT_EQ(sorted, (std::vector<std::string>{third, second, first}));
        } else {
            EXPECT_EQ(sorted, (std::vector<std::string>{third, first, second})) << c.job;
        }
    }
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_THROW(RunSortJob(12), std::out_of_range);
    EXPECT_THROW(RunSortJob(0), std::out_of_range);
    EXPECT_EQ(XSorting, 0);
}

TEST_F(SortJobsTest, SurnameListByNameAndByCounts)
{
    // 50 columns of surname, then the counts.
    const auto line = [](const std::string& surname, const std::string& counts) {
        return Fixed(surname, 50) + Fixed(counts, 30);
    };
    const std::vector<std::string> lines = {line("Olsen", "     3"), line("Berg", "    12"), line("Aune", "     3"),
                                            line("Dahl", "     1")};
    test::WriteWorkFile(work("KWLAST1.DTA"), lines);
    RunSortJob(4);
    EXPECT_EQ(test::WorkFileRecords(work("KWLAST2.DTA"), 80), (Records{lines[2], lines[1], lines[3], lines[0]}));
    RunSortJob(5);
    // Equal counts: the name later in the alphabet first.
    EXPECT_EQ(test::WorkFileRecords(work("KWLAST2.DTA"), 80), (Records{lines[1], lines[0], lines[2], lines[3]}));
}

TEST_F(SortJobsTest, LanguageCollationOfTheNameLists)
{
    const std::vector<std::string> names = {Fixed("\xC5SEN", 126), Fixed("\xD8RN", 126), Fixed("\xC6RE", 126),
                                            Fixed("ZAKARIASSEN", 126)};
    test::WriteWorkFile(work("Alpha1.DTA"), names);
    LanguageFile = "NORWAY.KWW";
    RunSortJob(1);
    EXPECT_EQ(test::WorkFileRecords(work("Alpha2.DTA"), 126), (Records{names[3], names[2], names[1], names[0]}));
    // Birthday lists are never collated by language.
    test::WriteWorkFile(work("Birth1.DTA"), names);
    RunSortJob(3);
    EXPECT_EQ(test::WorkFileRecords(work("Birth2.DTA"), 126), (Records{names[3], names[0], names[2], names[1]}));
}

TEST_F(SortJobsTest, WitnessLinksByPersonThenRecord)
{
    test::WriteWorkFile(work("Word1.DTA"), {"     12    345", "     12     67", "      9    400"});
    EXPECT_TRUE(RunSortJob(8).succeeded());
    EXPECT_EQ(test::ReadWorkFile(work("Word2.DTA")), "      9    400     12     67     12    345");
}

TEST_F(SortJobsTest, EmptyFiles)
{
    test::WriteWorkFile(work("Alpha1.DTA"), {});
    test::WriteWorkFile(work("Alpha2.DTA"), {Fixed("old", 126)});
    EXPECT_EQ(RunSortJob(1).outcome, SortOutcome::Empty);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "Alpha1.DTA\ris empty.");
    EXPECT_EQ(fs::file_size(work("Alpha2.DTA")), 0u);

    // No witness links is an ordinary result: an empty list and no message.
    test::WriteWorkFile(work("Word1.DTA"), {});
    EXPECT_EQ(RunSortJob(8).outcome, SortOutcome::Empty);
    EXPECT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(fs::exists(work("Word2.DTA")));
    EXPECT_EQ(XSorting, 0);
}

TEST_F(SortJobsTest, FilesTooLargeForTheJobAreRefused)
{
    struct Case {
        int16_t job;
        const char* input;
        const char* output;
        std::size_t recordLength;
        int64_t records;
        std::string message;
    };
    const std::string refusal =
        "Too many records for this sort. Use the external sort program: change the sort method from 9 to 0.";
    const std::vector<Case> cases = {
        {1, "Alpha1.DTA", "Alpha2.DTA", 126, 250001, " 250001\r" + refusal},
        {2, "KWINDEX1.DTA", "KWINDEX2.DTA", 74, 250001, refusal},
        {6, "KWLEVNT1.DTA", "KWLEVNT2.DTA", 40, 250001, refusal},
        {10, "relate1.DTA", "Relate2.DTA", 200, 400001, " 400001\r" + refusal},
    };
    for (const Case& c : cases) {
        // A file of that length without writing its bytes.
        test::WriteWorkFile(work(c.input), {});
        fs::resize_file(work(c.input), c.recordLength * c.records);
        test::WriteWorkFile(work(c.output), {"stale"});
        ui->messages.clear();
        const SortResult result = RunSortJob(c.job);
        EXPECT_EQ(result.outcome, SortOutcome::TooLarge) << c.job;
        ASSERT_EQ(ui->messages.size(), 1u) << c.job;
        EXPECT_EQ(ui->messages[0].text, c.message) << c.job;
        EXPECT_FALSE(fs::exists(work(c.output))) << c.job;
        EXPECT_EQ(XSorting, 0);
        fs::remove(work(c.input));
    }
}

TEST_F(SortJobsTest, FailuresAreReportedByTheJobsThatReportThem)
{
    // The output cannot be written: its temporary name is taken by a folder.
    test::WriteWorkFile(work("Alpha1.DTA"), {Fixed("B", 126), Fixed("A", 126)});
    fs::create_directory(work("Alpha2.DTA.sorting"));
    EXPECT_EQ(RunSortJob(1).outcome, SortOutcome::Failed);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text.rfind("Error in ShellSortAlpha.  Error number  75 ", 0), 0u)
        << ui->messages[0].text;
    EXPECT_EQ(SortJobResult.outcome, SortOutcome::Failed);

    // The witness list only beeps.
    test::WriteWorkFile(work("Witness1.DTA"), {Fixed("B", 126), Fixed("A", 126)});
    fs::create_directory(work("Witness2.DTA.sorting"));
    EXPECT_EQ(RunSortJob(7).outcome, SortOutcome::Failed);
    EXPECT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->beeps, 1);
    EXPECT_EQ(XSorting, 0);
}

// Job 11 also writes the printable list KWRelate.txt from the sorted records.
class RelativesListTest : public test::FixtureDatabaseTest {
protected:
    RelativesListTest() : savedSettings_(RelativesSettings), savedMark_(NumberMark), savedKeep_(WifeKeepsMaidenName)
    {
        NumberMark = '#';
        WifeKeepsMaidenName = 0;
        SortWindowOpener = nullptr;
    }
    ~RelativesListTest() override
    {
        RelativesSettings = savedSettings_;
        NumberMark = savedMark_;
        WifeKeepsMaidenName = savedKeep_;
    }

    // A relatives record: the person's number in columns 1 to 10, the sort
    // text from column 12, the printed columns from 23 on.
    static std::string Record(const std::string& number, const std::string& sortText, const std::string& printed)
    {
        return Fixed(RSet(number, 10) + " " + Fixed(sortText, 11) + printed, 200);
    }

    fs::path work(const std::string& name) const { return fs::path(WorkPath) / name; }

    RelativesListSettings savedSettings_;
    int16_t savedMark_;
    int16_t savedKeep_;
};

TEST_F(RelativesListTest, LinesOfNamesAsTheReportAsks)
{
    const int32_t mary = fx.person("Mary [Smith]").female().id();
    fx.family(fx.person("John [Jones]").male().id(), mary).id();
    const int32_t peter = fx.person("Peter [Brown]").male().altName("Pete Brown", 1).id();
    const std::string maryLine = Record(std::to_string(mary), "B", "wife");
    const std::string peterLine = Record(std::to_string(peter), "A", "husband");
    const std::string blankLine = Record("", "C", "nobody");
    test::WriteWorkFile(work("relate4.DTA"), {maryLine, peterLine, blankLine});

    struct Case {
        RelativesListSettings settings;
        std::vector<std::string> names; // Peter, Mary, the blank number
    };
    const std::vector<Case> cases = {
        {{"N", "N", "N", "N"}, {"Peter Brown", "Mary Smith", " "}},
        {{"Y", "N", "N", "Y"}, {"Peter Brown #" + std::to_string(peter), "Mary Smith (Jones) #" + std::to_string(mary),
                                " #0"}},
        // The alternate name for all but the women given their married names.
        {{"Y", "Y", "N", "N"}, {"Pete Brown", "Mary Smith (Jones)", " "}},
        {{"N", "Y", "N", "N"}, {"Pete Brown", "Mary Smith", " "}},
        {{"N", "N", "Y", "N"}, {"Brown, Peter", "Smith, Mary", " "}},
    };
    for (const Case& c : cases) {
        RelativesSettings = c.settings;
        const SortResult result = RunSortJob(11);
        ASSERT_EQ(result.outcome, SortOutcome::Sorted) << result.errorText;
        EXPECT_EQ(test::ReadWorkFile(work("relate5.dta")), peterLine + maryLine + blankLine);
        const std::string list = test::ReadWorkFile(work("KWRelate.txt"));
        ASSERT_EQ(list.size(), 3 * RelativesLineLength);
        const std::vector<std::string> printed = {peterLine, maryLine, blankLine};
        for (std::size_t i = 0; i < 3; ++i) {
            const std::string line = list.substr(i * RelativesLineLength, RelativesLineLength);
            EXPECT_EQ(RTrim(line.substr(0, 60)), RTrim(c.names[i])) << i;
            EXPECT_EQ(line.substr(60), printed[i].substr(22)) << i;
        }
    }
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(RelativesListTest, AListOfAnEarlierRunDoesNotOutliveAFailedSort)
{
    test::WriteWorkFile(work("KWRelate.txt"), {"an old list"});
    test::WriteWorkFile(work("relate4.DTA"), {Record("1", "A", "x")});
    fs::create_directory(work("relate5.dta.sorting"));
    EXPECT_EQ(RunSortJob(11).outcome, SortOutcome::Failed);
    EXPECT_FALSE(fs::exists(work("KWRelate.txt")));
    EXPECT_FALSE(fs::exists(work("relate5.dta")));

    // An empty file gives an empty list.
    fs::remove(work("relate5.dta.sorting"));
    test::WriteWorkFile(work("relate4.DTA"), {});
    EXPECT_EQ(RunSortJob(11).outcome, SortOutcome::Empty);
    EXPECT_TRUE(fs::exists(work("KWRelate.txt")));
    EXPECT_EQ(fs::file_size(work("KWRelate.txt")), 0u);
}

} // namespace
} // namespace kw
