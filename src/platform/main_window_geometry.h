#pragma once
// The main window's place and size as the dialogs that open over it read
// them, in twips, and the size such a dialog takes from it.

class QWidget;

namespace kw {

struct MainGeometry {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    double innerWidth = 0; // the width of its client area
    bool maximized = false;
};

// The main window as it stands now; all zero when it is not loaded.
MainGeometry MainWindowGeometry();

struct DialogSize {
    double width;
    double height;
};

// The main window's size (when maximised, its inner width and its height less
// 120), raised to at least 9600 by 7200.
DialogSize SizeAfterMainWindow(const MainGeometry& main);

struct WindowPlace {
    double left;
    double top;
    double width;
    double height;
};

// A window that opens over the main window: at its left and top, each only
// when above 5, or at the top left corner when the main window is at most
// 9500 wide or at most 7100 high; as large as the main window (when
// maximised, its inner width and its height less 120).
WindowPlace PlaceOverMainWindow(const MainGeometry& main);

// Centres the window horizontally over the main window when the main window
// is wider than narrowestMain; otherwise its left edge stays where it is.
void CentreOverMainWindow(QWidget* window, double narrowestMain);

enum class CentreAxes { Horizontally, BothWays };

// Centres the window within the main window's width (and, both ways, its
// height), counted from the corner of the screen: the main window's own place
// is not added. A window not smaller than the main window goes to 0.
void CentreWithinMainWindowSize(QWidget* window, CentreAxes axes);

} // namespace kw
