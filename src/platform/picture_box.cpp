#include "platform/picture_box.h"

#include "platform/codepage.h"
#include "platform/geometry.h"

#include <QColor>
#include <QFontMetrics>
#include <QPainter>

namespace kw {

namespace {

QColor FromBgr(unsigned color)
{
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

} // namespace

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

void PictureBox::Cls()
{
    lines_.clear();
    currentY_ = 0;
    update();
}

void PictureBox::Print(const std::string& text)
{
    lines_.push_back({text, currentY_, foreColor_});
    currentY_ += static_cast<int>(PixelsToTwips(QFontMetrics(font()).height()));
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int ascent = QFontMetrics(font()).ascent();
    for (const Line& line : lines_) {
        painter.setPen(FromBgr(line.color));
        painter.drawText(0, TwipsToPixels(line.top) + ascent, toQt(line.text));
    }
}

} // namespace kw
