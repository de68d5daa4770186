#pragma once
// A picture box that text is printed into, the way the historic picture boxes
// worked: Cls clears it, CurrentX and CurrentY are the print position in
// twips, and the font and ForeColor apply to what is printed next.
//
// Print is a line print: the text goes at the print position, then CurrentX
// returns to 0 and CurrentY moves down one line of the current font.
// PrintOn is a continuing print: the text goes at the print position and
// CurrentX moves behind it on the same line. The box keeps everything it
// printed (lines()), so what a window drew can be read back.

#include <QFontMetricsF>
#include <QWidget>

#include <optional>
#include <string>
#include <vector>

namespace kw {

class PictureBox : public QWidget {
public:
    struct Line {
        std::string text;
        int top; // twips
        unsigned color; // 0x00BBGGRR
        int left = 0; // twips
        double fontSize = 0; // points
        bool bold = false;
    };

    explicit PictureBox(QWidget* parent);

    void Cls();
    void Print(const std::string& text);
    void PrintOn(const std::string& text);
    void setCurrentY(int twips) { currentY_ = twips; }
    int currentY() const { return currentY_; }
    void setCurrentX(int twips) { currentX_ = twips; }
    int currentX() const { return currentX_; }
    void setForeColor(unsigned color) { foreColor_ = color; }
    unsigned foreColor() const { return foreColor_; }

    void setFontName(const std::string& name);
    void setFontSize(double points);
    double fontSize() const;
    void setFontBold(bool bold);
    bool fontBold() const;
    // Width of the text in the current font, in twips (fractions kept).
    double TextWidth(const std::string& text) const;

    const std::vector<Line>& lines() const { return lines_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void record(const std::string& text);
    const QFontMetricsF& metrics() const;

    std::vector<Line> lines_;
    int currentY_ = 0;
    int currentX_ = 0;
    unsigned foreColor_ = 0;
    // Measuring is frequent (every continuing print and every centred or
    // right-aligned text), so the metrics of the current font are made once.
    mutable std::optional<QFontMetricsF> metrics_;
};

} // namespace kw
