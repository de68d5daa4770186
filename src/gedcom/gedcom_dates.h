#pragma once
// The one converter of GEDCOM DATE lines into the date text the database
// stores. The GEDCOM order (day, month, year) is kept; the converter only
// adjusts it to the user's settings: a two-character day, the case (and on
// request the language) of the month names, qualifier words without their
// period, dashes for the dashed date format. It neither checks nor reorders a
// date: any other form (a year alone, EST, CAL, calendar escapes) is kept as
// it stands, cut to 20 characters.
//
// Settings read: MonthNames, DayLead, DateFormat, ShortWords 26 to 29 and
// LanguageFile (options and language tables).

#include <string>
#include <string_view>

namespace kw {

// The date of the line last converted: 20 characters (15 for the shortened
// dual year "11 FEB 1731/32"), 20 blanks for an empty date line. Left in
// ReturnText as well, where the import's readers take it.
// A range (BET ... AND) or period (FROM ... TO) gives its two dates and the
// range kind "1" or "2"; callers set DateRangeKind to a blank before each
// conversion, so it stays a blank for a single date. ReturnText then holds
// the part converted last (the second, unless that part was kept as it
// stands), or blanks when neither part was converted.
inline std::string RangeDate1;
inline std::string RangeDate2;
inline std::string DateRangeKind = " ";
// 1 when the language's qualifier word replaced the English one in the last
// conversion with English dates converted.
inline int QualifierFound = 0;

// The English month abbreviations GEDCOM dates are written with; month m at
// position 3m - 2.
inline constexpr std::string_view EnglishMonths = "JANFEBMARAPRMAYJUNJULAUGSEPOCTNOVDEC";

// Converts the date line `line` ("2 DATE " or "3 DATE " and the value from
// character 8 on), already in the database code page, into ReturnText, or
// for a range or period into RangeDate1, RangeDate2 and DateRangeKind. With
// ConvertEnglishDates 1 English qualifiers and months also become the
// language's words. Never fails: a value it does not know is kept.
void ConvertGedcomDate(std::string_view line);

// A date as an event, fact or alternate name stores it.
struct GedcomItemDate {
    // A DATE line was read; an empty one gives a date of blanks, which is a date too.
    bool present = false;
    std::string date;
    std::string secondDate;
    char rangeKind = ' ';
};

// The date of a DATE line through ConvertGedcomDate: its one date, or the
// first and second date and the kind of a range or period.
GedcomItemDate ConvertedItemDate(std::string_view line);

// Writes the date into a record's date, second date and range-kind fields.
template <class Record>
void StoreItemDate(const GedcomItemDate& itemDate, Record& record)
{
    record.Date() = itemDate.date;
    if (itemDate.rangeKind == ' ')
        return;
    record.SecondDate() = itemDate.secondDate;
    record.RangeKind() = std::string(1, itemDate.rangeKind);
}

} // namespace kw
