#include "select/select_lines.h"

#include "common/options.h"
#include "platform/codepage.h"
#include "platform/runtime.h"

#include <QAbstractItemModel>
#include <QListWidget>
#include <QSignalBlocker>

namespace kw {

namespace {

constexpr int PersonRole = Qt::UserRole;

std::string SignAndNumber(int32_t person)
{
    return "  " + std::string(1, NumberSignCharacter()) + std::to_string(person);
}

} // namespace

char NumberSignCharacter()
{
    return static_cast<char>(NumberMark == 0 ? '#' : NumberMark);
}

std::string PersonLineText(const std::string& fullName, int32_t person)
{
    return RTrim(fullName) + SignAndNumber(person);
}

std::string AltNameLineText(const std::string& altName, int32_t person)
{
    return "* " + RTrim(altName) + SignAndNumber(person);
}

std::string BirthOrderLineText(const std::string& year, const std::string& fullName, int32_t person)
{
    return " " + year + "   " + RTrim(fullName) + SignAndNumber(person);
}

std::string BirthOrderAltLineText(const std::string& year, const std::string& altName, int32_t person)
{
    return " " + year + " * " + RTrim(altName) + SignAndNumber(person);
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

void LineBatch::add(const std::string& text, int32_t person)
{
    texts_.append(toQt(text));
    persons_.push_back(person);
}

void LineBatch::flushInto(QListWidget& list)
{
    if (texts_.isEmpty())
        return;
    const int first = list.count();
    list.insertItems(first, texts_);
    {
        // The stored number is not shown: the view need not hear of it.
        const QSignalBlocker quiet(list.model());
        for (int i = 0; i < texts_.size(); ++i)
            list.item(first + i)->setData(PersonRole, persons_[static_cast<std::size_t>(i)]);
    }
    texts_.clear();
    persons_.clear();
}

void AddContinuationLine(QListWidget& list, const std::string& text)
{
    list.addItem(new QListWidgetItem(toQt(text)));
}

bool IsPersonLine(const QListWidgetItem& item) { return item.data(PersonRole).isValid(); }

int32_t LinePerson(const QListWidgetItem& item) { return item.data(PersonRole).toInt(); }

} // namespace kw
