#include "platform/geometry.h"

#include "platform/kw_error.h"

#include <QRectF>
#include <QVariant>
#include <QWidget>

#include <cmath>

namespace kw {

namespace {

// The dynamic property holding the twips last set (left, top, width, height).
constexpr const char* kTwipsProperty = "kwTwips";

// The twips value to report for one measure: the stored one while the widget
// still has the pixels it gave, else the pixels in twips.
double Measure(const QWidget* widget, double (QRectF::*stored)() const, int pixels)
{
    const QVariant value = widget->property(kTwipsProperty);
    if (value.isValid()) {
        const double twips = (value.toRectF().*stored)();
        if (TwipsToPixels(twips) == pixels)
            return twips;
    }
    return PixelsToTwips(pixels);
}

} // namespace

int TwipsToPixels(double twips)
{
    return static_cast<int>(std::lround(twips / TwipsPerPixel));
}

double PixelsToTwips(int pixels)
{
    return static_cast<double>(pixels) * TwipsPerPixel;
}

void SetTwips(QWidget* widget, double left, double top, double width, double height)
{
    if (width < 0 || height < 0)
        throw KwError(380, ErrorDescription(380));
    widget->setProperty(kTwipsProperty, QRectF(left, top, width, height));
    widget->move(TwipsToPixels(left), TwipsToPixels(top));
    widget->resize(TwipsToPixels(width), TwipsToPixels(height));
}

void SetTwipsLeft(QWidget* widget, double left)
{
    SetTwips(widget, left, TwipsTop(widget), TwipsWidth(widget), TwipsHeight(widget));
}

void SetTwipsTop(QWidget* widget, double top)
{
    SetTwips(widget, TwipsLeft(widget), top, TwipsWidth(widget), TwipsHeight(widget));
}

void SetTwipsWidth(QWidget* widget, double width)
{
    SetTwips(widget, TwipsLeft(widget), TwipsTop(widget), width, TwipsHeight(widget));
}

void SetTwipsHeight(QWidget* widget, double height)
{
    SetTwips(widget, TwipsLeft(widget), TwipsTop(widget), TwipsWidth(widget), height);
}

double TwipsLeft(const QWidget* widget)
{
    return Measure(widget, &QRectF::left, widget->x());
}

double TwipsTop(const QWidget* widget)
{
    return Measure(widget, &QRectF::top, widget->y());
}

double TwipsWidth(const QWidget* widget)
{
    return Measure(widget, &QRectF::width, widget->width());
}

double TwipsHeight(const QWidget* widget)
{
    return Measure(widget, &QRectF::height, widget->height());
}

} // namespace kw
