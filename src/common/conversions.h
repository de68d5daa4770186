#pragma once
// Small conversions between the binary fields of record-manager buffers and numbers.

#include <cstdint>
#include <string>

namespace kw {

// The number in the first three bytes of the text, low byte first
// (c1 + 256 c2 + 65,536 c3). The text holds at least three bytes.
int32_t ThreeBytesToNumber(const std::string& text);

} // namespace kw
