#pragma once
// The one place that knows how each of the program's windows is shown, by its
// historic name ("GEDCOMIN", "OptionsFRM", "EditForm"). The main window's
// commands set the globals a window reads and then ask for the window by
// name; a window that has no opener here is not part of the program yet, and
// the menu items that would show it stay disabled. A window that arrives adds
// one row to the table in window_openers.cpp.

#include <functional>
#include <string>

namespace kw {

// How a command wants its window shown.
struct ShowRequest {
    bool modal = false;       // the call returns when the window has closed
    bool newInstance = false; // a new window even when one is loaded; the loaded one is left alone
};

// Creates the window when it is not loaded (its load step reads the globals)
// and shows it; a loaded window is brought to the front.
using WindowOpener = std::function<void(const ShowRequest&)>;

// True when the window of that name can be shown.
bool HasWindowOpener(const std::string& window);

// Shows the window through its opener; nothing for a window without one.
void OpenWindow(const std::string& window, const ShowRequest& request);

// For tests: while it lives, `window` is shown by `opener` in place of its own
// opener (or gains one), so a test sees the globals at the moment of showing.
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
