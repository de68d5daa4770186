#pragma once
// How much of each source a GEDCOM export writes: all fields, the fields each
// source prints in footnotes, or the fields ticked here; the answer goes into
// GedOptions (12, 14, 26 to 42).

#include <QDialog>

#include <array>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace kw {

class SourceSelectGedcom : public QDialog {
    Q_OBJECT
public:
    SourceSelectGedcom();

    void Form_Load();
    void FieldCHK_Click();
    void Command1_Click();

    QLabel* Label1;
    QRadioButton* Option1;
    QRadioButton* Option2;
    QRadioButton* Option3;
    // Fields 0 to 14; 9 and 14 (the pictures) are hidden.
    std::array<QCheckBox*, 15> FieldCHK{};
    QCheckBox* Check1;
    QCheckBox* Check2;
    QCheckBox* Check3;
    QPushButton* Command1;
};

} // namespace kw
