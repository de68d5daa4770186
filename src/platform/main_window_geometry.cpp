#include "platform/main_window_geometry.h"

#include "platform/child_window.h"
#include "platform/geometry.h"
#include "platform/window_registry.h"


#include <algorithm>

namespace kw {

namespace {

constexpr double MinimumWidth = 9600;
constexpr double MinimumHeight = 7200;
constexpr double MaximisedHeightLoss = 120;
constexpr double SmallMainWidth = 9500;
constexpr double SmallMainHeight = 7100;
constexpr double NearEdge = 5;

DialogSize MainWindowSize(const MainGeometry& main)
{
    if (main.maximized)
        return {main.innerWidth, main.height - MaximisedHeightLoss};
    return {main.width, main.height};
}

} // namespace

MainGeometry MainWindowGeometry()
{
    QWidget* main = windows().find("KWMain");
    if (main == nullptr)
        return {};
    // Inside the frame the main window's place is that of its sub-window.
    const QWidget* outer = ChildWindowOf(main);
    return {TwipsLeft(outer), TwipsTop(outer), TwipsWidth(outer), TwipsHeight(outer), TwipsWidth(main),
            outer->isMaximized()};
}

DialogSize SizeAfterMainWindow(const MainGeometry& main)
{
    const DialogSize size = MainWindowSize(main);
    return {std::max(size.width, MinimumWidth), std::max(size.height, MinimumHeight)};
}

WindowPlace PlaceOverMainWindow(const MainGeometry& main)
{
    const bool small = main.width <= SmallMainWidth || main.height <= SmallMainHeight;
    const DialogSize size = MainWindowSize(main);
    return {small || main.left <= NearEdge ? 0 : main.left, small || main.top <= NearEdge ? 0 : main.top, size.width,
            size.height};
}

void CentreOverMainWindow(QWidget* window, double narrowestMain)
{
    const MainGeometry main = MainWindowGeometry();
    if (main.width > narrowestMain)
        SetTwipsLeft(window, main.left + (main.width - TwipsWidth(window)) / 2);
}

void CentreWithinMainWindowSize(QWidget* window, CentreAxes axes)
{
    const MainGeometry main = MainWindowGeometry();
    const auto centred = [](double room, double size) { return size < room ? (room - size) / 2 : 0; };
    SetTwipsLeft(window, centred(main.width, TwipsWidth(window)));
    if (axes == CentreAxes::BothWays)
        SetTwipsTop(window, centred(main.height, TwipsHeight(window)));
}

} // namespace kw
