#pragma once
// Windows that live inside the frame window as its child windows.
//
// A child window is a sub-window of the frame's MDI area. Its place and size
// are those of the sub-window (title bar and border included), as the frame
// reads and sets them, so a form made at a twips size opens at that size.

#include "platform/window_registry.h"

#include <functional>
#include <string>

class QMdiArea;
class QMdiSubWindow;

namespace kw {

// Puts the form into the area as a child window that follows the form's life;
// onActivate, when given, runs each time the child becomes the active one.
QMdiSubWindow* AddChildWindow(QMdiArea& area, QWidget* form, std::function<void()> onActivate);

// Shows the form as a child window of the frame window at the place and size
// it was given in twips, brings it to the front and makes it the active one.
// Without a frame (a window tested alone) the form is shown on its own there.
void ShowChildWindow(QWidget* form, std::function<void()> onActivate);

// The window the frame holds for a form: its sub-window when it is a child of
// the frame, otherwise the form itself.
QWidget* ChildWindowOf(QWidget* form);

// Brings a form that is already shown to the front as the active window:
// its sub-window when it is a child of the frame, else the form itself.
void RaiseChildWindow(QWidget* form);

// Shows the window registered under the name: an open one comes to the
// front as it is, else a new one is made and shown as a child window that is
// destroyed when it closes. onActivate, when given, runs on each activation.
template <typename Form>
void ShowOnlyChildWindow(const std::string& name, void (Form::*onActivate)() = nullptr)
{
    if (QWidget* open = windows().find(name)) {
        RaiseChildWindow(open);
        return;
    }
    auto* form = new Form;
    form->setAttribute(Qt::WA_DeleteOnClose);
    std::function<void()> activate;
    if (onActivate != nullptr)
        activate = [form, onActivate] { (form->*onActivate)(); };
    ShowChildWindow(form, std::move(activate));
}

} // namespace kw
