#pragma once
// Parts of reading the options file that creating it shares.

#include <string>

namespace kw {

// The options file could not be read or written: every option takes its
// default in memory, the derived values follow, and the user is told once
// with the verb ("read", "written") of what failed.
void UseDefaultOptions(const std::string& failure);

// MonthNames, DayLead, DataPath, TodayStamp and LineEnd from the options now
// in memory.
void DeriveOptionValues();

// Today's date as TodayStamp holds it: "yyyymmdd" and three blanks.
std::string SystemDateStamp();

} // namespace kw
