#pragma once
// The frame window: holds the main window, the edit screen and the report
// and chart windows as child windows. A close request closes the open child
// windows one at a time before the frame itself closes; a resize makes every
// open child fill the frame again.

#include "platform/control_kit.h"

#include <QMainWindow>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QMdiArea;
class QWidget;

namespace kw {

class ProcTrace;

// SignalCode while the program is ending; the frame then leaves its children alone.
inline constexpr int32_t ProgramEnding = 31233;
// SignalCode set by an Exit button before it closes the frame.
inline constexpr int32_t ExitButtonPressed = 97531;
// SignalCode while the shut-down stores the start person.
inline constexpr int32_t StoringStartPerson = 8888;
// The start-person mode "the person which was showing the last time you used edit".
inline constexpr int16_t LastShownStartPerson = 2;

// Shows the backup question window modally; it leaves its answer in
// BackupAnswer. Installed by the window's module. While none is installed the
// question is not asked and the program stops without a backup.
inline std::function<void()> ShowBackupQuestion;
// Shows the backup window modally while the database files are closed;
// installed by the backup window's module. While none is installed the answer
// "make a backup" stops the program without one.
inline std::function<void()> ShowBackupWindow;

// Closes every file opened by number.
void CloseEveryNumberedFile();

// The child windows a close request closes, first match first.
const std::vector<std::string>& CloseOrder();
// The child windows a frame resize sizes, in this order.
const std::vector<std::string>& ResizeOrder();

// True when the exit asks about a backup: the reminder is on, the database
// holds a person, and a person was added since the backup window last loaded
// (or the mark was reset by an opening or a saved person).
bool BackupQuestionDue(int16_t reminder, int32_t nextPersonNumber, int32_t backupMark);

// What an answer of the backup question leads to.
enum class BackupStep {
    StopWithoutBackup,
    KeepRunning,
    BackupThenStop, // the database files close and the backup window shows
};
BackupStep BackupStepFor(int16_t answer, bool backupWindowInstalled);

class MDIForm1 : public QMainWindow {
    Q_OBJECT
public:
    MDIForm1();
    QMdiArea* mdiArea() const { return mdiArea_; }

    void MDIForm_Load();
    // The close request: true cancels it (a child window was closed instead,
    // or the user chose to keep the program running).
    bool MDIForm_QueryUnload();
    // The shut-down once the frame closes: the database files closed, the
    // start person stored and the record manager stopped.
    void MDIForm_Unload();
    void MDIForm_Resize();

    // 1 once the close request closed the database files for the backup window.
    int16_t FilesClosedForBackup = 0;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QueuedStep resizeStep_{this, [this] { MDIForm_Resize(); }}; // see KWMain: resizes are handled from the event loop
    // True when the answer keeps the program running. The Exit-button path
    // lets events run between the steps, for the windows that are closing.
    bool askAboutBackup(const ProcTrace& trace, bool exitButton);
    QMdiArea* mdiArea_;
};

} // namespace kw
