#pragma once
// Database text into the character set of an exported GEDCOM file.
//
// Every table here is derived, when the converter is made, from the shared
// tables of the import (the ANSEL pairs and special letters, the IBM PC byte
// map, the characters of the code page), so both directions always agree.
// Every byte of the code page is written as a character of the file's set:
// its own, its nearest letter, a plain ASCII spelling, or "?" (also for the
// few bytes the code page leaves without a character).

#include "gedcom/gedcom_import_charset.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kw {

class GedcomValueConverter {
public:
    GedcomValueConverter(int16_t charSet, DatabaseCodePageKind page);

    // A record value in the file's character set. Each byte is replaced once
    // (never converted again); a blank or empty value comes back unchanged.
    std::string ConvertGedValue(std::string_view value) const;
    // A header value (file name, submitter lines): as convert, except that the
    // ANSEL header table has no rows for s, z, a and o with caron or tilde and
    // always reads the bytes as Western letters.
    std::string convertHeader(std::string_view value) const;

    int16_t RunCharset() const { return charSet_; }

private:
    static std::string apply(const std::array<std::string, 256>& table, std::string_view value);

    int16_t charSet_;
    // Entry b: the bytes written for byte b; empty entries stay as they are.
    std::array<std::string, 256> table_;
    std::array<std::string, 256> headerTable_;
};

} // namespace kw
