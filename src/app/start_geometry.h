#pragma once
// The sizes the program starts with: the frame from the window-size option,
// the window-size items the screen is too narrow for, and the rounding the
// centred panels use. Sizes are in twips.

#include <cstdint>
#include <string>
#include <utility>

class QWidget;

namespace kw {

enum class FrameState { Unchanged, Maximized, Normal };

struct StartFrame {
    FrameState state;
    double width;
    double height;
    bool operator==(const StartFrame&) const = default;
};

// The frame for the window-size option on a screen of that size: maximized
// (mode 1), a fixed or the user's own size (modes 2 to 5) when the screen is
// large enough, otherwise unchanged at the screen's size.
StartFrame StartFrameFor(int16_t mode, double screenWidth, double screenHeight, double customWidth,
                         double customHeight);

// True when the window-size item of the Help menu is hidden at start on a
// screen that narrow; items without a bound are never hidden here.
bool IsPresetItemHiddenAtStart(const std::string& item, double screenWidth);

// Half of a difference of twips: rounded to a whole twip first (halves to the
// even number), then halved with the remainder dropped.
int HalfOf(double difference);

// The primary screen's width and height.
std::pair<double, double> ScreenTwips();

// Puts the frame in that state and, for a normal frame, sets its width and then its height.
void SetFrameSize(QWidget& frame, const StartFrame& size);

} // namespace kw
