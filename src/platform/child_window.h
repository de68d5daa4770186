#pragma once
// Windows that live inside the frame window as its child windows.
//
// A child window is a sub-window of the frame's MDI area. Its place and size
// are those of the sub-window (title bar and border included), as the frame
// reads and sets them, so a form made at a twips size opens at that size.

#include <functional>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace kw {

// Puts the form into the area as a child window that follows the form's life;
// onActivate, when given, runs each time the child becomes the active one.
QMdiSubWindow* AddChildWindow(QMdiArea& area, QWidget* form, std::function<void()> onActivate);

// Shows the form as a child window of the frame window at the place and size
// it was given in twips, brings it to the front and makes it the active one.
// Without a frame (a window tested alone) the form is shown on its own there.
void ShowChildWindow(QWidget* form, std::function<void()> onActivate);

// Brings a form that is already shown to the front as the active window:
// its sub-window when it is a child of the frame, else the form itself.
void RaiseChildWindow(QWidget* form);

} // namespace kw
