#pragma once
// The main window's commands that open a report, chart, list, tool or
// utility window. Each is one row: the codes it hands to the window through
// the shared globals, the window and how it is shown, the steps around the
// showing and what an unexpected error does. One runner (KWMain::runCommand)
// performs every row, so the commands differ only in their data.

#include <cstdint>
#include <span>
#include <string>

namespace kw {

// The mouse pointer while the command runs.
enum class Pointer : uint8_t {
    Unchanged,
    Screen,     // the hourglass everywhere until the command ends
    MainWindow, // the hourglass over the main window only
};

// What an unexpected error in a step does.
enum class OnError : uint8_t {
    Trap, // entry and exit traced under the handler's name; the error is reported and the command ends
    Skip, // no trace entry; the failing step is skipped and the command goes on
    None, // no trace entry; the command ends and the error is reported
};

// What the command does besides setting codes and showing a window.
enum class CommandKind : uint8_t {
    Show,
    AncestorChart, // guarded against a second click; restores a minimised chart window
    Backup,        // the database switch around a modal window
    Restore,
    FindDatabase,
    Edit,          // the Edit command and its choice of start person
    NoWindow,      // sets its codes only
};

// Where ReturnText comes from.
enum class ReturnTextFrom : uint8_t {
    Unchanged,
    OwnCaption,         // the item's caption without its accelerator mark
    WitnessListCaption, // the caption of the Witness list item, as that command passes it
};

// A numeric code that a row leaves as it is.
inline constexpr int32_t KeepCode = -1;

struct WindowCommand {
    const char* item;    // menu item or button
    const char* handler; // the name the error trap knows the command by
    const char* window;  // the window shown; empty for none
    CommandKind kind = CommandKind::Show;
    // The codes, set in this order after any unloading of the person list.
    const char* reportKind = nullptr; // nullptr: left as it is
    bool programLocation0 = false;
    bool startPerson0 = false;
    bool passedPerson0 = false;
    const char* outputMode = nullptr;
    int16_t listKind = 0; // 1 to 6 sets ListKind and ListTitle (the item's caption); 0 leaves both
    bool relateUnload0 = false;
    int32_t signalCode = KeepCode;
    ReturnTextFrom returnText = ReturnTextFrom::Unchanged;
    int16_t quietBeforeShow = KeepCode; // QuietNotFound before the window is shown
    bool quietAfterShow0 = false;           // QuietNotFound := 0 once the window is up
    bool xrerange1 = false;
    // The steps around the codes.
    Pointer pointer = Pointer::Screen;
    bool eventsBefore = false; // let pending events run before the codes
    bool unloadList = false;   // unload the person list Numberl before the codes
    bool unloadWindowFirst = false;
    bool eventsAfter = true;   // let pending events run once the window is up
    bool modal = false;
    bool newInstance = false;
    OnError onError = OnError::None;
};

// The report, chart and list commands of the Descendant, Ancestor, Lists and Other menus.
std::span<const WindowCommand> ReportCommands();
// The commands of the File menu, the Edit item and the buttons.
std::span<const WindowCommand> FileCommands();
// The row of an item or button in either table; nullptr when it has none.
const WindowCommand* FindWindowCommand(const std::string& item);

// ReturnText from a caption: a leading "&" becomes a blank; a later one is
// dropped and at most 50 characters after it are kept; without one the
// caption is taken as it is.
std::string ReturnTextFromCaption(const std::string& caption);

// The data folder a found database leaves: the found folder with a trailing
// separator (none for a bare drive of two characters), or the old folder
// when the search ended without a choice.
std::string FoundDataPath(const std::string& returnText, const std::string& dataPath);

} // namespace kw

namespace kw {

// Holds the main window's busy mark (MenuBusy) at `value` while a guarded
// command runs and gives back the mark it found when the command ends, by
// any way out. The commands let events run, so another command can start and
// end inside one; it then leaves the mark as the outer command set it, and a
// second click can never clear the mark of a command still running.
class MenuBusyMark {
public:
    MenuBusyMark(int16_t& mark, int16_t value) : mark_(mark), found_(mark) { mark_ = value; }
    ~MenuBusyMark() { mark_ = found_; }
    MenuBusyMark(const MenuBusyMark&) = delete;
    MenuBusyMark& operator=(const MenuBusyMark&) = delete;

private:
    int16_t& mark_;
    int16_t found_;
};

class KWMain;

// The mouse pointer of a command, given back on every way out.
class CommandPointer {
public:
    CommandPointer(KWMain& main, Pointer pointer);
    ~CommandPointer();
    CommandPointer(const CommandPointer&) = delete;
    CommandPointer& operator=(const CommandPointer&) = delete;

private:
    KWMain& main_;
    Pointer pointer_;
};

// MenuBusy while the ancestor chart command and the Edit command run.
inline constexpr int16_t AncestorChartBusy = 1;
inline constexpr int16_t EditCommandBusy = 2;

} // namespace kw
