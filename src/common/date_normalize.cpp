// Normalising typed dates: bare digits become the stored layout of the date
// format, everything else is kept as typed; DateValid tells whether the
// result is a real calendar date.

#include "common/dates.h"

#include "common/error_trap.h"
#include "common/globals.h"
#include "common/options.h"
#include "common/text_positions.h"
#include "platform/runtime.h"

#include <algorithm>

namespace kw {

namespace {

constexpr const char* ALLNEEDW = "ALLNEEDW";
constexpr std::size_t WorkWidth = 20;
// Besides the language's qualifier words, a typed date may begin with "ETT".
constexpr const char* ExtraQualifier = "ETT";

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int16_t CheckDay(int day, int month, int year)
{
    switch (month) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12:
        return day >= 1 && day <= 31 ? 1 : 3;
    case 4: case 6: case 9: case 11:
        return day >= 1 && day <= 30 ? 1 : 3;
    case 2:
        if (day >= 1 && day <= 28)
            return 1;
        if (day == 29)
            return IsLeapYear(year) ? 1 : 4;
        return 3;
    default:
        return 2;
    }
}

// Where day, month and year stand in a date of the current format.
struct CheckedParts {
    int month;
    int day;
    int year;
};

CheckedParts PartsToCheck(const std::string& text)
{
    switch (DateFormat) {
    case 1: case 2: case 7: case 8:
        if (RTrim(text).size() == 10 && (CharAt(text, 2) == ' ' || CharAt(text, 2) == '-'))
            return {MonthOfName(Mid(text, 3, 3)), DateNumber(Mid(text, 1, 1)), DateNumber(Mid(text, 7, 4))};
        return {MonthOfName(Mid(text, 4, 3)), DateNumber(Mid(text, 1, 2)), DateNumber(Mid(text, 8, 4))};
    case 5: case 6:
        return {MonthOfName(Mid(text, 1, 3)), DateNumber(Mid(text, 5, 2)), DateNumber(Mid(text, 8, 4))};
    case 3: case 4:
        return {DateNumber(Mid(text, 1, 2)), DateNumber(Mid(text, 4, 2)), DateNumber(Mid(text, 7, 4))};
    case 9: case 12:
        return {DateNumber(Mid(text, 4, 2)), DateNumber(Mid(text, 1, 2)), DateNumber(Mid(text, 7, 4))};
    default: // 10, 11
        return {DateNumber(Mid(text, 6, 2)), DateNumber(Mid(text, 9, 2)), DateNumber(Mid(text, 1, 4))};
    }
}

// The check of a date in the layout of the current format.
int16_t CheckDate(const std::string& text)
{
    if (CheckDates == 0)
        return 1;
    const CheckedParts parts = PartsToCheck(text);
    const int16_t result = CheckDay(parts.day, parts.month, parts.year);
    // A span of years such as "1850 - 1860" is a date too.
    if (result != 1 && RTrim(text).size() == 11 && Mid(text, 5, 3) == " - ")
        return 1;
    return result;
}

// A number typed with slashes loses them; a one-digit number in front of a
// slash gets the day's lead character ("1/2/1950" -> "01021950").
std::string WithoutSlashes(std::string text)
{
    if (CharAt(text, 2) == '/')
        text = DayLead + Mid(text, 1, 1) + Mid(text, 3);
    if (CharAt(text, 3) == '/')
        text = Left(text, 2) + Mid(text, 4) + " ";
    if (CharAt(text, 4) == '/')
        text = Left(text, 2) + DayLead + Mid(text, 3, 1) + Mid(text, 5);
    if (CharAt(text, 5) == '/')
        text = Left(text, 4) + Mid(text, 6) + " ";
    return Fixed(text, WorkWidth);
}

bool IsDigitEntry(const std::string& text)
{
    const std::string first8 = Left(text, 8);
    return std::all_of(first8.begin(), first8.end(),
                       [](char c) { return IsDigit(c) || c == '-' || c == ' ' || c == '_' || c == '?'; });
}

// The eight digits of a bare-digit entry, a two-digit year taking its
// century; none for any other length.
bool EightDigits(const std::string& text, std::string& digits)
{
    if (CharAt(text, 8) != ' ') {
        digits = Left(text, 8);
        return true;
    }
    if (CharAt(text, 7) != ' ' || CharAt(text, 6) == ' ')
        return false;
    const std::string century = ZeroPad(DefaultCentury, 2);
    digits = (DateFormat == 10 || DateFormat == 11) ? century + Left(text, 6) : Left(text, 4) + century + Mid(text, 5, 2);
    return true;
}

std::string MonthName(const std::string& digits)
{
    const int month = DateNumber(digits);
    return month >= 1 && month <= 12 ? Mid(MonthNames, 3 * month - 2, 3) : "___";
}

// The stored layout of the current format from eight typed digits.
std::string StoredLayout(const std::string& digits)
{
    const std::string a = Mid(digits, 1, 2);
    const std::string b = Mid(digits, 3, 2);
    const std::string y = Mid(digits, 5, 4);
    std::string stored;
    bool leadFix = false;
    bool blankFix = false;
    switch (DateFormat) {
    case 1: stored = b + "-" + MonthName(a) + "-" + y; leadFix = true; break;
    case 2: stored = b + " " + MonthName(a) + " " + y; leadFix = true; break;
    case 3: stored = a + "/" + b + "/" + y; break;
    case 4: case 9: stored = a + "-" + b + "-" + y; blankFix = true; break;
    case 5: stored = MonthName(a) + "-" + b + "-" + y; break;
    case 6: stored = MonthName(a) + " " + b + " " + y; break;
    case 7: stored = a + "-" + MonthName(b) + "-" + y; leadFix = true; break;
    case 8: stored = a + " " + MonthName(b) + " " + y; leadFix = true; break;
    case 10: stored = Mid(digits, 1, 4) + "." + Mid(digits, 5, 2) + "." + Mid(digits, 7, 2); break;
    case 11: stored = Mid(digits, 1, 4) + "-" + Mid(digits, 5, 2) + "-" + Mid(digits, 7, 2); break;
    case 12: stored = a + "." + b + "." + y; blankFix = true; break;
    default: break;
    }
    stored = Fixed(stored, WorkWidth);
    if (leadFix && stored[0] == '0')
        stored.replace(0, 1, Fixed(DayLead, 1));
    if (blankFix && stored[0] == ' ' && stored[1] != ' ')
        stored[0] = '0';
    return stored;
}

} // namespace

