#pragma once
// Services on stored dates. Dates are free text of up to 20 characters in the
// layout of the date format the user chose (DateFormat), optionally led by a
// qualifier word of the language (short words 26 to 29: about, circa, before,
// after); the program never turns them into a calendar type.
//
// The services take their arguments and give their results through the
// globals below and ReturnText: the caller sets them, calls, and reads the
// result at once.

#include <cstdint>
#include <string>
#include <string_view>

namespace kw {

// The globals of the date services, in one struct so that they go back to their start
// values in one assignment.
struct DateServiceState {
    // Result of the date check: 1 valid, 2 month not recognised, 3 day outside
    // the month, 4 29 February outside a leap year.
    int16_t DateValid = 1;
    // In and out of YearsOfDates and DateSortKey.
    std::string WorkDate1;
    std::string WorkDate2;
};

inline DateServiceState DateServices;

// The historic names.
inline auto& DateValid = DateServices.DateValid;
inline auto& WorkDate1 = DateServices.WorkDate1;
inline auto& WorkDate2 = DateServices.WorkDate2;

// The parts of a stored date, as texts in the date's own characters; blank
// where not found.
struct DateParts {
    bool hasQualifier = false;
    std::string qualifier;          // its first three characters as stored
    std::string monthNumber = "  "; // "01" to "12"
    std::string monthName = "   ";  // the month-name formats only
    std::string day = "  ";         // one character in the short layout "4 May 1954"
    std::string year = "    ";
    bool partial = false;           // not the full layout of the format: only the year was taken
};

// Reads a stored date in the layout of DateFormat.
DateParts ReadStoredDate(std::string_view date);
// The same, removing a leading qualifier word from the date itself.
DateParts ReadStoredDateTakingQualifier(std::string& date);

// True when the date's first three characters, upper-cased, are one of the
// language's qualifier words (short words 26 to 29, kept in capitals).
bool StartsWithQualifier(std::string_view date);
// 1 to 12 for a three-letter month name of MonthNames (in any case), else 0.
int MonthOfName(std::string_view name);
// The number a group of date digits stands for: the decimal number at its
// start, leading blanks skipped; 0 when it does not begin with one ("?5").
int DateNumber(std::string_view digits);

// Turns a date typed as six or eight digits (with or without slashes) in
// ReturnText into the stored layout of DateFormat, keeps any other entry as
// typed, and sets DateValid (checked only when CheckDates is on). ReturnText
// comes back padded to 20 characters (15 when a qualifier word led the date).
void NormalizeDate();

// ReturnText := the stored date in ReturnText written with the language's
// full month names (short words 121 to 132), "4 May 1954" style. Dates it
// cannot read come back padded to 20 characters. DateValid := 1.
void DateInWords();

// WorkDate1 and WorkDate2 := the four-digit years of the two stored dates in
// them; four blanks when a year is not four digits. A blank WorkDate1 gives
// four blanks, a blank WorkDate2 stays as it is.
void YearsOfDates();

// The age in whole years from the stored born date to the stored died date
// or, when that is blank, to today; one less when the birthday has not come in
// the end year, an unknown month or day counting as 0. 0 when the born date is
// blank or has no year, when a died date has no year, or when DateFormat is 0.
int16_t AgeInYears(std::string_view born, std::string_view died);

// WorkDate2 := the key YYYYMMDD of the stored date in WorkDate1, "00" for an
// unknown month or day, eight blanks without a year. A qualifier word is
// removed from WorkDate1.
void DateSortKey();

} // namespace kw
