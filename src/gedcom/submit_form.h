#pragma once
// The submitter dialog: name, three address lines, phone and e-mail of the
// person who hands an exported file to others, kept in Submittr.KW of the
// program folder, one field a line.

#include <QDialog>

#include <array>
#include <filesystem>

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
    void Command1_Click();
    void Command2_Click();

    QLabel* Label2;
    std::array<QLabel*, 6> Label1{};
    std::array<QLineEdit*, 6> Text1{};
    QPushButton* Command1;
    QPushButton* Command2;

private:
    void createControls();
    void connectEvents();
};

} // namespace kw