void NormalizeDate()
{
    ProcTrace trace("-NormalizeDate", ALLNEEDW);
    const std::string typed = Fixed(ReturnText, WorkWidth);
    std::string text = typed;
    ReturnText = typed;
    DateValid = 1;
    // Formats above 12 are not in use: they are kept as typed, like format 0.
    if (DateFormat < 1 || DateFormat > 12 || RTrim(text).size() < 6)
        return;

    std::string qualifier;
    if (DateNumber(text) > 0) {
        if (!Trim(Mid(text, 13, 3)).empty())
            return;
    } else {
        if (StartsWithQualifier(text) || UCase(Left(text, 3)) == ExtraQualifier) {
            qualifier = Left(text, 3);
            text = Fixed(Mid(text, 4), WorkWidth);
            if (text[0] == ' ') {
                text = Fixed(Mid(text, 2), WorkWidth);
                qualifier += " ";
            }
        }
        if (!Trim(Mid(text, 13, 3)).empty() && qualifier.empty())
            return;
        const std::string used = RTrim(text);
        if (std::count_if(used.begin(), used.end(), IsDigit) < 3)
            return;
    }

    if (CharAt(text, 2) == '/' || CharAt(text, 3) == '/')
        text = WithoutSlashes(text);

    std::string digits;
    if (Trim(Mid(text, 9, 7)).empty() && IsDigitEntry(text) && EightDigits(text, digits)) {
        const std::string stored = StoredLayout(digits);
        DateValid = CheckDate(stored);
        ReturnText = qualifier.empty() ? stored : qualifier + Left(stored, 15 - static_cast<int64_t>(qualifier.size()));
        return;
    }

    // Kept as typed: a typed layout that is not the format's own may still read as a date.
    if (qualifier.empty()) {
        DateValid = CheckDate(text);
        if (DateValid != 1)
            DateValid = CheckDate(typed);
    }
}

} // namespace kw
