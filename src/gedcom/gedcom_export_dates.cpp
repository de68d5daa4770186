#include "gedcom/gedcom_export_dates.h"

#include "common/messages.h"
#include "common/options.h"
#include "platform/runtime.h"

#include <array>
#include <utility>

namespace kw {

namespace {

// The English qualifier words and their GEDCOM forms, tested in this order.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> EnglishQualifiers = {{
    {"ABOUT", "ABT"}, {"BEFORE", "BEF"}, {"AFTER", "AFT"}, {"CIRCA", "ABT"}}};

std::string UpperMonthNames() { return UCase(Left(MonthNames, 36)); }

// The English qualifier word at the start, replaced by its GEDCOM form.
std::string ReplaceEnglishQualifier(const std::string& text)
{
    if (text.size() <= 5)
        return text;
    const std::string upper = UCase(text);
    for (const auto& [word, gedcom] : EnglishQualifiers)
        if (upper.compare(0, word.size(), word) == 0)
            return std::string(gedcom) + text.substr(word.size());
    return text;
}

// The language's qualifier (short words 26 to 29) taken off the front; the
// remembered qualifier is returned, empty when there was none.
std::string TakeLanguageQualifier(std::string& text, bool datesToEnglish)
{
    static constexpr std::array<std::pair<int, std::string_view>, 4> words = {
        {{26, "ABT"}, {27, "ABT"}, {28, "BEF"}, {29, "AFT"}}};
    const std::string head = UCase(Left(text, 3));
    std::string qualifier;
    for (const auto& [entry, english] : words) {
        const std::string word = UCase(ShortWords[static_cast<std::size_t>(entry)]);
        if (!word.empty() && head == word)
            qualifier = datesToEnglish ? std::string(english) : Left(text, 3);
    }
    if (qualifier.empty())
        return qualifier;
    const char fourth = text.size() >= 4 ? text[3] : ' ';
    text = fourth == ' ' || fourth == '.' ? Mid(text, 5) : Mid(text, 4);
    return qualifier;
}

std::string MonthName(int month) { return UCase(Mid(MonthNames, 3 * month - 2, 3)); }

bool At(const std::string& text, std::size_t position, char c)
{
    return text.size() >= position && text[position - 1] == c;
}

bool BothAt(const std::string& text, std::size_t a, std::size_t b, char c) { return At(text, a, c) && At(text, b, c); }

// Digit layouts rewritten as day, month name, year.
std::string RewriteDigitDate(const std::string& text)
{
    const std::size_t length = text.size();
    auto rewrite = [&](int monthAt, std::size_t dayAt, std::size_t yearAt, int yearLength) {
        const int month = static_cast<int>(Val(Mid(text, monthAt, 2)));
        if (month < 1 || month > 12)
            return text;
        return Mid(text, static_cast<int64_t>(dayAt), 2) + " " + MonthName(month) + " " +
               Mid(text, static_cast<int64_t>(yearAt), yearLength);
    };
    switch (DateFormat) {
    case 3:
    case 4:
        if (length == 10 && (BothAt(text, 3, 6, '-') || BothAt(text, 3, 6, '/')))
            return rewrite(1, 4, 7, 4);
        break;
    case 9:
    case 12:
        if ((length == 10 || length == 9) && (BothAt(text, 3, 6, '-') || BothAt(text, 3, 6, '.')))
            return rewrite(4, 1, 7, 4);
        break;
    case 10:
    case 11:
        if (length == 10 && (BothAt(text, 5, 8, '-') || BothAt(text, 5, 8, '.')))
            return rewrite(6, 9, 1, 4);
        break;
    default:
        break;
    }
    return text;
}

std::string RewriteMonthFirst(std::string text)
{
    if (DateFormat != 5 && DateFormat != 6)
        return text;
    auto pairAt = [&](std::size_t a, std::size_t b) { return BothAt(text, a, b, '-') || BothAt(text, a, b, ' '); };
    if (text.size() == 11 && pairAt(4, 7))
        text = Mid(text, 5, 2) + " " + Mid(text, 1, 3) + " " + Mid(text, 8, 4);
    if (text.size() == 10 && pairAt(4, 6))
        text = Mid(text, 4, 2) + " " + Mid(text, 1, 3) + " " + Mid(text, 7, 4);
    return text;
}

std::string DashesToBlanks(std::string text)
{
    if (DateFormat != 1 && DateFormat != 2 && DateFormat != 7 && DateFormat != 8)
        return text;
    if (BothAt(text, 3, 7, '-'))
        text[2] = text[6] = ' ';
    if (BothAt(text, 2, 6, '-'))
        text[1] = text[5] = ' ';
    return text;
}

// Month-and-year dates (8 characters) and full dates get English month names.
std::string EnglishMonths(std::string text)
{
    if (text.size() < 5)
        return text;
    if (text.size() == 8) {
        const auto p = UpperMonthNames().find(UCase(Left(text, 3)));
        if (p != std::string::npos && p % 3 == 0)
            return std::string(EnglishMonthList.substr(p, 3)) + text.substr(3);
    }
    return EnglishMonthInDate(text);
}

std::string StripLeadingMarks(std::string text)
{
    text = LTrim(text);
    while (text.size() > 2 && (text[0] == '_' || text[0] == '-' || text[0] == '?' || text[0] == ' '))
        text.erase(0, 1);
    return text;
}

} // namespace

std::string EnglishMonthInDate(std::string text)
{
    if (text.size() < 5)
        return text;
    if (RTrim(text).size() == 10 && text[0] != ' ' && text[1] == ' ')
        text = " " + text;
    const auto p = UpperMonthNames().find(UCase(Mid(text, 4, 3)));
    if (p != std::string::npos && p % 3 == 0 && text.size() >= 6)
        text.replace(3, 3, EnglishMonthList.substr(p, 3));
    return text;
}

std::string ConvertGedDate(std::string_view stored, bool datesToEnglish, const GedcomValueConverter& converter)
{
    std::string text = RTrim(stored);
    if (text.size() < 3)
        return text;
    text = ReplaceEnglishQualifier(text);
    const std::string qualifier = TakeLanguageQualifier(text, datesToEnglish);
    bool converted = false;
    if (!datesToEnglish && converter.RunCharset() != GedcomWindows) {
        const std::string result = converter.ConvertGedValue(text);
        converted = result != text;
        text = result;
    }
    text = RTrim(text);
    if (text.size() >= 4 && !(datesToEnglish && text.size() < 5)) {
        text = DashesToBlanks(text);
        text = RewriteDigitDate(text);
        text = RewriteMonthFirst(text);
        if (datesToEnglish)
            text = EnglishMonths(text);
        text = StripLeadingMarks(text);
        const bool englishNames = UpperMonthNames() == EnglishMonthList;
        if ((englishNames || datesToEnglish) && !(converted && converter.RunCharset() == GedcomAnsel))
            text = UCase(text);
    }
    return qualifier.empty() ? text : qualifier + " " + text;
}

} // namespace kw
