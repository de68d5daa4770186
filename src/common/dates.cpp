#include "common/dates.h"

#include "common/error_trap.h"
#include "common/messages.h"
#include "common/options.h"
#include "platform/runtime.h"
#include "record/access_state.h"

#include <algorithm>
#include <ctime>

namespace kw {

namespace {

constexpr const char* ALLNEEDW = "ALLNEEDW";

bool StartsWithQualifier(std::string_view date)
{
    const std::string start = UCase(Left(date, 3));
    for (int word = 26; word <= 29; ++word)
        if (start == ShortWords[static_cast<std::size_t>(word)])
            return true;
    return false;
}

// Where the month, day and year stand in the full layout of a format.
struct FullLayout {
    int length;   // length of the date without trailing blanks
    bool byName;  // the month is a three-letter name
    int monthAt;
    int dayAt;
    int dayWidth;
    int yearAt;
};

// The full layouts the date may have in the current format; a date matching
// none of them is partial.
bool FindFullLayout(std::string_view text, FullLayout& layout)
{
    const int length = static_cast<int>(RTrim(text).size());
    switch (DateFormat) {
    case 3: case 4:
        layout = {10, false, 1, 4, 2, 7};
        break;
    case 9: case 12:
        layout = {10, false, 4, 1, 2, 7};
        break;
    case 10: case 11:
        layout = {10, false, 6, 9, 2, 1};
        break;
    case 1: case 2: case 7: case 8: {
        const std::string second = Mid(text, 2, 1);
        if (length == 10 && (second == " " || second == "-"))
            layout = {10, true, 3, 1, 1, 7};
        else
            layout = {11, true, 4, 1, 2, 8};
        break;
    }
    case 5: case 6:
        layout = {11, true, 1, 5, 2, 8};
        break;
    default:
        return false;
    }
    return layout.length == length;
}

// "01" to "12" for a month name of MonthNames, two blanks otherwise.
std::string MonthNumberOfName(std::string_view name)
{
    const int64_t position = InStr(UCase(MonthNames), UCase(name));
    if (position < 1 || position > 34 || (position - 1) % 3 != 0)
        return "  ";
    return ZeroPad((position - 1) / 3 + 1, 2);
}

struct DayMonthYear {
    int day = 0;
    int month = 0;
    int year = 0;
};

// A stored date as numbers, "_" in the year read as "9" (an unknown last digit
// gives the latest year it can be).
DayMonthYear NumbersOfDate(std::string_view date)
{
    const DateParts parts = ReadStoredDate(date);
    std::string year = parts.year;
    std::replace(year.begin(), year.end(), '_', '9');
    return {RoundHalfEven(Val(parts.day)), RoundHalfEven(Val(parts.monthNumber)), RoundHalfEven(Val(year))};
}

DayMonthYear Today()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_mday, local.tm_mon + 1, local.tm_year + 1900};
}

} // namespace

DateParts ReadStoredDate(std::string_view date)
{
    DateParts parts;
    std::string text(date);
    if (StartsWithQualifier(text)) {
        parts.hasQualifier = true;
        parts.qualifier = Left(text, 3);
        text = LTrim(Mid(text, 4, 12));
    }

    FullLayout layout{};
    if (!FindFullLayout(text, layout)) {
        parts.partial = true;
        parts.year = (DateFormat == 10 || DateFormat == 11) ? Fixed(Left(text, 4), 4) : RSet(Right(RTrim(text), 4), 4);
        return parts;
    }
    if (layout.byName) {
        parts.monthName = Mid(text, layout.monthAt, 3);
        parts.monthNumber = MonthNumberOfName(parts.monthName);
    } else {
        parts.monthNumber = Mid(text, layout.monthAt, 2);
    }
    parts.day = Mid(text, layout.dayAt, layout.dayWidth);
    parts.year = Mid(text, layout.yearAt, 4);
    return parts;
}

void ComputeAge()
{
    ProcTrace trace("-ComputeAge", ALLNEEDW);
    PersonAge = 0;
    if (PersonRec.PrincipalDate(1).isBlank() || DateFormat == 0)
        return;
    const DayMonthYear born = NumbersOfDate(PersonRec.PrincipalDate(1).view());
    if (born.year == 0)
        return;

    DayMonthYear end = Today();
    if (!PersonRec.PrincipalDate(4).isBlank()) {
        end = NumbersOfDate(PersonRec.PrincipalDate(4).view());
        if (end.year == 0)
            return;
    }

    int age = end.year - born.year;
    if (born.month > end.month || (born.month == end.month && born.day > end.day))
        --age;
    PersonAge = static_cast<int16_t>(age);
}

} // namespace kw
