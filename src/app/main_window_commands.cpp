// The main window's commands that open another part of the program: each menu
// item or button here hands over to the window or utility that does the work.
// The commands that show a window are rows of the command tables
// (window_commands.h), all performed by runCommand.

#include "app/frame_window.h"
#include "app/main_window.h"
#include "app/window_commands.h"
#include "platform/window_openers.h"

#include "common/error_trap.h"
#include "common/globals.h"
#include "common/language_change.h"
#include "common/messages.h"
#include "platform/child_window.h"
#include "platform/codepage.h"
#include "platform/runtime.h"
#include "platform/ui.h"
#include "platform/window_registry.h"
#include "record/access_state.h"
#include "record/open_close.h"
#include "tools/attachment_paths.h"
#include "tools/custom_event_builder.h"
#include "tools/date_scramble.h"
#include "tools/person_repair.h"
#include "tools/source_repair.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

#include <exception>
#include <functional>
#include <optional>
#include <string_view>

namespace kw {

namespace {

constexpr const char* KWMAIN = "KWMAIN";

struct CommandRow {
    std::string_view item;
    void (*command)();
};

// Menu items whose command is one procedure of another module.
constexpr CommandRow Commands[] = {
    {"changelang", changelang_Click},
    {"AddBackMNU", AddBackMNU_Click},
    {"blankmnu", blankmnu_Click},
    {"rebuildkwperson", rebuildkwperson_Click},
    {"CreateCustomEventsMNU", CreateCustomEventsMNU_Click},
    {"EventSearchMNU", EventSearchMNU_Click},
    {"SourceMediaMNU", SourceMediaMNU_Click},
    {"sourcemissingMNU", sourcemissingMNU_Click},
    {"scrambledatesmnu", scrambledatesmnu_Click},
};

// The language buttons all open the choice of language; none switches directly.
constexpr const char* LanguageButtons[] = {"Command6", "Command8", "Command9", "Command10"};

constexpr int FixpathEntries = 3;

// The line of the main window's texts that refuses a second ancestor chart command.
constexpr int AncestorChartRunning = 263;
// The window whose list a person-list command builds anew.
constexpr const char* PersonList = "Numberl";
// The caption the general to-do window ends its printed heading with.
constexpr const char* WitnessListItem = "WitListMNU";
// The pauses after the switch's window: the backup lets events run three times.
constexpr int BackupEvents = 3;

const std::string ClosingFiles = "closing files";
const std::string FilesClosed = "files are closed";

using StepRunner = std::function<void(const std::function<void()>&)>;

void RunStep(const std::function<void()>& step)
{
    step();
}

// A failing step is passed over; the trace entries it left are dropped with it.
void SkipFailingStep(const std::function<void()>& step)
{
    const int16_t depth = TraceStack.Depth;
    try {
        step();
    } catch (const std::exception&) {
        TraceStack.Depth = depth;
    }
}

// A minimised ancestor chart comes back in its normal size when chosen again.
void RestoreMinimised(const char* window)
{
    QWidget* shown = windows().find(window);
    if (!shown)
        return;
    QWidget* child = ChildWindowOf(shown);
    if (child->windowState() & Qt::WindowMinimized)
        child->setWindowState(child->windowState() & ~Qt::WindowMinimized);
}

} // namespace

CommandPointer::CommandPointer(KWMain& main, Pointer pointer) : main_(main), pointer_(pointer)
{
    if (pointer_ == Pointer::Screen)
        main_.setBusyPointer(true);
    else if (pointer_ == Pointer::MainWindow)
        main_.setCursor(Qt::WaitCursor);
}

CommandPointer::~CommandPointer()
{
    if (pointer_ == Pointer::Screen)
        main_.setBusyPointer(false);
    else if (pointer_ == Pointer::MainWindow)
        main_.unsetCursor();
}

void KWMain::Fixpath_Click(int index)
{
    ProcTrace trace("+Fixpath_Click", KWMAIN);
    RepairAttachmentPath(index);
}

void KWMain::printersetup_Click()
{
    ProcTrace trace("+printersetup_Click", KWMAIN, ProcTrace::WithHandler);
    RunTrapped(trace, [] { ui().choosePrinter(); });
}

std::string KWMain::itemCaption(const std::string& item) const
{
    if (QAction* action = menuItem(item))
        return fromQt(action->text());
    if (auto* button = qobject_cast<QPushButton*>(control(item)))
        return fromQt(button->text());
    return {};
}

void KWMain::runCommand(const WindowCommand& command)
{
    if (command.kind == CommandKind::Edit) {
        Editmnu_Click();
        return;
    }
    // Its item is disabled; a shortcut button or another window may still press it.
    if (*command.window != '\0' && !HasWindowOpener(command.window))
        return;
    if (command.onError == OnError::Skip) {
        performCommand(command, SkipFailingStep);
        return;
    }
    // A command without handling of its own is reported as a trapped one: an
    // error must not escape into the event loop.
    ProcTrace trace(command.handler, KWMAIN, ProcTrace::WithHandler);
    RunTrapped(trace, [&] { performCommand(command, RunStep); });
}

void KWMain::performCommand(const WindowCommand& command, const StepRunner& step)
{
    if (command.kind == CommandKind::AncestorChart && MenuBusy == AncestorChartBusy) {
        refuseSecondAncestorChart();
        return;
    }
    std::optional<MenuBusyMark> busy;
    if (command.kind == CommandKind::AncestorChart)
        busy.emplace(MenuBusy, AncestorChartBusy);
    CommandPointer pointer(*this, command.pointer);
    if (command.eventsBefore)
        step([] { DoEvents(); });
    if (command.unloadList)
        step([] { windows().unload(PersonList); });
    if (command.unloadWindowFirst)
        step([&] { windows().unload(command.window); });
    step([&] { setCommandCodes(command); });
    step([&] { showCommandWindow(command); });
    if (command.quietAfterShow0)
        QuietNotFound = 0;
    if (command.kind == CommandKind::AncestorChart)
        step([&] { RestoreMinimised(command.window); });
    if (command.eventsAfter)
        step([] { DoEvents(); });
}

void KWMain::refuseSecondAncestorChart()
{
    ui().beep();
    ui().msgBox(MainCaptions[AncestorChartRunning], vbOKOnly);
}

void KWMain::setCommandCodes(const WindowCommand& command)
{
    if (command.reportKind)
        ReportKind = command.reportKind;
    if (command.programLocation0)
        ProgramLocation = 0;
    if (command.startPerson0)
        StartPerson = 0;
    if (command.passedPerson0)
        PassedPerson = 0;
    if (command.outputMode)
        OutputMode = command.outputMode;
    if (command.listKind != 0) {
        ListKind = command.listKind;
        ListTitle = itemCaption(command.item);
    }
    if (command.relateUnload0)
        RelateClosePermit = 0;
    if (command.signalCode != KeepCode)
        SignalCode = command.signalCode;
    if (command.returnText == ReturnTextFrom::OwnCaption)
        ReturnText = ReturnTextFromCaption(itemCaption(command.item));
    else if (command.returnText == ReturnTextFrom::WitnessListCaption)
        ReturnText = ReturnTextFromCaption(itemCaption(WitnessListItem));
    if (command.quietBeforeShow != KeepCode)
        QuietNotFound = command.quietBeforeShow;
    if (command.xrerange1)
        xrerange = 1;
}

void KWMain::showCommandWindow(const WindowCommand& command)
{
    switch (command.kind) {
    case CommandKind::NoWindow:
        return;
    case CommandKind::Backup:
    case CommandKind::Restore:
    case CommandKind::FindDatabase:
        switchDatabase(command);
        return;
    default:
        OpenWindow(command.window, {.modal = command.modal, .newInstance = command.newInstance});
        // A window that is closed again when its opener returns was shown
        // modally: the main window is the active one again, as when a child
        // window closes, and restores the frame's caption and its panels.
        if (!windows().isLoaded(command.window) && isActiveChild())
            Form_Activate();
    }
}

bool KWMain::isActiveChild() const
{
    const auto* sub = qobject_cast<const QMdiSubWindow*>(parentWidget());
    if (!sub || !sub->mdiArea())
        return true;
    const QMdiSubWindow* active = sub->mdiArea()->activeSubWindow();
    return !active || active == sub;
}

// The database is closed while the window works on its files and opened
// again afterwards, also when the window failed: the error is reported once
// the database is open again.
void KWMain::switchDatabase(const WindowCommand& command)
{
    const bool restore = command.kind == CommandKind::Restore;
    const bool find = command.kind == CommandKind::FindDatabase;
    // Restoring or finding another database changes the data under the
    // windows that show it, so they close first; one that refuses stops the switch.
    if ((restore || find) && !CloseDatabaseWindows())
        return;
    if (restore)
        FileBeingOpened = ClosingFiles;
    CloseFiles();
    CloseEveryNumberedFile();
    if (restore)
        FileBeingOpened = FilesClosed;
    if (find) {
        ReturnText.clear();
        QuietNotFound = 1;
    }
    std::exception_ptr failure;
    try {
        OpenWindow(command.window, {.modal = true});
    } catch (const std::exception&) {
        failure = std::current_exception();
    }
    KeyNumber = 0;
    if (restore)
        windows().unload(command.window);
    DoEvents(command.kind == CommandKind::Backup ? BackupEvents : 1);
    if (find) {
        QuietNotFound = 0;
        DataPath = FoundDataPath(ReturnText, DataPath);
    }
    OpenDataFolder();
    if (restore || find)
        ForgetDatabaseState();
    if (failure)
        std::rethrow_exception(failure);
}

void KWMain::connectWindowCommands()
{
    Command5 = newControl<QPushButton>("Command5", this, "Search for Duplicates", UnplacedRect, ControlFlags::Hidden);
    for (const auto table : {ReportCommands(), FileCommands()})
        for (const WindowCommand& command : table) {
            const auto run = [this, &command] { runCommand(command); };
            if (QAction* action = menuItem(command.item))
                connect(action, &QAction::triggered, this, run);
            else if (auto* button = qobject_cast<QPushButton*>(control(command.item)))
                connect(button, &QPushButton::clicked, this, run);
        }
    Command5->setEnabled(!IsMenuItemPending("Command5"));
}

void KWMain::connectCommands()
{
    for (const CommandRow& row : Commands)
        connect(menuItem(std::string(row.item)), &QAction::triggered, this, row.command);
    for (const char* button : LanguageButtons)
        connect(static_cast<QPushButton*>(control(button)), &QPushButton::clicked, this, changelang_Click);
    for (int index = 0; index < FixpathEntries; ++index)
        connect(menuItem("Fixpath", index), &QAction::triggered, this, [this, index] { Fixpath_Click(index); });
    connect(menuItem("printersetup"), &QAction::triggered, this, &KWMain::printersetup_Click);
    connectWindowCommands();
}

} // namespace kw
