#pragma once
// The built-in English texts of the message table: one table for each range
// of numbers that has them. Every load puts them back before the language
// file is read, so a message the file does not supply shows in English.

#include <span>

namespace kw {

struct EnglishMessageRange {
    int first;                          // the number of texts[0]
    std::span<const char* const> texts; // bytes in the database code page; "" for an empty text
    int last() const { return first + static_cast<int>(texts.size()) - 1; }
};

// The ranges in number order: 62-69, 78-96, 98-128, 130-210, 212-328, 332-427,
// 435-1252, 1256-1503, 1510-1512, 5583-6346 and 6669-7718.
std::span<const EnglishMessageRange> EnglishMessageRanges();

} // namespace kw
