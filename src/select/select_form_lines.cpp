#include "select/select_form_lines.h"

#include "common/options.h"
#include "platform/codepage.h"
#include "platform/runtime.h"

#include <QListWidget>

#include <charconv>
#include <cstring>
#include <iterator>
#include <string_view>

namespace kw {

namespace {

constexpr int PersonRole = Qt::UserRole;

// A name field is mostly trailing blanks: they are passed over eight at a time.
std::string_view WithoutTrailingBlanks(std::string_view text)
{
    constexpr uint64_t EightBlanks = 0x2020202020202020;
    std::size_t length = text.size();
    for (uint64_t word = 0; length >= 8; length -= 8) {
        std::memcpy(&word, text.data() + length - 8, 8);
        if (word != EightBlanks)
            break;
    }
    while (length > 0 && text[length - 1] == ' ')
        --length;
    return text.substr(0, length);
}

// lead, the name without trailing blanks, two blanks, the sign and the
// number, built in one allocation: a page makes a thousand of them.
std::string LineText(std::string_view lead, std::string_view name, int32_t person)
{
    const std::string_view trimmed = WithoutTrailingBlanks(name);
    char digits[12];
    const char* const digitsEnd = std::to_chars(std::begin(digits), std::end(digits), person).ptr;
    const std::string_view number(digits, static_cast<std::size_t>(digitsEnd - digits));
    std::string line;
    line.reserve(lead.size() + trimmed.size() + 3 + number.size());
    line.append(lead).append(trimmed).append("  ").append(1, NumberSignCharacter()).append(number);
    return line;
}

} // namespace

char NumberSignCharacter()
{
    return static_cast<char>(NumberMark == 0 ? '#' : NumberMark);
}

std::string PersonLineText(std::string_view fullName, int32_t person) { return LineText("", fullName, person); }

std::string AltNameLineText(std::string_view altName, int32_t person) { return LineText("* ", altName, person); }

std::string BirthOrderLineText(const std::string& year, std::string_view fullName, int32_t person)
{
    return LineText(" " + year + "   ", fullName, person);
}

std::string BirthOrderAltLineText(const std::string& year, std::string_view altName, int32_t person)
{
    return LineText(" " + year + " * ", altName, person);
}

std::string BirthYearText(const std::string& born, const std::string& baptized, const std::string& christened,
                          int dateFormat)
{
    std::string date = Trim(born);
    if (date.empty())
        date = Trim(baptized);
    if (date.empty())
        date = Trim(christened);
    if (date.empty())
        return {};
    if (dateFormat == 10 || dateFormat == 11)
        return Left(date, 4);
    std::string year = Right(date, 4);
    // A double-dated year ("1750/51", "1750/1") keeps its first year.
    const int64_t slash = InStr(year, "/");
    if (slash >= 2 && slash <= 4 && date.size() > 5)
        year = Left(Right(date, 9 - slash), 4);
    if (dateFormat == 12 && !year.empty() && year[0] == '.')
        year[0] = ' ';
    return year;
}

void AddPersonLine(QListWidget& list, const std::string& text, int32_t person)
{
    auto* item = new QListWidgetItem(toQt(text));
    item->setData(PersonRole, person);
    list.addItem(item);
}

void LineBatch::add(const std::string& text) { texts_.append(toQt(text)); }

void LineBatch::flushInto(QListWidget& list)
{
    if (texts_.isEmpty())
        return;
    list.insertItems(list.count(), texts_);
    texts_.clear();
}

void AddContinuationLine(QListWidget& list, const std::string& text)
{
    list.addItem(new QListWidgetItem(toQt(text)));
}

bool IsPersonLine(const QListWidgetItem& item) { return item.data(PersonRole).isValid(); }

int32_t LinePerson(const QListWidgetItem& item) { return item.data(PersonRole).toInt(); }

} // namespace kw
