#pragma once
// The program's windows, each with the function that shows it: the one place
// that ties a historic window name to its window class. A window that arrives
// adds one row in program_windows.cpp, and every item that shows it is enabled
// from then on.

namespace kw {

// Installs an opener for every window of the program; the start-up does this
// before the main window builds its menus.
void InstallWindowOpeners();

} // namespace kw
