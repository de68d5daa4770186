#pragma once
// A full name split into given part, surname and suffix, and the Soundex code
// of a person's surname. Arguments and results travel through globals, as
// with the other name services: NameIn in, NameParts out.

#include <array>
#include <string>

namespace kw {

// Given part (1), surname (2) and suffix (3) of the last split; entry 0 unused.
inline std::array<std::string, 4> NameParts;
// The four-character Soundex code of the last SoundexCode: a letter and three
// digits, or four blanks when the name has no surname of two characters or more.
inline std::string SoundexOut = "    ";
// The upper-cased surname that SoundexOut was made from.
inline std::string SoundexSurname;

// Splits NameIn (normally the 100-character name field with its trailing
// blanks) by the first rule that applies: the surname marks, else the surname
// field of PersonRec found in the name, else the last word that is not a
// suffix (with a particle before it, "VAN" or "DE" as the language file lists them).
void SplitName();
// The last-word rule alone, keeping only the first given name.
void SplitNameLastWord();
// The Soundex code of the surname of PersonRec's full name; leaves NameIn
// (that name) and NameOut (its surname-first form) set.
void SoundexCode();

} // namespace kw
