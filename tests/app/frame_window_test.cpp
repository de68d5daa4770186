#include "app/frame_window.h"
#include "common/globals.h"
#include "common/messages.h"
#include "common/options.h"
#include "common/shutdown_state.h"
#include "platform/geometry.h"
#include "platform/ui.h"
#include "platform/window_registry.h"
#include "support/qt_app.h"
#include "support/scripted_ui.h"
#include "support/temp_database.h"
#include "record/next_numbers.h"
#include "record/open_close.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kw {
namespace {

// A child window that may refuse to close, as a window with unsaved work does.
class Child : public QWidget {
public:
    bool refuse = false;
    int closeRequests = 0;

    // A button of that name that records its press and closes the window,
    // as the edit screen's "Close edit screen" command does.
    void addClosingButton(const char* name, std::vector<std::string>& pressed)
    {
        auto* button = new QPushButton(this);
        button->setObjectName(QString::fromLatin1(name));
        connect(button, &QPushButton::clicked, this, [this, name, &pressed] {
            pressed.emplace_back(name);
            // Unloads itself once the press is over, from the events the frame lets run.
            QMetaObject::invokeMethod(
                qApp, [self = QPointer<Child>(this)] { delete self.data(); }, Qt::QueuedConnection);
        });
    }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        ++closeRequests;
        refuse ? event->ignore() : event->accept();
    }
};

// The backup question and the backup window as a later window installs them,
// recording what they were shown with.
struct BackupWindows {
    int questions = 0;
    int backups = 0;
    std::optional<bool> filesOpenAtBackup;

    BackupWindows(std::optional<int16_t> answer, bool backupWindow)
    {
        ShowBackupQuestion = [this, answer] {
            ++questions;
            if (answer)
                BackupAnswer = *answer;
        };
        ShowBackupWindow = nullptr;
        if (backupWindow)
            ShowBackupWindow = [this] {
                ++backups;
                filesOpenAtBackup = FilesOpen;
            };
    }
    ~BackupWindows()
    {
        ShowBackupQuestion = nullptr;
        ShowBackupWindow = nullptr;
    }
};

class FrameTest : public ::testing::Test {
protected:
    FrameTest()
    {
        test::EnsureApp();
        frame = std::make_unique<MDIForm1>();
        SignalCode = 0;
        BackupReminder = 0;
        BackupPersonCount = 0;
        NCODEMAX = 1;
        FamilyPerson = 0;
    }
    ~FrameTest() override
    {
        for (auto& child : children)
            delete child.data();
        SignalCode = 0;
        BackupReminder = 0;
        NCODEMAX = 1;
        FamilyPerson = 0;
        StartPersonOption = 0;
        StartPersonNumber = 0;
    }

    Child* open(const std::string& name)
    {
        auto* child = new Child;
        windows().add(name, child);
        children.emplace_back(child);
        return child;
    }
    std::vector<std::string> loaded() const
    {
        std::vector<std::string> names;
        for (const auto& name : windows().loadedNames())
            if (name != "MDIForm1")
                names.push_back(name);
        return names;
    }

    std::unique_ptr<MDIForm1> frame;
    std::vector<QPointer<Child>> children;
};

TEST_F(FrameTest, EachCloseRequestClosesTheFirstOpenChildOfTheCloseOrder)
{
    struct Case {
        std::vector<std::string> open;
        std::vector<std::string> left;
    };
    const Case cases[] = {
        {{"TreeForm", "PREVIEW"}, {"TreeForm"}},
        {{"Add6", "GEDCOMOUT", "OptionsFRM"}, {"Add6", "GEDCOMOUT"}},
        {{"WordForm"}, {}},
        {{"msgboxj11SameFRM", "FamView"}, {"FamView"}},
    };
    for (const Case& c : cases) {
        for (const auto& name : c.open)
            open(name);
        EXPECT_TRUE(frame->MDIForm_QueryUnload());
        EXPECT_EQ(SignalCode, 0);
        EXPECT_EQ(loaded(), c.left);
        for (const auto& name : c.left)
            windows().unload(name);
    }
}

TEST_F(FrameTest, WithNoChildOpenTheFrameCloses)
{
    EXPECT_FALSE(frame->MDIForm_QueryUnload());
    EXPECT_EQ(SignalCode, ProgramEnding);
}

TEST_F(FrameTest, AnExitButtonSkipsTheCloseOrder)
{
    open("PREVIEW");
    SignalCode = ExitButtonPressed;
    EXPECT_FALSE(frame->MDIForm_QueryUnload());
    EXPECT_EQ(loaded(), std::vector<std::string>{"PREVIEW"});
}

