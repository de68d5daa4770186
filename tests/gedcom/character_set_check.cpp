#include "character_set_check.h"

#include "gedcom/gedcom_char_forms.h"

#include <set>

namespace kw::test {

namespace {

// ANSEL as GEDCOM readers take it: printable ASCII and line ends, the one-byte
// characters, and a combining mark followed by a printable ASCII character.
const std::set<unsigned char> AnselSingleBytes = {
    0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7, 0xA8, 0xA9, 0xAA, 0xAB, 0xAC, 0xAD, 0xAE, 0xB0, 0xB1, 0xB2,
    0xB3, 0xB4, 0xB5, 0xB6, 0xB7, 0xB8, 0xB9, 0xBA, 0xBC, 0xBD, 0xBE, 0xBF, 0xC0, 0xC1, 0xC2, 0xC3, 0xC4,
    0xC5, 0xC6, 0xC7, 0xC8, 0xCF};
const std::set<unsigned char> AnselMarkBytes = {0xE0, 0xE1, 0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0xE7, 0xE8,
                                                0xE9, 0xEA, 0xEB, 0xEC, 0xED, 0xEE, 0xEF, 0xF0, 0xF1,
                                                0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF7, 0xF8, 0xF9, 0xFA,
                                                0xFB, 0xFC, 0xFE};

// Windows-1252 leaves these bytes without a character.
const std::set<unsigned char> Undefined1252 = {0x81, 0x8D, 0x8F, 0x90, 0x9D};

bool PrintableOrLineEnd(unsigned char c) { return (c >= 0x20 && c < 0x7F) || c == '\r' || c == '\n'; }

} // namespace

std::size_t FirstInvalidAnsel(std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (PrintableOrLineEnd(c) || AnselSingleBytes.contains(c))
            continue;
        const bool letterFollows = i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x20 &&
                                   static_cast<unsigned char>(text[i + 1]) < 0x7F;
        if (AnselMarkBytes.contains(c) && letterFollows) {
            ++i;
            continue;
        }
        return i;
    }
    return std::string_view::npos;
}

std::size_t FirstInvalidUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const std::size_t length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        const char32_t code = DecodeUtf8Sequence(text.substr(i, length));
        if (code == 0 || (code >= 0x80 && code <= 0x9F))
            return i;
        i += length;
    }
    return std::string_view::npos;
}

std::size_t FirstInvalidAnsi(std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (Undefined1252.contains(static_cast<unsigned char>(text[i])))
            return i;
    }
    return std::string_view::npos;
}

} // namespace kw::test
