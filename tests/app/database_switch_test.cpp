// Backup, restore and the database searches close the database while their
// modal window works and open the database of DataPath again afterwards.

#include "app/main_window.h"
#include "app/window_commands.h"
#include "platform/window_openers.h"
#include "common/error_report_capture.h"
#include "common/error_trap.h"
#include "common/globals.h"
#include "platform/file_lookup.h"
#include "platform/kw_error.h"
#include "platform/runtime.h"
#include "platform/window_registry.h"
#include "record/access_state.h"
#include "record/next_numbers.h"
#include "record/open_close.h"
#include "support/qt_app.h"
#include "support/scoped_home.h"
#include "support/scripted_ui.h"
#include "support/temp_database.h"

#include <QCloseEvent>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace kw {
namespace {

namespace fs = std::filesystem;

struct QtAppFirst {
    QtAppFirst() { test::EnsureApp(); }
};

// What the switch's window found when it was shown.
struct SwitchSeen {
    int shown = 0;
    bool modal = false;
    bool filesOpen = true;
    bool numberedFileOpen = true;
    std::string fileInUse;
    int16_t quietNotFound = -1;
    std::string returnText;
    std::string reportKind;
};

class DatabaseSwitch : public ::testing::Test {
protected:
    DatabaseSwitch() : home(db.root() / "home")
    {
        db.insertPerson(1, "Anna [Smith]");
        db.insertPerson(2, "John [Smith]");
        CloseFiles();
        OpenDataFolder();
        ReturnText = "before";
        QuietNotFound = 0;
        BackupPersonCount = 2;
        LastCitationAbbrev = "abbrev";
        LastCitationSource = "source";
        LastCitationPage = "page";
        LastCitationQuality = "3";
        FileBeingOpened.clear();
    }
    ~DatabaseSwitch() override
    {
        CloseNumbered(numberedFile);
        ReturnText.clear();
        ReportKind.clear();
        FileBeingOpened.clear();
        ForgetDatabaseState();
    }

    // Runs the command with a recording window that does `work` while it is up.
    SwitchSeen run(const std::string& item, const std::function<void()>& work = {})
    {
        const WindowCommand& command = *FindWindowCommand(item);
        OpenNumbered(numberedFile, db.root() / "open.txt", FileMode::Output);
        SwitchSeen seen;
        ScopedWindowOpener window(command.window, [&](const ShowRequest& request) {
            ++seen.shown;
            seen.modal = request.modal;
            seen.filesOpen = FilesOpen;
            seen.numberedFileOpen = OpenedFile(numberedFile) != nullptr;
            seen.fileInUse = FileBeingOpened;
            seen.quietNotFound = QuietNotFound;
            seen.returnText = ReturnText;
            seen.reportKind = ReportKind;
            if (work)
                work();
        });
        main.runCommand(command);
        return seen;
    }

    void expectDatabaseForgotten(bool forgotten) const
    {
        EXPECT_EQ(BackupPersonCount, forgotten ? 0 : 2);
        for (const std::string* text : {&LastCitationAbbrev, &LastCitationSource, &LastCitationPage,
                                        &LastCitationQuality})
            EXPECT_EQ(text->empty(), forgotten);
    }

