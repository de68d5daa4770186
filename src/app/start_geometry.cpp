#include "app/start_geometry.h"

#include "app/main_window.h"
#include "platform/geometry.h"
#include "platform/runtime.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <string_view>

namespace kw {

namespace {

// Start size 3 asks for a wider screen than its Help menu item does.
constexpr double Mode3ScreenWidth = 11900;

// The custom size is taken only within these bounds, on a screen at most
// this much narrower than the size asked for.
constexpr double CustomWidthAbove = 2000;
constexpr double CustomHeightAbove = 1000;
constexpr double CustomSizeBelow = 99000;
constexpr double CustomScreenMargin = 500;

struct PresetBound {
    std::string_view item;
    double narrowestScreen;
};

constexpr PresetBound PresetBounds[] = {
    {"set640", 10000},
    {"set800", 12000},
    {"set1024", 15000},
    {"set1440", 21500},
};

StartFrame NormalFrame(const std::pair<double, double>& size)
{
    return {FrameState::Normal, size.first, size.second};
}

} // namespace

StartFrame StartFrameFor(int16_t mode, double screenWidth, double screenHeight, double customWidth,
                         double customHeight)
{
    const StartFrame unchanged{FrameState::Unchanged, screenWidth, screenHeight};
    switch (mode) {
    case 1:
        return {FrameState::Maximized, screenWidth, screenHeight};
    case 2:
        return NormalFrame(*FrameSizeFor("set640", screenWidth, screenHeight));
    case 3:
        if (screenWidth > Mode3ScreenWidth)
            return NormalFrame(*FrameSizeFor("set800", screenWidth, screenHeight));
        return unchanged;
    case 4:
        if (const auto size = FrameSizeFor("set1024", screenWidth, screenHeight))
            return NormalFrame(*size);
        return unchanged;
    case 5:
        if (customWidth > CustomWidthAbove && customWidth < CustomSizeBelow && customHeight > CustomHeightAbove &&
            customHeight < CustomSizeBelow && screenWidth > customWidth - CustomScreenMargin)
            return {FrameState::Normal, customWidth, customHeight};
        return unchanged;
    default:
        return unchanged;
    }
}

bool IsPresetItemHiddenAtStart(const std::string& item, double screenWidth)
{
    for (const PresetBound& bound : PresetBounds)
        if (item == bound.item)
            return screenWidth < bound.narrowestScreen;
    return false;
}

int HalfOf(double difference)
{
    return RoundHalfEven(difference) / 2;
}

std::pair<double, double> ScreenTwips()
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    return {PixelsToTwips(screen.width()), PixelsToTwips(screen.height())};
}

void SetFrameSize(QWidget& frame, const StartFrame& size)
{
    switch (size.state) {
    case FrameState::Unchanged:
        return;
    case FrameState::Maximized:
        frame.setWindowState((frame.windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
        return;
    case FrameState::Normal:
        frame.setWindowState(frame.windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
        SetTwipsWidth(&frame, size.width);
        SetTwipsHeight(&frame, size.height);
        return;
    }
}

} // namespace kw
