#include "common/dates.h"

#include "common/error_trap.h"
#include "common/globals.h"
#include "common/messages.h"
#include "common/options.h"
#include "platform/runtime.h"

#include <algorithm>
#include <ctime>

namespace kw {

namespace {

constexpr const char* ALLNEEDW = "ALLNEEDW";
constexpr int FirstQualifierWord = 26;
constexpr int LastQualifierWord = 29;
constexpr int FirstMonthWord = 121;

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
    return {DateNumber(parts.day), DateNumber(parts.monthNumber), DateNumber(year)};
}

DayMonthYear Today()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_mday, local.tm_mon + 1, local.tm_year + 1900};
}

// The Scandinavian languages write their month words in small letters and
// put a full stop after the day.
bool ScandinavianStyle()
{
    const std::string file = UCase(LanguageFile);
    return file == "NORWAY.KWW" || file == "NY-NORSK.KWW" || file == "DANSK.KWW" || file == "SWEDISH.KWW";
}

std::string MonthWord(int month)
{
    const std::string& word = ShortWords[static_cast<std::size_t>(FirstMonthWord + month - 1)];
    return ScandinavianStyle() ? LCase(word) : word;
}

// A month-name date that has only some of its parts ("MAY 1954"): its first
// month name, followed by a blank, is written out as the month word.
std::string PartialDateInWords(const std::string& date)
{
    const std::string searched = UCase(date) + " ";
    for (int month = 1; month <= 12; ++month) {
        const int64_t at = InStr(searched, UCase(Mid(MonthNames, 3 * month - 2, 3)) + " ");
        if (at > 0)
            return RTrim(Left(date, at - 1) + MonthWord(month) + Mid(date, at + 3, 20));
    }
    return date;
}

// The formats that write the day, the month name and the year in this order.
bool IsDayMonthNameFormat()
{
    switch (DateFormat) {
    case 1: case 2: case 7: case 8:
        return true;
    default:
        return false;
    }
}

// A month or day group of the sort key in two digits: " 4", "4" and "4 "
// become "04", a blank group "00".
std::string TwoDigits(const std::string& group)
{
    const std::string trimmed = RTrim(group);
    if (trimmed.size() == 1)
        return "0" + trimmed;
    if (trimmed.empty())
        return "00";
    std::string digits = Fixed(group, 2);
    if (digits[0] == ' ')
        digits[0] = '0';
    return digits;
}

// The year of a stored date when it is four digits, else four blanks.
std::string FourDigitYear(const std::string& date)
{
    const std::string year = ReadStoredDate(date).year;
    const bool digits = std::all_of(year.begin(), year.end(), [](char c) { return c >= '0' && c <= '9'; });
    return digits ? year : "    ";
}

} // namespace

bool StartsWithQualifier(std::string_view date)
{
    const std::string start = UCase(Left(date, 3));
    for (int word = FirstQualifierWord; word <= LastQualifierWord; ++word)
        if (start == ShortWords[static_cast<std::size_t>(word)])
            return true;
    return false;
}

int MonthOfName(std::string_view name)
{
    const int64_t position = InStr(UCase(MonthNames), UCase(name));
    if (position < 1 || position > 34 || (position - 1) % 3 != 0)
        return 0;
    return static_cast<int>((position - 1) / 3 + 1);
}

int DateNumber(std::string_view digits)
{
    // Only a plain decimal number counts: a date group is never read as "&H" or with an exponent.
    const std::string text = LTrim(digits);
    return RoundHalfEven(Val(Left(text, static_cast<int64_t>(std::min(text.find_first_not_of("0123456789+-."), text.size())))));
}

DateParts ReadStoredDateTakingQualifier(std::string& date)
{
    DateParts parts;
    if (StartsWithQualifier(date)) {
        parts.hasQualifier = true;
        parts.qualifier = Left(date, 3);
        date = LTrim(Mid(date, 4, 12));
    }

    FullLayout layout{};
    if (!FindFullLayout(date, layout)) {
        parts.partial = true;
        parts.year = (DateFormat == 10 || DateFormat == 11) ? Fixed(Left(date, 4), 4) : RSet(Right(RTrim(date), 4), 4);
        return parts;
    }
    if (layout.byName) {
        parts.monthName = Mid(date, layout.monthAt, 3);
        const int month = MonthOfName(parts.monthName);
        parts.monthNumber = month == 0 ? "  " : ZeroPad(month, 2);
    } else {
        parts.monthNumber = Mid(date, layout.monthAt, 2);
    }
    parts.day = Mid(date, layout.dayAt, layout.dayWidth);
    parts.year = Mid(date, layout.yearAt, 4);
    return parts;
}

DateParts ReadStoredDate(std::string_view date)
{
    std::string copy(date);
    return ReadStoredDateTakingQualifier(copy);
}

void DateInWords()
{
    ProcTrace trace("-DateInWords", ALLNEEDW);
    const std::string date = Fixed(ReturnText, 20);
    ReturnText = date;
    DateValid = 1;
    if (Trim(date).empty() || DateFormat == 0)
        return;

    const DateParts parts = ReadStoredDate(date);
    if (parts.partial) {
        if (IsDayMonthNameFormat())
            ReturnText = PartialDateInWords(date);
        return;
    }
    const int month = DateNumber(parts.monthNumber);
    if (DateNumber(parts.year) == 0 || month < 1 || month > 12)
        return;

    const std::string qualifier = parts.hasQualifier ? parts.qualifier + " " : "";
    const std::string& day = parts.day;
    if (DateFormat == 5 || DateFormat == 6)
        ReturnText = qualifier + MonthWord(month) + " " + day + " " + parts.year;
    else if (ScandinavianStyle())
        ReturnText = qualifier + day + ". " + MonthWord(month) + " " + parts.year;
    else
        ReturnText = qualifier + day + " " + MonthWord(month) + " " + parts.year;
}

void YearsOfDates()
{
    ProcTrace trace("-YearsOfDates", ALLNEEDW);
    if (Trim(WorkDate1).empty())
        WorkDate1 = "    ";
    for (std::string* date : {&WorkDate1, &WorkDate2})
        if (!Trim(*date).empty())
            *date = FourDigitYear(*date);
}

int16_t AgeInYears(std::string_view born, std::string_view died)
{
    if (Trim(born).empty() || DateFormat == 0)
        return 0;
    const DayMonthYear start = NumbersOfDate(born);
    if (start.year == 0)
        return 0;

    DayMonthYear end = Today();
    if (!Trim(died).empty()) {
        end = NumbersOfDate(died);
        if (end.year == 0)
            return 0;
    }

    int age = end.year - start.year;
    if (start.month > end.month || (start.month == end.month && start.day > end.day))
        --age;
    return static_cast<int16_t>(age);
}

void DateSortKey()
{
    ProcTrace trace("-DateSortKey", ALLNEEDW);
    WorkDate2 = std::string(8, ' ');
    const DateParts parts = ReadStoredDateTakingQualifier(WorkDate1);
    if (parts.year == "    ")
        return;
    WorkDate2 = parts.year + TwoDigits(parts.monthNumber) + TwoDigits(parts.day);
}

} // namespace kw
