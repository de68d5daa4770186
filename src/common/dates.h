#pragma once
// Services on stored dates. Dates are free text of up to 20 characters in the
// layout of the date format the user chose (DateFormat), optionally led by a
// qualifier word of the language (short words 26 to 29: about, circa, before,
// after); the program never turns them into a calendar type.

#include <cstdint>
#include <string>
#include <string_view>

namespace kw {

// The age in whole years that ComputeAge last computed.
inline int16_t PersonAge = 0;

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

// PersonAge := the age in whole years of the person in PersonRec, from the
// born date (principal date 1) to the died date (principal date 4) or, when
// that is blank, to today; one less when the birthday has not come in the end
// year, an unknown month or day counting as 0. 0 when the born date is blank
// or has no year, when a died date has no year, or when DateFormat is 0.
void ComputeAge();

} // namespace kw
