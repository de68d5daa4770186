#pragma once
// Positions and sizes of windows and controls in twips, 15 to the pixel.
//
// The system places every control in twips and reads the values back to
// compute others. A twips value rarely falls on a whole pixel, so the helper
// keeps the exact twips given beside the widget and answers with them for as
// long as the widget still stands where they put it; once something else has
// moved or sized it (a layout, the user resizing a window), the answer comes
// from its pixels.

class QWidget;

namespace kw {

inline constexpr int TwipsPerPixel = 15;

int TwipsToPixels(double twips);
double PixelsToTwips(int pixels);

// Places and sizes the widget. A negative width or height is refused with
// KwError 380 (invalid property value), as the historic controls did.
void SetTwips(QWidget* widget, double left, double top, double width, double height);
void SetTwipsLeft(QWidget* widget, double left);
void SetTwipsTop(QWidget* widget, double top);
void SetTwipsWidth(QWidget* widget, double width);
void SetTwipsHeight(QWidget* widget, double height);

double TwipsLeft(const QWidget* widget);
double TwipsTop(const QWidget* widget);
double TwipsWidth(const QWidget* widget);
double TwipsHeight(const QWidget* widget);

} // namespace kw
