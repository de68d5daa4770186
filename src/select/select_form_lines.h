#pragma once
// The lines of the selection window's name lists. Every person line ends
// with the number sign and the person number, but the window never takes the
// chosen person from the text, so a name that happens to hold the sign cannot
// mislead it: List1 holds its lines in the order of the window's LineNumbers
// (a row is the person of that entry), and the sorted List2 keeps the number
// in each of its items. The continuation line that loads the next page is
// neither.

#include <QStringList>

#include <cstdint>
#include <string>
#include <string_view>

class QListWidget;
class QListWidgetItem;

namespace kw {

// The character written between a name and its number (option "NUMBR"; 0 counts as "#").
char NumberSignCharacter();

// "Name  #57": the full name without trailing blanks, two blanks, the sign and the number.
std::string PersonLineText(std::string_view fullName, int32_t person);
// "* Ann Berg  #57": an alternate name.
std::string AltNameLineText(std::string_view altName, int32_t person);
// " 1850   Anna Maria Berg  #57": a line of the birth-year order.
std::string BirthOrderLineText(const std::string& year, std::string_view fullName, int32_t person);
// " 1850 * Ann Berg  #57": an alternate name in the birth-year order.
std::string BirthOrderAltLineText(const std::string& year, std::string_view altName, int32_t person);

// The year a birth-year line sorts by: from the born date, else the baptized,
// else the christened date, in the layout of the date format.
std::string BirthYearText(const std::string& born, const std::string& baptized, const std::string& christened,
                          int dateFormat);

// Adds a line that keeps its person in the item (the sorted list).
void AddPersonLine(QListWidget& list, const std::string& text, int32_t person);

// Lines gathered while List1 is filled and added to it in one insertion,
// which costs the list far less than one insertion per line.
class LineBatch {
public:
    void add(const std::string& text);
    // Appends the gathered lines to the list (an unsorted one) and forgets them.
    void flushInto(QListWidget& list);

private:
    QStringList texts_;
};

void AddContinuationLine(QListWidget& list, const std::string& text);
// An item added by AddPersonLine, and the person it keeps.
bool IsPersonLine(const QListWidgetItem& item);
int32_t LinePerson(const QListWidgetItem& item);

} // namespace kw
