#pragma once
// The option globals: settings read from the options file and kept in memory while the program runs.

#include <cstdint>

namespace kw {

// Work-file sort method; 9 = the program's own sort window.
inline int16_t SortMethod = 0;

} // namespace kw