    static constexpr int numberedFile = 40;
    QtAppFirst app;
    test::ScopedScriptedUi ui;
    test::TempDatabase db;
    test::ScopedHome home;
    KWMain main;
};

TEST_F(DatabaseSwitch, TheBackupWorksOnClosedFilesAndTheDatabaseOpensAgain)
{
    const std::string folder = DataPath;
    KeyNumber = 3;
    const SwitchSeen seen = run("backupdata");
    EXPECT_EQ(seen.shown, 1);
    EXPECT_TRUE(seen.modal);
    EXPECT_FALSE(seen.filesOpen);
    EXPECT_FALSE(seen.numberedFileOpen);
    EXPECT_EQ(seen.fileInUse, "");
    EXPECT_TRUE(FilesOpen);
    EXPECT_EQ(DataPath, folder);
    EXPECT_EQ(NCODEMAX, 3);
    EXPECT_EQ(KeyNumber, 0);
    expectDatabaseForgotten(false);
}

TEST_F(DatabaseSwitch, TheRestoreNamesItsStepForTheErrorTrapAndForgetsTheOldDatabase)
{
    QPointer<QWidget> restoreWindow;
    const SwitchSeen seen = run("RestoreMNU", [&restoreWindow] {
        restoreWindow = new QWidget;
        windows().add("RestoreF", restoreWindow);
    });
    EXPECT_TRUE(seen.modal);
    EXPECT_FALSE(seen.filesOpen);
    EXPECT_EQ(seen.fileInUse, "files are closed");
    EXPECT_TRUE(restoreWindow.isNull()) << "the next restore builds a new window";
    EXPECT_TRUE(FilesOpen);
    expectDatabaseForgotten(true);
}

TEST_F(DatabaseSwitch, AFoundDatabaseIsOpenedInPlaceOfTheOldOne)
{
    const fs::path found = db.root() / "found";
    for (const char* item : {"Finddt6", "Finddt6one"}) {
        const SwitchSeen seen = run(item, [&found] {
            fs::remove_all(found);
            fs::copy(fs::path(DataPath), found);
            ReturnText = found.string();
        });
        EXPECT_TRUE(seen.modal) << item;
        EXPECT_FALSE(seen.filesOpen) << item;
        EXPECT_EQ(seen.quietNotFound, 1) << item;
        EXPECT_EQ(seen.returnText, "") << item;
        EXPECT_EQ(seen.reportKind, std::string(item) == "Finddt6" ? "whereis6" : "whereisOne6") << item;
        EXPECT_EQ(QuietNotFound, 0) << item;
        EXPECT_EQ(DataPath, found.string() + "/") << item;
        EXPECT_EQ(WorkPath, DataPath) << item;
        EXPECT_TRUE(FilesOpen) << item;
        EXPECT_EQ(NCODEMAX, 3) << item;
        expectDatabaseForgotten(true);
        DataPath = FolderText(db.data());
    }
}

TEST_F(DatabaseSwitch, ASearchLeftWithoutAChoiceOpensTheOldDatabaseAgain)
{
    const std::string folder = DataPath;
    run("Finddt6");
    EXPECT_EQ(DataPath, folder);
    EXPECT_TRUE(FilesOpen);
    EXPECT_EQ(QuietNotFound, 0);
}

TEST(FoundDataPath, AFoundFolderGetsItsSeparatorUnlessItIsABareDrive)
{
    const std::pair<std::string, std::string> cases[] = {
        {"", "/old/"},
        {"C:", "C:"},
        {"/home/kw/Family", "/home/kw/Family/"},
        {"/home/kw/Family/", "/home/kw/Family/"},
        {"/ab", "/ab/"},
    };
    for (const auto& [found, expected] : cases)
        EXPECT_EQ(FoundDataPath(found, "/old/"), expected) << found;
}

TEST_F(DatabaseSwitch, TheDatabaseOpensAgainWhenTheBackupWindowFails)
{
    test::ReportSeen report;
    test::CloseNextReport(*ui, report);
    run("backupdata", [] { throw KwError(53, "File not found"); });
    EXPECT_TRUE(FilesOpen);
    EXPECT_EQ(report.number, "53");
}

// A window that keeps itself open when asked to close.
class RefusingWindow : public QWidget {
protected:
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

TEST_F(DatabaseSwitch, ARestoreWaitsForTheWindowsOnTheOpenDatabaseToClose)
{
    RefusingWindow sheet;
    windows().add("GrpForm", &sheet);
    const SwitchSeen refused = run("RestoreMNU");
    EXPECT_EQ(refused.shown, 0);
    EXPECT_TRUE(FilesOpen);
    expectDatabaseForgotten(false);
}

} // namespace
} // namespace kw
