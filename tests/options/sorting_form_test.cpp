#include "options/sorting_form.h"

#include "common/error_trap.h"
#include "common/globals.h"
#include "common/messages.h"
#include "domain/sort_jobs.h"
#include "platform/codepage.h"
#include "platform/geometry.h"
#include "platform/runtime.h"
#include "platform/window_registry.h"
#include "support/qt_app.h"
#include "support/scripted_ui.h"
#include "support/temp_database.h"
#include "support/work_files.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace kw {
namespace {

namespace fs = std::filesystem;

Sorting* LoadedSorting()
{
    return static_cast<Sorting*>(windows().find("Sorting"));
}

// The window is installed as the way jobs are shown; a test can look into it
// while its job runs through a probe that runs at the job's first progress step.
class SortingFormTest : public ::testing::Test {
protected:
    SortingFormTest() : savedMessages_(MSG), savedWords_(ShortWords)
    {
        test::EnsureApp();
        MSG[204] = "Sorting";
        MSG[205] = "Sorting file  Please wait";
        ShortWords[82] = "Cancel";
        InstallSortingWindow();
    }
    ~SortingFormTest() override
    {
        windows().unload("Sorting");
        SortWindowOpener = nullptr;
        MSG = savedMessages_;
        ShortWords = savedWords_;
        XSorting = 0;
        StopFlag = 0;
    }

    // Shows the window as RunSortJob does, then queues the probe behind the job's start.
    void probeDuringJob(std::function<void(Sorting&)> probe)
    {
        SortWindowOpener = [probe] {
            ShowSorting();
            QTimer::singleShot(0, [probe] {
                if (Sorting* window = LoadedSorting())
                    probe(*window);
            });
        };
    }

    fs::path work(const std::string& name) const { return fs::path(WorkPath) / name; }

    test::ScopedScriptedUi ui;
    test::TempDataFolder folder;
    std::vector<std::string> savedMessages_;
    std::vector<std::string> savedWords_;
};

constexpr const char* WitnessLinks = "     12    345     12     67";

TEST_F(SortingFormTest, LoadSetsTheTextsAndPlace)
{
    auto* window = new Sorting;
    EXPECT_TRUE(windows().isLoaded("Sorting"));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(fromQt(window->windowTitle()), "Sorting");
    EXPECT_EQ(fromQt(window->Label1->text()), "Sorting file  Please wait");
    EXPECT_EQ(fromQt(window->Command1->text()), "Cancel");
    EXPECT_EQ(TwipsLeft(window), 1000);
    EXPECT_EQ(TwipsTop(window), 1000);
    EXPECT_EQ(TwipsWidth(window->ProgressBar1), 3855);
    EXPECT_EQ(TwipsTop(window->Command1), 2760);
}

TEST_F(SortingFormTest, AJobRunsWithProgressAndTheWindowCloses)
{
    test::WriteWorkFile(work("Word1.DTA"), {WitnessLinks + std::string("      9    400")});
    const int16_t depth = TraceStack.Depth;
    QString count;
    int maximum = 0, value = -1, depthDuringJob = -1;
    probeDuringJob([&](Sorting& window) {
        count = window.Label2->text();
        maximum = window.ProgressBar1->maximum();
        value = window.ProgressBar1->value();
        depthDuringJob = TraceStack.Depth;
    });
    const SortResult result = RunSortJob(8);
    EXPECT_EQ(result.outcome, SortOutcome::Sorted);
    EXPECT_EQ(test::ReadWorkFile(work("Word2.DTA")), "      9    400     12     67     12    345");
    EXPECT_EQ(XSorting, 0);
    EXPECT_EQ(StopFlag, 0);
    EXPECT_FALSE(windows().isLoaded("Sorting"));
    EXPECT_EQ(count, "3");
    EXPECT_EQ(maximum, 4);
    EXPECT_GE(value, 0);
    EXPECT_LE(value, 4);
    // The window's procedures make no trace entries.
    EXPECT_EQ(depthDuringJob, depth);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(SortingFormTest, CancelStopsTheJobBeforeAnythingIsWritten)
{
    test::WriteWorkFile(work("Word1.DTA"), {WitnessLinks});
    test::WriteWorkFile(work("Word2.DTA"), {"left by an earlier run"});
    probeDuringJob([](Sorting& window) {
        window.Command1->click();
        // Coming back to the window while its job runs starts nothing.
        window.Form_Activate();
    });
    const SortResult result = RunSortJob(8);
    EXPECT_EQ(result.outcome, SortOutcome::Cancelled);
    EXPECT_EQ(StopFlag, 999);
    EXPECT_EQ(XSorting, 0);
    EXPECT_FALSE(fs::exists(work("Word2.DTA")));
    EXPECT_EQ(ui->beeps, 1);
    EXPECT_FALSE(windows().isLoaded("Sorting"));
}

TEST_F(SortingFormTest, AJobAskedForWhileAnotherRunsIsRefused)
{
    test::WriteWorkFile(work("Word1.DTA"), {WitnessLinks});
    test::WriteWorkFile(work("Alpha1.DTA"), {Fixed("B", 126), Fixed("A", 126)});
    test::WriteWorkFile(work("Alpha2.DTA"), {"left by an earlier run"});
    SortResult other, same;
    probeDuringJob([&](Sorting&) {
        other = RunSortJob(1);
        // The same job again: the running job's file is not touched.
        same = RunSortJob(8);
    });
    EXPECT_EQ(RunSortJob(8).outcome, SortOutcome::Sorted);
    EXPECT_EQ(other.outcome, SortOutcome::Failed);
    EXPECT_EQ(same.outcome, SortOutcome::Failed);
    EXPECT_EQ(ui->beeps, 2);
    EXPECT_FALSE(fs::exists(work("Alpha2.DTA")));
    EXPECT_EQ(test::ReadWorkFile(work("Word2.DTA")), "     12     67     12    345");
    EXPECT_EQ(XSorting, 0);
    EXPECT_FALSE(windows().isLoaded("Sorting"));
}

TEST_F(SortingFormTest, ACodeNoJobAnswersIsShownAndLeftPending)
{
    test::WriteWorkFile(work("Word1.DTA"), {WitnessLinks});
    for (int16_t code : {int16_t(0), int16_t(12)}) {
        ui->messages.clear();
        XSorting = code;
        ShowSorting();
        DoEvents();
        DoEvents();
        ASSERT_EQ(ui->messages.size(), 1u) << code;
        EXPECT_EQ(ui->messages[0].text, "Sort option x not available yet for this routine.  XSorting =" + Str(code));
        EXPECT_EQ(XSorting, code);
        EXPECT_TRUE(windows().isLoaded("Sorting"));
    }
    EXPECT_EQ(ui->beeps, 2);
    EXPECT_FALSE(fs::exists(work("Word2.DTA")));

    // The window still open, a caller's next job runs.
    XSorting = 0;
    EXPECT_EQ(RunSortJob(8).outcome, SortOutcome::Sorted);
    EXPECT_FALSE(windows().isLoaded("Sorting"));
}

TEST_F(SortingFormTest, MessagesOfAJobAreShownByTheWindow)
{
    test::WriteWorkFile(work("KWINDEX1.DTA"), {""});
    MSG[18] = "has no records.";
    EXPECT_EQ(RunSortJob(2).outcome, SortOutcome::Empty);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "KWINDEX1.DTA\rhas no records.");
    EXPECT_FALSE(windows().isLoaded("Sorting"));
}

} // namespace
} // namespace kw
