#pragma once
// What a character becomes where the target cannot hold it: the code page of
// the database (import) or the character set of an exported GEDCOM file.
//
// The rule, the same in both directions:
//   1. the character itself, when the target holds it;
//   2. else the letter without its marks, one mark at a time (a u with
//      diaeresis and macron becomes u with diaeresis, then u), from the
//      letter's canonical decomposition;
//   3. else the plain letter of a letter drawn with a stroke or without its
//      dot (l for l with stroke, d for d with stroke, i for dotless i, ...);
//   4. else nothing: the caller writes its replacement ("X" at import, "?" in
//      an export).
// A combining mark that could not be joined to the letter before it has no
// place of its own and is dropped.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace kw {

// Whether a target holds a Unicode character.
using HeldCharacter = std::function<bool(char32_t)>;

// The nearest character the target holds (rules 1-3); 0 when there is none.
char32_t NearestHeldCharacter(char32_t c, const HeldCharacter& held);

// True for a Unicode combining mark.
bool IsCombiningMark(char32_t c);

// The one character that base followed by mark composes to; 0 when Unicode has none.
char32_t ComposedCharacter(char32_t base, char32_t mark);

// Decodes one UTF-8 sequence that is exactly the whole of `sequence`; 0 when
// it is not a valid sequence (overlong, surrogate, beyond U+10FFFF, cut short).
char32_t DecodeUtf8Sequence(std::string_view sequence);
std::string EncodeUtf8(char32_t c);

// Composes the combining marks of a UTF-8 line with the letters before them,
// where Unicode has a composed letter (e + combining acute becomes e acute).
// A line that is not valid UTF-8 comes back as it is.
std::string ComposeUtf8Marks(std::string_view line);

// A plain ASCII spelling of a character with no place in a target: its
// compatibility form when that is ASCII (fractions with "/"), or the ASCII
// sign for a typographic quote, dash, bullet or dagger; empty when none.
std::string AsciiSpelling(char32_t c);

// ANSEL: the Unicode combining mark of a mark byte (E0..FE), the character of
// a single-byte ANSEL character (A1..CF); 0 when the byte is neither.
char32_t AnselMarkCharacter(unsigned char byte);
char32_t AnselSingleCharacter(unsigned char byte);

// The ANSEL bytes of a character of 128 or more: its one-byte ANSEL code, or
// a mark followed by a printable ASCII letter, or a plain ASCII spelling
// (nearest letter, quotes and dashes, fractions); "?" when there is none.
std::string AnselForm(char32_t c);

} // namespace kw
