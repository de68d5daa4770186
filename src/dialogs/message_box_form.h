#pragma once
// What every message box of the program's own shares: an opener fills the
// box's inputs, shows it modal and reads the answer from a global after it
// closed. Each answer button writes its value and closes the box; Enter
// presses the focused button (or the box's default one), Esc presses the
// box's cancel button, and closing the box with the window's close command
// writes nothing, so the opener's starting value stands.

#include <QDialog>

#include <string>

class QLabel;
class QPushButton;

namespace kw {

// Input of a box: the whole body text of the missing-source box.
inline std::string InputPrompt;

// Puts the box centred across the frame window (restoring a minimised frame
// first); at the frame's left edge when the box is not narrower. Nothing
// happens without a frame window.
void CentreOnFrame(QWidget& box);

class MessageBoxForm : public QDialog {
    Q_OBJECT
public:
    MessageBoxForm() = default;

protected:
    // The layout the import's two-answer boxes share: a text over a wide
    // first button and a narrower second one; Esc presses the second.
    struct TwoAnswerControls {
        QLabel* text;
        QPushButton* first;
        QPushButton* second;
    };
    TwoAnswerControls createTwoAnswerControls();

    // The button Esc presses, and the one that takes the focus when the box shows.
    void setCancelButton(QPushButton* button) { cancelButton_ = button; }
    void setFocusButton(QPushButton* button) { focusButton_ = button; }

    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QPushButton* cancelButton_ = nullptr;
    QPushButton* focusButton_ = nullptr;
};

} // namespace kw
