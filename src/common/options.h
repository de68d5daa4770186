#pragma once
// The option globals: settings read from the options file and kept in memory while the program runs.

#include <cstdint>
#include <string>

namespace kw {

// Work-file sort method; 9 = the program's own sort window.
inline int16_t SortMethod = 0;
// Date format "Date ": 0 no date handling, 1 to 12 the stored layouts.
inline int16_t DateFormat = 0;
// The twelve three-letter month names, January first (36 characters).
inline std::string MonthNames;

} // namespace kw
