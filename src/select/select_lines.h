#pragma once
// The lines of the selection window's name lists. Every person line ends
// with the number sign and the person number, and the list item also keeps
// that number itself: the window takes the chosen person from the item,
// never from the text, so a name that happens to hold the sign cannot
// mislead it. The continuation line that loads the next page keeps no number.

#include <QStringList>

#include <cstdint>
#include <string>
#include <vector>

class QListWidget;
class QListWidgetItem;

namespace kw {

// The character written between a name and its number (option "NUMBR"; 0 counts as "#").
char NumberSignCharacter();

// "Name  #57": the full name without trailing blanks, two blanks, the sign and the number.
std::string PersonLineText(const std::string& fullName, int32_t person);
// "* Ann Berg  #57": an alternate name.
std::string AltNameLineText(const std::string& altName, int32_t person);
// " 1850   Anna Maria Berg  #57": a line of the birth-year order.
std::string BirthOrderLineText(const std::string& year, const std::string& fullName, int32_t person);
// " 1850 * Ann Berg  #57": an alternate name in the birth-year order.
std::string BirthOrderAltLineText(const std::string& year, const std::string& altName, int32_t person);

// The year a birth-year line sorts by: from the born date, else the baptized,
// else the christened date, in the layout of the date format.
std::string BirthYearText(const std::string& born, const std::string& baptized, const std::string& christened,
                          int dateFormat);

void AddPersonLine(QListWidget& list, const std::string& text, int32_t person);

// Person lines gathered while a list is filled and added to it in one
// insertion, which costs the list far less than one insertion per line.
class LineBatch {
public:
    void add(const std::string& text, int32_t person);
    // Appends the gathered lines to the list (an unsorted one) and forgets them.
    void flushInto(QListWidget& list);

private:
    QStringList texts_;
    std::vector<int32_t> persons_;
};
void AddContinuationLine(QListWidget& list, const std::string& text);
bool IsPersonLine(const QListWidgetItem& item);
int32_t LinePerson(const QListWidgetItem& item);

} // namespace kw
