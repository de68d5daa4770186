#include "platform/picture_box.h"

#include "platform/codepage.h"
#include "platform/geometry.h"

#include <QColor>
#include <QEvent>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace kw {

namespace {

QColor FromBgr(unsigned color)
{
    // A colour with the top bit set names a system colour: the window text.
    if ((color & 0x80000000u) != 0)
        return QColor(Qt::black);
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

} // namespace

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

void PictureBox::Cls()
{
    lines_.clear();
    currentY_ = 0;
    currentX_ = 0;
    update();
}

void PictureBox::record(const std::string& text)
{
    lines_.push_back({text, currentY_, foreColor_, currentX_, fontSize(), fontBold()});
    update();
}

void PictureBox::Print(const std::string& text)
{
    record(text);
    currentX_ = 0;
    currentY_ += static_cast<int>(PixelsToTwips(fontMetrics().height()));
}

void PictureBox::PrintOn(const std::string& text)
{
    record(text);
    currentX_ += static_cast<int>(std::lround(TextWidth(text)));
}

void PictureBox::setFontName(const std::string& name)
{
    QFont f = font();
    f.setFamily(toQt(name));
    setFont(f);
}

void PictureBox::setFontSize(double points)
{
    QFont f = font();
    f.setPointSizeF(points);
    setFont(f);
}

double PictureBox::fontSize() const { return font().pointSizeF(); }

void PictureBox::setFontBold(bool bold)
{
    QFont f = font();
    f.setBold(bold);
    setFont(f);
}

bool PictureBox::fontBold() const { return font().bold(); }

double PictureBox::TextWidth(const std::string& text) const
{
    return metrics().horizontalAdvance(toQt(text)) * TwipsPerPixel;
}

const QFontMetricsF& PictureBox::metrics() const
{
    if (!metrics_)
        metrics_.emplace(font());
    return *metrics_;
}

void PictureBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        metrics_.reset();
    QWidget::changeEvent(event);
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    for (const Line& line : lines_) {
        QFont f = font();
        if (line.fontSize > 0)
            f.setPointSizeF(line.fontSize);
        f.setBold(line.bold);
        painter.setFont(f);
        painter.setPen(FromBgr(line.color));
        painter.drawText(TwipsToPixels(line.left), TwipsToPixels(line.top) + QFontMetrics(f).ascent(),
                         toQt(line.text));
    }
}

} // namespace kw
