#include "platform/main_window_geometry.h"

#include "platform/geometry.h"
#include "platform/window_registry.h"

#include <QMdiSubWindow>

#include <algorithm>

namespace kw {

namespace {

constexpr double MinimumWidth = 9600;
constexpr double MinimumHeight = 7200;
constexpr double MaximisedHeightLoss = 120;

} // namespace

MainGeometry MainWindowGeometry()
{
    const QWidget* main = windows().find("KWMain");
    if (main == nullptr)
        return {};
    // Inside the frame the main window's place is that of its sub-window.
    const QWidget* outer = main;
    if (auto* sub = qobject_cast<const QMdiSubWindow*>(main->parentWidget()))
        outer = sub;
    return {TwipsLeft(outer), TwipsTop(outer), TwipsWidth(outer), TwipsHeight(outer), TwipsWidth(main),
            outer->isMaximized()};
}

DialogSize SizeAfterMainWindow(const MainGeometry& main)
{
    double width = main.maximized ? main.innerWidth : main.width;
    double height = main.maximized ? main.height - MaximisedHeightLoss : main.height;
    return {std::max(width, MinimumWidth), std::max(height, MinimumHeight)};
}

} // namespace kw
