#include "app/frame_window.h"

#include "common/error_trap.h"
#include "common/globals.h"
#include "common/database_options.h"
#include "common/messages.h"
#include "common/options.h"
#include "common/shutdown_state.h"
#include "platform/btrieve.h"
#include "platform/child_window.h"
#include "platform/geometry.h"
#include "platform/runtime.h"
#include "platform/ui.h"
#include "platform/window_registry.h"
#include "record/access_state.h"
#include "record/btr_reports.h"
#include "record/next_numbers.h"
#include "record/open_close.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMdiArea>
#include <QPointer>

#include <array>
#include <functional>

namespace kw {

namespace {

constexpr const char* MDIFORM1 = "MDIFORM1";

// Files opened by number run from #1 to #511.
constexpr int HighestFileNumber = 511;

// Closes a child through its own close handlers; a child that refuses stays open.
void CloseChild(const std::string& name)
{
    QWidget* window = windows().find(name);
    if (!window)
        return;
    QPointer<QWidget> child = ChildWindowOf(window);
    if (child->close() && child)
        delete child.data();
}

// Presses the button of that object name on a loaded window, as the user
// would; false when the window or the button is not there.
bool PressButton(const std::string& window, const char* button)
{
    QWidget* owner = windows().find(window);
    auto* pressed = owner ? owner->findChild<QAbstractButton*>(QString::fromLatin1(button)) : nullptr;
    if (!pressed)
        return false;
    pressed->click();
    return true;
}

// The edit screen closes through its "Close edit screen" command, which saves
// the person shown first.
void CloseEditScreenSaving()
{
    if (!PressButton("EditForm", "command(9)"))
        CloseChild("EditForm");
}

// The edit screen alone asks before the program stops; with the word search
// window open too it closes without a question, and the word search window
// is met at the next request. True cancels the close request.
bool CloseEditScreen()
{
    if (windows().isLoaded("WordForm")) {
        CloseEditScreenSaving();
        DoEvents(6);
        SignalCode = 0;
        return true;
    }
    if (ui().msgBox(MSG[87], vbYesNo) == vbYes) {
        CloseEditScreenSaving();
        DoEvents(19);
        return false;
    }
    SignalCode = 0;
    return true;
}

// Closes the first open window of the close order. True cancels the close
// request: a window was closed, or the user keeps the edit screen open.
bool CloseFirstOpenChild(const ProcTrace& trace)
{
    for (const std::string& name : CloseOrder()) {
        if (!windows().isLoaded(name) || (name == "WordForm" && windows().isLoaded("EditForm")))
            continue;
        if (name == "EditForm")
            return CloseEditScreen();
        if (name == "SourceGridFRM")
            SkippingErrors(trace, [] { PressButton("SourceGridFRM", "SaveCMD"); });
        if (name == "SourceGridFRM" || name == "SourceGrid2FRM")
            DoEvents();
        SkippingErrors(trace, [&] { CloseChild(name); });
        if (name == "FamView")
            SkippingErrors(trace, [] {
                if (QWidget* edit = windows().find("EditForm"))
                    ChildWindowOf(edit)->show();
            });
        SignalCode = 0;
        return true;
    }
    return false;
}

// The children still open when the frame closes (after an Exit button, or
// the main window) close through their own close handlers, so that each can
// keep its work; the program ends whatever they answer.
void CloseRemainingChildren(const ProcTrace& trace)
{
    for (const std::string& name : windows().loadedNames())
        if (name != "MDIForm1")
            SkippingErrors(trace, [&] { CloseChild(name); });
}

// Runs one write of the shut-down. A folder that refuses it (read-only, gone)
// is told to the user and the shut-down goes on, so nothing else is lost.
void WriteAtExit(const ProcTrace& trace, const std::string& file, const std::function<void()>& write)
{
    bool written = false;
    SkippingErrors(trace, [&] {
        write();
        written = true;
    });
    if (!written)
        ui().msgBox("The start person could not be stored in " + file, vbOKOnly + vbExclamation);
}

// With the start-person mode "the person shown last", the person of the
// family screen becomes the start person, in the program's options file and
// in the database's own.
void StoreStartPerson(const ProcTrace& trace)
{
    if (StartPersonOption != LastShownStartPerson || FamilyPerson <= 0 || FamilyPerson == StartPersonNumber)
        return;
    SignalCode = StoringStartPerson;
    ReadOptions();
    StartPersonNumber = FamilyPerson;
    WriteAtExit(trace, ProgramPath + "KWOPTION.P6", [] { SaveOptions(); });
    WriteAtExit(trace, DataPath + "KWOPTION.D6", [] { WriteDatabaseOptions(); });
}

void SizeToFrame(QWidget* window, const QWidget* frame)
{
    QWidget* child = ChildWindowOf(window);
    child->setWindowState(child->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    SetTwipsWidth(child, TwipsWidth(frame));
    SetTwipsHeight(child, TwipsHeight(frame));
}

} // namespace

// The window the frame holds for a registered child: its sub-window when it
// has one, otherwise the window itself.
void CloseEveryNumberedFile()
{
    for (int number = 1; number <= HighestFileNumber; ++number)
        CloseNumbered(number);
}

bool BackupQuestionDue(int16_t reminder, int32_t nextPersonNumber, int32_t backupMark)
{
    return reminder == 1 && nextPersonNumber > 1 && backupMark < nextPersonNumber - 1;
}

BackupStep BackupStepFor(int16_t answer, bool backupWindowInstalled)
{
    if (answer == BackupAnswerKeepRunning)
        return BackupStep::KeepRunning;
    if (answer == BackupAnswerMakeBackup && backupWindowInstalled)
        return BackupStep::BackupThenStop;
    return BackupStep::StopWithoutBackup;
}

const std::vector<std::string>& CloseOrder()
{
    static const std::vector<std::string> order{
        "PREVIEW", "RepositoryFRM", "repository2FRM", "Picture2", "SourcePicture", "sourcepicture2", "SourceEdit",
        "SourceEdit2", "SourceSelect", "HeMarriedCustomFRM", "SourcePrint", "SelectW", "CalendarFRM",
        "UnlinkedFRM", "LocationDetails", "CompareLocations", "LocationDetails2", "GrpForm", "OptionsFRM",
        "PicPrnt", "AncestForm", "TreeForm", "DescForm", "RegFrench", "CustomForm", "CustomFormTODO",
        "RegisterFRM", "BOXform", "CountD", "Colla", "CollaBox", "RELATEW", "ReasonFRM", "Surname", "PlacEven",
        "TimeForm", "TimeIND", "AllRelate", "TinyTaf", "AncBox", "AncFan", "GEDCOMIN", "MISSFORM", "MissSource",
        "WitnessFRM", "Witness2FRM", "GeneralFRM", "SourceGridFRM", "SourceGrid2FRM", "TextEdit", "TextEdit2",
        "LocationForm", "ConvertForm", "QualFRM", "GraphFRM", "Numberl", "Witprint", "SplitFRM", "GEDCOMOUT",
        "mergeFRM", "FlagFRM", "NoteUtilityFRM", "SourceEditSpecial", "UpLowForm", "GlobalForm",
        "GlobalOtherName", "Rerange", "GlobEvenForm", "GlobRefForm", "ConvertDateFRM", "CompareFRM",
        "CompareSameFRM", "msgboxj11FRM", "msgboxj11SameFRM", "Add6", "FamView", "WordForm", "EditForm",
    };
    return order;
}

const std::vector<std::string>& ResizeOrder()
{
    static const std::vector<std::string> order{
        "EditForm", "PREVIEW", "AncestForm", "TreeForm", "CustomForm", "CustomFormTODO", "DescForm", "RegFrench",
        "GrpForm", "RegisterFRM", "WordForm", "BOXform", "CountD", "Colla", "CollaBox", "TimeForm", "TimeIND",
        "AllRelate", "AncBox", "AncFan", "Surname", "MISSFORM", "MissSource", "PlacEven", "RELATEW", "ReasonFRM",
        "Picture2", "PicPrnt", "TinyTaf", "OptionsFRM", "GEDCOMIN", "SourcePicture", "sourcepicture2",
        "SourceEdit", "SourceEdit2", "WitnessFRM", "Witness2FRM", "GeneralFRM", "SourceGridFRM", "SourceGrid2FRM",
        "TextEdit", "TextEdit2", "LocationForm", "ConvertForm", "QualFRM", "CalendarFRM", "UnlinkedFRM",
        "LocationDetails", "CompareLocations", "LocationDetails2", "GraphFRM", "RepositoryFRM", "repository2FRM",
        "SourceSelect", "HeMarriedCustomFRM", "SourcePrint", "SelectW", "Numberl", "Witprint", "SplitFRM",
        "mergeFRM", "FlagFRM", "NoteUtilityFRM", "SourceEditSpecial", "UpLowForm", "GlobalForm", "GlobalOtherName",
        "Rerange", "GlobEvenForm", "GlobRefForm", "ConvertDateFRM", "CompareFRM", "CompareSameFRM", "msgboxj11FRM",
        "msgboxj11SameFRM", "Add6", "FamView",
    };
    return order;
}

MDIForm1::MDIForm1() : mdiArea_(new QMdiArea(this))
{
    setCentralWidget(mdiArea_);
    resize(1024, 720);
    windows().add("MDIForm1", this);
    MDIForm_Load();
}

void MDIForm1::MDIForm_Load()
{
    ProcTrace trace("+MDIForm_Load", MDIFORM1);
    setWindowTitle(QStringLiteral("Kinwell for Windows"));
    move(0, 0);
}

bool MDIForm1::MDIForm_QueryUnload()
{
    ProcTrace trace("+MDIForm_QueryUnload", MDIFORM1);
    if (SignalCode == ExitButtonPressed)
        return askAboutBackup(trace, true);
    SignalCode = ProgramEnding;
    if (CloseFirstOpenChild(trace))
        return true;
    return SignalCode != 0 && askAboutBackup(trace, false);
}

bool MDIForm1::askAboutBackup(const ProcTrace& trace, bool exitButton)
{
    if (!BackupQuestionDue(BackupReminder, NCODEMAX, BackupPersonCount) || !ShowBackupQuestion)
        return false;
    BackupAnswer = BackupAnswerStopWithoutBackup;
    SkippingErrors(trace, [] { ShowBackupQuestion(); });
    if (exitButton)
        DoEvents(6);
    switch (BackupStepFor(BackupAnswer, static_cast<bool>(ShowBackupWindow))) {
    case BackupStep::KeepRunning:
        return true;
    case BackupStep::StopWithoutBackup:
        return false;
    case BackupStep::BackupThenStop:
        break;
    }
    // The backup copies the database files, so they are closed first; the
    // shut-down then does not close them a second time.
    SkippingErrors(trace, [] { CloseFiles(); });
    CloseEveryNumberedFile();
    if (exitButton)
        DoEvents(4);
    FilesClosedForBackup = 1;
    SkippingErrors(trace, [] { ShowBackupWindow(); });
    if (exitButton)
        DoEvents();
    KeyNumber = 0;
    return false;
}

void MDIForm1::MDIForm_Unload()
{
    ProcTrace trace("+MDIForm_Unload", MDIFORM1);
    CloseRemainingChildren(trace);
    DoEvents(50);
    if (FilesClosedForBackup == 0)
        CloseFiles();
    SignalCode = ProgramEnding;
    StoreStartPerson(trace);
    DoEvents();
    PositionBlock position = BlankPositionBlock();
    std::array<char, KeyBufferSize> key{};
    int16_t length = 0;
    BtrStatus = BTRCALL(B_STOP, position, nullptr, length, key.data(), KeyBufferSize, KeyNumber);
    if (BtrStatus != 0) {
        ErrorFile = 0;
        BtrErr(BtrStatus);
    }
    CloseEveryNumberedFile();
}

void MDIForm1::MDIForm_Resize()
{
    ProcTrace trace("+MDIForm_Resize", MDIFORM1);
    if (SignalCode == ProgramEnding || isMinimized())
        return;
    for (const std::string& name : ResizeOrder())
        if (QWidget* window = windows().find(name))
            SkippingErrors(trace, [&] { SizeToFrame(window, this); });
    if (windows().isLoaded("FamView"))
        if (QWidget* edit = windows().find("EditForm"))
            SkippingErrors(trace, [&] { SizeToFrame(edit, this); });
    if (QWidget* main = windows().find("KWMain"))
        SkippingErrors(trace, [&] { SizeToFrame(main, this); });
}

void MDIForm1::closeEvent(QCloseEvent* event)
{
    if (MDIForm_QueryUnload()) {
        event->ignore();
        return;
    }
    MDIForm_Unload();
    event->accept();
    QCoreApplication::quit();
}

void MDIForm1::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    resizeStep_.request();
}

} // namespace kw
