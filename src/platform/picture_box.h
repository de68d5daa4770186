#pragma once
// A picture box that prints lines of text, one under the other, the way the
// main window's panels show their messages: Cls clears it, CurrentY is the
// vertical print position in twips and ForeColor the colour of what follows.

#include <QWidget>

#include <string>
#include <vector>

namespace kw {

class PictureBox : public QWidget {
public:
    struct Line {
        std::string text;
        int top; // twips
        unsigned color; // 0x00BBGGRR
    };

    explicit PictureBox(QWidget* parent);

    void Cls();
    void Print(const std::string& text);
    void setCurrentY(int twips) { currentY_ = twips; }
    int currentY() const { return currentY_; }
    void setForeColor(unsigned color) { foreColor_ = color; }
    unsigned foreColor() const { return foreColor_; }
    const std::vector<Line>& lines() const { return lines_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<Line> lines_;
    int currentY_ = 0;
    unsigned foreColor_ = 0;
};

} // namespace kw
