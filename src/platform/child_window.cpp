#include "platform/child_window.h"

#include "platform/geometry.h"
#include "platform/window_registry.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <utility>

namespace kw {

QMdiSubWindow* AddChildWindow(QMdiArea& area, QWidget* form, std::function<void()> onActivate)
{
    QMdiSubWindow* sub = area.addSubWindow(form);
    QObject::connect(&area, &QMdiArea::subWindowActivated, form,
                     [sub, activate = std::move(onActivate)](QMdiSubWindow* active) {
                         if (active == sub && activate)
                             activate();
                     });
    QObject::connect(form, &QObject::destroyed, sub, &QObject::deleteLater);
    return sub;
}

void ShowChildWindow(QWidget* form, std::function<void()> onActivate)
{
    QWidget* frame = windows().find("MDIForm1");
    if (auto* area = frame ? frame->findChild<QMdiArea*>() : nullptr) {
        // Read before the sub-window takes the form in and moves it to its corner.
        const double left = TwipsLeft(form), top = TwipsTop(form);
        const double width = TwipsWidth(form), height = TwipsHeight(form);
        SetTwips(AddChildWindow(*area, form, std::move(onActivate)), left, top, width, height);
    }
    RaiseChildWindow(form);
}

QWidget* ChildWindowOf(QWidget* form)
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget()))
        return sub;
    return form;
}

void RaiseChildWindow(QWidget* form)
{
    QWidget* window = ChildWindowOf(form);
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace kw
