#pragma once
// Name keys and name forms. A full name is typed given names first, the
// surname after them, possibly followed by suffix words ("Jr.", "III"), with
// the surname optionally enclosed in the SurnameMarks. These services find
// the surname inside that one text.
//
// Arguments and results travel through the globals below: the caller sets
// them, calls, and reads the result at once. NameIn is working storage and
// holds nothing meaningful after a call.

#include <cstdint>
#include <string>

namespace kw {

// Whether a word is one of the language file's suffix words ("JR.", "III"),
// compared on its first three characters in capitals.
bool IsSuffixWord(const std::string& word);
// Whether a word, in capitals, is one of the language file's surname
// particles ("VAN", "DE").
bool IsParticleWord(const std::string& word);

// Argument of the NameLastFirst family and of FormatName, and their result.
inline std::string NameIn;
inline std::string NameOut;
// The column width of FormatName (1 or more).
inline int16_t NameWidth = 1;
// A shorter form of the name for the next FormatName call only.
inline std::string NameShort(40, ' ');

// NewShortNameKey (5 + 5) and NewLongNameKey (10 + 10), upper case, from the
// full name and the sort name of PersonRec: the surname part first (the sort
// name, else the marked surname, else the last word that is not a suffix),
// then the first given name.
void MakeNameKeys();
// The same from ZPersonRec, the second database's person.
void ZMakeNameKeys();

// NameOut := NameIn in surname-first form ("Tolland, Olwen Mary"); NameIn
// loses its trailing blanks.
void NameLastFirst();
// As NameLastFirst, the surname being the sort name of PersonRec when the
// name contains it.
void NameLastFirstSort();
// As NameLastFirst, the surname being the surname field of PersonRec; when
// the name does not contain it, NameOut is that surname and PersonRec's given
// names.
void NameLastFirstLast();

// NameOut := NameIn fitted into NameWidth characters: the name as it is, or
// NameShort, or the surname with as many given names as fit, the next one as
// an initial; the surname is cut only when nothing else is left. The first
// pair of surname marks is taken out (the length kept with blanks). The
// surname is found from the marks, the surname field of PersonRec or the
// surname search. NameShort is reset to blanks.
void FormatName();

} // namespace kw