TEST_F(FrameTest, AChildThatRefusesToCloseKeepsTheProgramRunning)
{
    open("PREVIEW")->refuse = true;
    EXPECT_TRUE(frame->MDIForm_QueryUnload());
    EXPECT_TRUE(frame->MDIForm_QueryUnload());
    EXPECT_EQ(loaded(), std::vector<std::string>{"PREVIEW"});
}

TEST_F(FrameTest, ClosingTheFamilyViewShowsTheEditScreenAgain)
{
    open("EditForm")->hide();
    open("FamView");
    EXPECT_TRUE(frame->MDIForm_QueryUnload());
    EXPECT_EQ(loaded(), std::vector<std::string>{"EditForm"});
    EXPECT_TRUE(windows().find("EditForm")->isVisible());
}

TEST_F(FrameTest, TheEditScreenAloneAsksBeforeTheProgramStops)
{
    struct Case {
        int answer;
        bool cancelled;
        std::vector<std::string> left;
    };
    const Case cases[] = {{vbNo, true, {"EditForm"}}, {vbYes, false, {}}};
    MSG[87] = "Do you want to stop the Kinwell program?";
    for (const Case& c : cases) {
        if (!windows().isLoaded("EditForm"))
            open("EditForm");
        test::ScopedScriptedUi ui;
        ui->answerMsgBox(c.answer);
        EXPECT_EQ(frame->MDIForm_QueryUnload(), c.cancelled);
        ASSERT_EQ(ui->messages.size(), 1u);
        EXPECT_EQ(ui->messages[0].text, MSG[87]);
        EXPECT_EQ(loaded(), c.left);
    }
}

