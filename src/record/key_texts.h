#pragma once
// Record numbers as key texts: right-aligned decimal texts of 7 characters
// (person, marriage, location, source, mail) or 8 characters (other, event,
// citation, note), the 4-character binary keys of version-5 databases, and the
// 4-byte record identifiers of the handheld export.

#include <cstdint>
#include <string>

namespace kw {

// ncode -> KeyText of 7 characters; blanks for 0 or less. Above 9,999,999 it
// shows "Invalid number for ncode" and goes on.
void NumberToKey7();
// ncode -> KeyText of 8 characters; blanks for 0 or less.
void NumberToKey8();
// KeyText -> ncode (blanks ignored, 0 without digits); returns ncode.
int32_t KeyToNumber();
// Version-5 key in KeyText (code 0 and three bytes, high byte first) -> ncode.
void OldKeyToNumber();
// ncode -> version-5 key in KeyText; ncode is used up on the way.
void NumberToOldKey();
// The number's three low bytes, low byte first, then code 0; NullCode (and a
// beep) above 16,000,000.
std::string NumberToBinaryCode(const int32_t& number);
// KeyText := ncode as a 4-byte big-endian number (code 0 first); above
// 16,000,000 four bytes of code 0, with a beep.
void NumberToBinKey();

} // namespace kw
