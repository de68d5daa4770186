#pragma once
// Scrambling the dates of a database: every readable date of every event and
// of the dated items of persons and families (facts, alternate names, to-do
// items; of families only facts) is moved by fixed amounts of month, day and
// year, so that a database can be handed on without its real dates. The
// person and family records' own dates are left as they are.

#include <array>
#include <string>
#include <string_view>

namespace kw {

// The words a run of the scrambler reads dates with, taken from the short
// words once when the run starts.
struct DateScrambleWords {
    // Short word 120 as stored: the twelve three-letter month names, January first.
    std::string monthTable;
    // The twelve month names in upper case, for reading.
    std::array<std::string, 12> upperMonths;
    // The qualifier words for about, circa, before and after (short words 26 to 29).
    std::array<std::string, 4> qualifiers;
};

DateScrambleWords PrepareDateScrambleWords();

// The date to store in place of a stored date text: day, month and year moved
// and written as " d Mon yyyy" behind the qualifier that led the date. A text
// that is not read as day, month name and year (or month/day/year) comes back
// as it came.
std::string ScrambleDateText(std::string_view stored, const DateScrambleWords& words);

// The "scramble dates" command: asks first, then rewrites the dates of the
// open database in one transaction. A write that fails undoes every change
// and is reported. Ends early when StopFlag becomes 999; what was rewritten
// until then is kept.
void scrambledatesmnu_Click();

} // namespace kw