TEST_F(FrameTest, WithTheWordSearchOpenTheEditScreenClosesFirstWithoutAQuestion)
{
    open("WordForm");
    open("EditForm");
    test::ScopedScriptedUi ui;
    EXPECT_TRUE(frame->MDIForm_QueryUnload());
    EXPECT_EQ(loaded(), std::vector<std::string>{"WordForm"});
    EXPECT_TRUE(frame->MDIForm_QueryUnload());
    EXPECT_TRUE(loaded().empty());
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(FrameTest, OpenChildrenAndTheMainWindowTakeTheFrameSize)
{
    Child* tree = open("TreeForm");
    Child* edit = open("EditForm");
    Child* main = open("KWMain");
    Child* exported = open("GEDCOMOUT");
    open("FamView");
    for (QWidget* child : {static_cast<QWidget*>(tree), static_cast<QWidget*>(edit), static_cast<QWidget*>(main),
                           static_cast<QWidget*>(exported)})
        SetTwips(child, 0, 0, 1500, 1500);
    tree->setWindowState(Qt::WindowMaximized);
    SetTwips(frame.get(), 0, 0, 9000, 6000);
    frame->MDIForm_Resize();
    for (QWidget* child : {static_cast<QWidget*>(tree), static_cast<QWidget*>(edit), static_cast<QWidget*>(main)}) {
        EXPECT_EQ(TwipsWidth(child), 9000);
        EXPECT_EQ(TwipsHeight(child), 6000);
    }
    EXPECT_FALSE(tree->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(TwipsWidth(exported), 1500);
}

TEST_F(FrameTest, AResizeOfTheShownFrameSizesTheChildrenFromTheEventLoop)
{
    Child* tree = open("TreeForm");
    frame->setAttribute(Qt::WA_DontShowOnScreen);
    frame->show();
    QCoreApplication::processEvents();
    SetTwips(tree, 0, 0, 1500, 1500);
    SetTwips(frame.get(), 0, 0, 9000, 6000);
    EXPECT_EQ(TwipsWidth(tree), 1500);
    QCoreApplication::processEvents();
    EXPECT_EQ(TwipsWidth(tree), 9000);
    EXPECT_EQ(TwipsHeight(tree), 6000);
}

TEST_F(FrameTest, WhileTheProgramEndsChildrenKeepTheirSize)
{
    Child* tree = open("TreeForm");
    SetTwips(tree, 0, 0, 1500, 1500);
    SignalCode = ProgramEnding;
    frame->MDIForm_Resize();
    EXPECT_EQ(TwipsWidth(tree), 1500);
}

TEST_F(FrameTest, ClosingTheFrameClosesTheDatabase)
{
    test::ScopedScriptedUi ui;
    test::TempDatabase db;
    ASSERT_TRUE(FilesOpen);
    EXPECT_TRUE(frame->close());
    EXPECT_FALSE(FilesOpen);
    EXPECT_EQ(SignalCode, ProgramEnding);
    EXPECT_TRUE(ui->messages.empty());
    SignalCode = 0;
}

TEST_F(FrameTest, TheBackupQuestionIsAskedAndAnsweredAsTheRemindersSay)
{
    struct Case {
        const char* what;
        int16_t reminder;
        int32_t nextPerson;
        int32_t mark;
        int32_t signal;                // SignalCode when the close request comes
        std::optional<int16_t> answer; // nullopt: the question closes without an answer
        bool backupWindow;
        bool asked;
        bool cancelled;
        bool backupShown;
    };
    const Case cases[] = {
        {"reminder off", 0, 5, 0, 0, 6, true, false, false, false},
        {"empty database", 1, 1, 0, 0, 6, true, false, false, false},
        {"nobody added since the backup", 1, 5, 4, 0, 6, true, false, false, false},
        {"one person added since the backup", 1, 6, 4, 0, 0, true, true, false, false},
        {"mark reset by an opening", 1, 2, 0, 0, 0, true, true, false, false},
        {"keep running", 1, 5, 0, 0, 9, true, true, true, false},
        {"keep running after an Exit button", 1, 5, 0, ExitButtonPressed, 9, true, true, true, false},
        {"make a backup", 1, 5, 0, 0, 6, true, true, false, true},
        {"make a backup after an Exit button", 1, 5, 0, ExitButtonPressed, 6, true, true, false, true},
        {"make a backup, no backup window yet", 1, 5, 0, 0, 6, false, true, false, false},
        {"question closed without an answer", 1, 5, 0, 0, std::nullopt, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MDIForm1 fresh;
        BackupWindows backup(c.answer, c.backupWindow);
        BackupReminder = c.reminder;
        NCODEMAX = c.nextPerson;
        BackupPersonCount = c.mark;
        SignalCode = c.signal;
        BackupAnswer = BackupAnswerKeepRunning; // left from an earlier question
        EXPECT_EQ(fresh.MDIForm_QueryUnload(), c.cancelled);
        EXPECT_EQ(backup.questions, c.asked ? 1 : 0);
        EXPECT_EQ(backup.backups, c.backupShown ? 1 : 0);
        EXPECT_EQ(fresh.FilesClosedForBackup, c.backupShown ? 1 : 0);
        if (c.cancelled) {
            EXPECT_EQ(SignalCode, c.signal == ExitButtonPressed ? ExitButtonPressed : ProgramEnding);
        }
    }
}

TEST_F(FrameTest, WithoutTheQuestionWindowTheProgramStopsWithoutAsking)
{
    ShowBackupQuestion = nullptr;
    BackupReminder = 1;
    NCODEMAX = 5;
    EXPECT_FALSE(frame->MDIForm_QueryUnload());
    EXPECT_EQ(frame->FilesClosedForBackup, 0);
}

TEST_F(FrameTest, ABackupClosesTheDatabaseFirstAndTheShutDownDoesNotCloseItAgain)
{
    test::ScopedScriptedUi ui;
    test::TempDatabase db;
    ASSERT_EQ(db.insertPerson(1, "Anna [Berg]"), 0);
    NCODEMAX = 2;
    BackupReminder = 1;
    BackupWindows backup(BackupAnswerMakeBackup, true);
    EXPECT_TRUE(frame->close());
    EXPECT_EQ(backup.filesOpenAtBackup, std::optional<bool>(false));
    EXPECT_FALSE(FilesOpen);
    EXPECT_TRUE(ui->messages.empty()); // no second closing, so no "file not open" report
}

TEST_F(FrameTest, AnsweringYesAtTheEditScreenGoesOnToTheBackupQuestion)
{
    MSG[87] = "Do you want to stop the Kinwell program?";
    open("EditForm");
    BackupReminder = 1;
    NCODEMAX = 5;
    BackupWindows backup(BackupAnswerKeepRunning, false);
    test::ScopedScriptedUi ui;
    ui->answerMsgBox(vbYes);
    EXPECT_TRUE(frame->MDIForm_QueryUnload());
    EXPECT_EQ(backup.questions, 1);
    EXPECT_TRUE(loaded().empty());
}

TEST_F(FrameTest, WindowsWithTheirOwnCloseCommandsArePressedToClose)
{
    struct Case {
        std::vector<std::string> open;
        std::string window;
        const char* button;
        std::vector<std::string> left;
    };
    const Case cases[] = {
        {{"WordForm", "EditForm"}, "EditForm", "command(9)", {"WordForm"}},
        {{"SourceGridFRM"}, "SourceGridFRM", "SaveCMD", {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> pressed;
        for (const auto& name : c.open)
            if (Child* child = open(name); name == c.window)
                child->addClosingButton(c.button, pressed);
        test::ScopedScriptedUi ui;
        EXPECT_TRUE(frame->MDIForm_QueryUnload());
        EXPECT_EQ(pressed, std::vector<std::string>{c.button});
        EXPECT_EQ(loaded(), c.left);
        for (const auto& name : c.left)
            windows().unload(name);
    }
}

TEST_F(FrameTest, ChildrenStillOpenAtTheEndCloseThroughTheirOwnHandlers)
{
    open("PREVIEW");
    Child* edit = open("EditForm");
    edit->refuse = true;
    SignalCode = ExitButtonPressed;
    EXPECT_TRUE(frame->close());
    // The preview agreed and is gone; the edit screen had its say and the program ends all the same.
    EXPECT_EQ(loaded(), std::vector<std::string>{"EditForm"});
    EXPECT_EQ(edit->closeRequests, 1);
}

// The start person as the options file (record 35) and the database's options
// file (record 1) hold it; nullopt when the file is not there.
std::optional<std::string> StoredStartPerson(const std::filesystem::path& file, int record)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return bytes.substr(static_cast<std::size_t>(record - 1) * 22, 20);
}

std::string OptionRecord(const std::string& number)
{
    return "EPers=" + number + std::string(11 - number.size(), ' ') + "   ";
}

class StartPersonAtExit : public FrameTest {
protected:
    StartPersonAtExit()
    {
        StoredDataPath = DataPath;
        StartPersonOption = LastShownStartPerson;
        StartPersonNumber = 12;
        SaveOptions();
    }
    std::filesystem::path programOptions() const { return folder.program() / "KWOPTION.P6"; }
    std::filesystem::path databaseOptions() const { return folder.data() / "KWOPTION.D6"; }

    test::TempDataFolder folder;
};

TEST_F(StartPersonAtExit, ThePersonOfTheFamilyScreenBecomesTheStartPerson)
{
    struct Case {
        int16_t mode;
        int32_t familyPerson;
        bool stored;
    };
    const Case cases[] = {
        {LastShownStartPerson, 57, true},
        {LastShownStartPerson, 12, false}, // already the start person
        {LastShownStartPerson, 0, false},
        {LastShownStartPerson, -3, false},
        {5, 57, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.familyPerson);
        std::filesystem::remove(databaseOptions());
        StartPersonOption = c.mode;
        StartPersonNumber = 12;
        SaveOptions();
        FamilyPerson = c.familyPerson;
        test::ScopedScriptedUi ui;
        MDIForm1 closing;
        EXPECT_TRUE(closing.close());
        const std::string expected = OptionRecord(c.stored ? "57" : "12");
        EXPECT_EQ(StoredStartPerson(programOptions(), 35), expected);
        EXPECT_EQ(StoredStartPerson(databaseOptions(), 1), c.stored ? std::optional(expected) : std::nullopt);
        EXPECT_TRUE(ui->messages.empty());
    }
}

TEST_F(StartPersonAtExit, AFolderThatRefusesTheWriteIsToldAndTheProgramStillCloses)
{
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> spoil;
        bool needsOrdinaryUser; // the system's administrator writes into read-only folders
    };
    const Case cases[] = {
        {"read-only data folder",
         [](const std::filesystem::path& data) {
             std::filesystem::permissions(data, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
         },
         true},
        {"data folder gone", [](const std::filesystem::path& data) { std::filesystem::remove_all(data); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needsOrdinaryUser && ::geteuid() == 0)
            continue;
        test::TempDataFolder spoiled;
        StoredDataPath = DataPath;
        StartPersonOption = LastShownStartPerson;
        StartPersonNumber = 12;
        SaveOptions();
        c.spoil(spoiled.data());
        FamilyPerson = 57;
        test::ScopedScriptedUi ui;
        MDIForm1 closing;
        EXPECT_TRUE(closing.close());
        EXPECT_EQ(StoredStartPerson(spoiled.program() / "KWOPTION.P6", 35), OptionRecord("57"));
        ASSERT_EQ(ui->messages.size(), 1u);
        EXPECT_NE(ui->messages[0].text.find("KWOPTION.D6"), std::string::npos);
        std::error_code ignored;
        std::filesystem::permissions(spoiled.data(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
    }
}

} // namespace
} // namespace kw
