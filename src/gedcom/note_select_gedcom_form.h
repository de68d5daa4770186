#pragma once
// The choice of note kinds for a GEDCOM export: one box per 'print where'
// code 1 to 7 of a note link.

#include <QDialog>

#include <array>
#include <cstdint>

class QCheckBox;
class QLabel;
class QPushButton;

namespace kw {

// Entry k = 1: notes with 'print where' code k are wanted (1 to 7).
inline std::array<int16_t, 8> NoteWhereChosen{};

class NoteSelectGedcom : public QDialog {
    Q_OBJECT
public:
    NoteSelectGedcom();

    void Command1_Click();

    QLabel* Label1;
    QLabel* Label2;
    // Entries 1 to 7.
    std::array<QCheckBox*, 8> NoteCHK{};
    QPushButton* Command1;
};

} // namespace kw
