#pragma once
// Checks that a GEDCOM text holds only bytes its character set allows.

#include <cstddef>
#include <string_view>

namespace kw::test {

// The position of the first byte that is not valid ANSEL as GEDCOM readers
// take it (printable ASCII, line ends, one-byte characters, a combining mark
// followed by a printable ASCII character), or npos.
std::size_t FirstInvalidAnsel(std::string_view text);
// The position of the first byte that does not start a valid UTF-8 character
// other than a C1 control, or npos.
std::size_t FirstInvalidUtf8(std::string_view text);
// The position of the first byte Windows-1252 leaves without a character, or npos.
std::size_t FirstInvalidAnsi(std::string_view text);

} // namespace kw::test
