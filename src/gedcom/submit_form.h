#pragma once
// The submitter dialog: name, three address lines, phone and e-mail of the
// person who hands an exported file to others, kept in Submittr.KW of the
// program folder, one field a line.

#include <QDialog>

#include <array>
#include <filesystem>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kw {

// The submitter file every export reads and this dialog writes.
std::filesystem::path SubmitterFile();

class SubmitFRM : public QDialog {
    Q_OBJECT
public:
    SubmitFRM();
    ~SubmitFRM() override;

    void Form_Load();
    // Enter moves on as Tab does from the name, address and phone boxes,
    // presses a focused button, and does nothing in the e-mail box.
    void Form_KeyPress(QKeyEvent* event);
    void Command1_Click();
    void Command2_Click();

    QLabel* Label2;
    std::array<QLabel*, 6> Label1{};
    std::array<QLineEdit*, 6> Text1{};
    QPushButton* Command1;
    QPushButton* Command2;

protected:
    void keyPressEvent(QKeyEvent* event) override { Form_KeyPress(event); }

private:
    void createControls();
    void connectEvents();
};

} // namespace kw
