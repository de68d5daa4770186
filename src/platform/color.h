#pragma once
// Colours travel through the program as the historic colour value
// 0x00BBGGRR; they become QColor only where they are drawn or chosen.

#include <QColor>

namespace kw {

inline QColor ToQColor(unsigned bgr)
{
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF), static_cast<int>((bgr >> 16) & 0xFF));
}

inline unsigned FromQColor(const QColor& color)
{
    return static_cast<unsigned>(color.red()) | (static_cast<unsigned>(color.green()) << 8) |
           (static_cast<unsigned>(color.blue()) << 16);
}

} // namespace kw
