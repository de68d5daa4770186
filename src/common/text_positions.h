#pragma once
// Positions in texts that stand for blank-filled fixed-length fields: the
// procedures that walk them count from 1 and read past the end as blanks.

#include <cstdint>
#include <string_view>

namespace kw {

// The character at a 1-based position; a blank before the start or past the end.
inline char CharAt(std::string_view text, int64_t position)
{
    return position >= 1 && static_cast<std::size_t>(position) <= text.size() ? text[static_cast<std::size_t>(position - 1)]
                                                                               : ' ';
}

} // namespace kw
