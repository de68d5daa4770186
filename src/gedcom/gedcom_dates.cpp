// GEDCOM date lines into stored date texts.

#include "gedcom/gedcom_dates.h"

#include "common/error_trap.h"
#include "common/globals.h"
#include "common/messages.h"
#include "common/options.h"
#include "common/text_positions.h"
#include "gedcom/gedcom_import_run.h"
#include "platform/runtime.h"

namespace kw {

namespace {

constexpr const char* GEDCOM = "GEDCOM";
constexpr std::size_t DateWidth = 20;
constexpr const char* DatePrefix = "2 DATE ";
constexpr int FirstQualifierWord = 26; // about, circa, before, after
constexpr int AfterWord = 29;
// The one language whose qualifier words are written in lower case.
constexpr const char* LowerCaseQualifierLanguage = "NORWAY.KWW";

bool BlankOrDash(char c)
{
    return c == ' ' || c == '-';
}

// Overwrites up to three characters of `text` from `position` with `word`,
// as many as the word has.
void Overwrite(std::string& text, int64_t position, std::string_view word)
{
    const std::size_t start = static_cast<std::size_t>(position - 1);
    for (std::size_t i = 0; i < 3 && i < word.size() && start + i < text.size(); ++i)
        text[start + i] = word[i];
}

// The language's qualifier word `number` as the converter writes it.
std::string QualifierWord(int number)
{
    const std::string& word = ShortWords[static_cast<std::size_t>(number)];
    return UCase(LanguageFile) == LowerCaseQualifierLanguage ? LCase(word) : word;
}

// The language's month in place of an English month abbreviation standing at
// `position`; false when no English month stands there.
bool EnglishMonthAt(std::string& text, int64_t position)
{
    const int64_t found = InStr(EnglishMonths, UCase(Mid(text, position, 3)));
    if (found == 0)
        return false;
    Overwrite(text, position, Mid(MonthNames, found, 3));
    return true;
}

void EnglishQualifierToLanguage(std::string& text)
{
    static constexpr const char* English[] = {"ABT", "CIR", "BEF", "AFT"};
    QualifierFound = 0;
    for (int i = 0; i < 4; ++i) {
        if (UCase(Left(text, 3)) == English[i]) {
            Overwrite(text, 1, QualifierWord(FirstQualifierWord + i));
            QualifierFound = 1;
        }
    }
}

// The first English month followed by a blank anywhere in the text; a month
// right at the start that is really the language's word for "after" written
// just before (the French "APR") is not one.
void FirstEnglishMonthToLanguage(std::string& text)
{
    const std::string searched = UCase(text) + " ";
    for (int month = 1; month <= 12; ++month) {
        const std::string english(EnglishMonths.substr(static_cast<std::size_t>(3 * month - 3), 3));
        const int64_t at = InStr(searched, english + " ");
        if (at == 0)
            continue;
        if (at == 1 && QualifierFound == 1 && Left(text, 3) == Left(QualifierWord(AfterWord), 3))
            continue;
        Overwrite(text, at, Mid(MonthNames, 3 * month - 2, 3));
        return;
    }
}

void EnglishToLanguage(std::string& text)
{
    EnglishQualifierToLanguage(text);
    if (EnglishMonthAt(text, 4))
        return;
    if (QualifierFound == 1 && (EnglishMonthAt(text, 7) || EnglishMonthAt(text, 8)))
        return;
    FirstEnglishMonthToLanguage(text);
}

// A month of the user's month names in characters 4-6, between blanks or
// dashes, takes their case; the day then gets the user's lead character.
void MonthInUserCase(std::string& text)
{
    if (!BlankOrDash(CharAt(text, 3)) || !BlankOrDash(CharAt(text, 7)))
        return;
    const int64_t found = InStr(UCase(MonthNames), UCase(Mid(text, 4, 3)));
    if (found < 1 || found > 34)
        return;
    Overwrite(text, 4, Mid(MonthNames, found, 3));
    if ((text[0] == '0' || text[0] == ' ') && text[1] != ' ')
        text[0] = Fixed(DayLead, 1)[0];
}

// The value of one date line, without range handling.
std::string SingleDate(std::string_view dateLine)
{
    if (RTrim(dateLine) == RTrim(DatePrefix))
        return std::string(DateWidth, ' ');
    const std::string line = std::string(dateLine) + std::string(DateWidth, ' ');

    // A dual year "11 FEB 1731/1732" keeps the last two digits of its second year.
    std::string text = (Mid(line, 19, 2) == "/1" && RTrim(line).size() > 22) ? Mid(line, 8, 12) + Mid(line, 22, 3)
                                                                           : Fixed(Mid(line, 8, DateWidth), DateWidth);

    const std::string dayAndMonth = UCase(Mid(text, 2, 5));
    const std::string month = Mid(dayAndMonth, 2, 3);
    if (BlankOrDash(CharAt(dayAndMonth, 1)) && BlankOrDash(CharAt(dayAndMonth, 5)) &&
        (InStr(UCase(MonthNames), month) > 0 || InStr(EnglishMonths, month) > 0))
        text = Fixed(DayLead, 1) + Left(text, static_cast<int64_t>(text.size()) - 1);

    const std::string qualifier = UCase(Left(text, 5));
    if (qualifier == "ABT. " || qualifier == "CIR. " || qualifier == "BEF. " || qualifier == "AFT. ")
        text = Left(text, 3) + Mid(text, 5) + " ";
    return text;
}

std::string AdjustedDate(std::string text, bool convertEnglish)
{
    if (convertEnglish)
        EnglishToLanguage(text);
    if (DateFormat == 1 && CharAt(text, 3) == ' ' && CharAt(text, 7) == ' ' &&
        InStr(UCase(MonthNames), UCase(Mid(text, 4, 3))) > 0) {
        text[2] = '-';
        text[6] = '-';
    }
    MonthInUserCase(text);
    return text;
}

std::string ConvertedDate(std::string_view line, bool convertEnglish)
{
    return AdjustedDate(SingleDate(line), convertEnglish);
}

// One part of a range or period; a part that is itself open-ended ("BEF ",
// "FROM") is kept as it stands.
std::string RangePart(const std::string& part, bool convertEnglish)
{
    if (Left(part, 4) == "BEF " || Left(part, 4) == "FROM")
        return part;
    // The part converted last stays in ReturnText for a reader with room for one date only.
    ReturnText = ConvertedDate(DatePrefix + part, convertEnglish);
    return ReturnText;
}

// BET ... AND (kind "1"), BETWEEN ... AND (kind "1") or FROM ... TO (kind
// "2"): false when the line is none of them.
bool ConvertedRange(const std::string& line, bool convertEnglish)
{
    struct RangeForm {
        const char* opening;
        const char* joining;
        const char* kind;
    };
    static constexpr RangeForm Forms[] = {
        {"DATE BET ", " AND ", "1"}, {"DATE BETWEEN ", " AND ", "1"}, {"DATE FROM ", " TO ", "2"}};
    const std::string capitals = UCase(line);
    for (const RangeForm& form : Forms) {
        const int64_t opening = InStr(capitals, form.opening);
        if (opening <= 1)
            continue;
        const int64_t firstStart = opening + static_cast<int64_t>(std::string_view(form.opening).size());
        const int64_t joining = InStr(capitals, form.joining, opening + 1);
        if (joining == 0)
            continue;
        const int64_t secondStart = joining + static_cast<int64_t>(std::string_view(form.joining).size());
        RangeDate1 = RangePart(Mid(line, firstStart, joining - firstStart + 1), convertEnglish);
        RangeDate2 = RangePart(Mid(line, secondStart, DateWidth), convertEnglish);
        DateRangeKind = form.kind;
        return true;
    }
    return false;
}

} // namespace

void ConvertGedcomDate(std::string_view line)
{
    ProcTrace trace("-ConvertGedcomDate", GEDCOM);
    const bool convertEnglish = ConvertEnglishDates == 1;
    ReturnText = std::string(DateWidth, ' ');
    if (RTrim(line) == RTrim(DatePrefix))
        return;
    if (ConvertedRange(std::string(line) + std::string(DateWidth, ' '), convertEnglish))
        return;
    ReturnText = ConvertedDate(line, convertEnglish);
}

GedcomItemDate ConvertedItemDate(std::string_view line)
{
    DateRangeKind = " ";
    ConvertGedcomDate(line);
    GedcomItemDate itemDate;
    itemDate.present = true;
    itemDate.rangeKind = CharAt(DateRangeKind, 1);
    itemDate.date = itemDate.rangeKind == ' ' ? ReturnText : RangeDate1;
    if (itemDate.rangeKind != ' ')
        itemDate.secondDate = RangeDate2;
    return itemDate;
}

} // namespace kw
