#pragma once
// Windows shown by their historic name ("GEDCOMIN", "OptionsFRM",
// "msgboxj15FRM"). The main window's commands set the globals a window reads
// and then ask for the window by name; an engine that must show a window (a
// message box of its own, the error report) asks the same way and hands the
// window its inputs in the request, so it needs no widget header. The program
// installs its table of openers at start; a window that has no opener is not
// part of the program yet, and the menu items that would show it stay
// disabled.

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace kw {

// The named inputs a window is handed ("ErrorNumber" -> "13").
using WindowInputs = std::map<std::string, std::string, std::less<>>;

// How a caller wants its window shown, and with what.
struct ShowRequest {
    bool modal = false;       // the call returns when the window has closed
    bool newInstance = false; // a new window even when one is loaded; the loaded one is left alone
    WindowInputs inputs{};    // empty for a window that reads only globals

    // The input of that name; empty when the caller gave none.
    std::string input(std::string_view name) const;
};

// Creates the window when it is not loaded (its load step reads the globals
// and the request's inputs) and shows it; a loaded window is brought to the
// front.
using WindowOpener = std::function<void(const ShowRequest&)>;

// Makes `opener` the program's way of showing `window`.
void SetWindowOpener(const std::string& window, WindowOpener opener);

// True when the window of that name can be shown.
bool HasWindowOpener(const std::string& window);

// Shows the window through its opener; nothing for a window without one.
void OpenWindow(const std::string& window, const ShowRequest& request);

// For tests: while it lives, `window` is shown by `opener` in place of its own
// opener (or gains one), so a test sees the globals and inputs at the moment of
// showing and answers without a window.
class ScopedWindowOpener {
public:
    ScopedWindowOpener(std::string window, WindowOpener opener);
    ~ScopedWindowOpener();
    ScopedWindowOpener(const ScopedWindowOpener&) = delete;
    ScopedWindowOpener& operator=(const ScopedWindowOpener&) = delete;

private:
    std::string window_;
    WindowOpener previous_;
};

} // namespace kw
