#pragma once
// Name keys and name forms. A full name is typed given names first, the
// surname after them, possibly followed by suffix words ("Jr.", "III"), with
// the surname optionally enclosed in the SurnameMarks. These services find
// the surname inside that one text.

#include <string>

namespace kw {

// Argument and result of NameLastFirst; NameIn loses its trailing blanks.
inline std::string NameIn;
inline std::string NameOut;

// NewShortNameKey (5 + 5) and NewLongNameKey (10 + 10), upper case, from the
// full name and the sort name of PersonRec: the surname part first (the sort
// name, else the marked surname, else the last word that is not a suffix),
// then the first given name.
void MakeNameKeys();

// NameOut := NameIn in surname-first form ("Tolland, Olwen Mary").
void NameLastFirst();

} // namespace kw
