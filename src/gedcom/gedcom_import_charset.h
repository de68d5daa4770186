#pragma once
// Character sets of GEDCOM files and the conversion of a line into the code
// page of the database.
//
// A GEDCOM file arrives in Windows (ANSI), ANSEL, IBM PC (DOS) or UTF-8
// text; the database keeps single bytes of its own code page. The tables here
// serve the import and, in the other direction, the export.

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace kw {

// Character-set codes of a GEDCOM file.
enum GedcomCharSetCode : int16_t {
    GedcomWindows = 0,
    GedcomAnsel = 1,
    GedcomIbmPc = 2,
    GedcomUtf8 = 3,
};

// The Windows code pages a database can hold its texts in.
enum class DatabaseCodePageKind { Western1252, Central1250, Hebrew1255, Arabic1256, Baltic1257 };

// The kind of the database's code page (DatabaseCodePage()); Western for any
// code page not among the others.
DatabaseCodePageKind CurrentCodePageKind();

// For each byte 128..255 of the code page, the UTF-8 bytes of the character it
// stands for (entries below 128 are empty). No two entries are equal.
const std::array<std::string, 256>& SetCharTable(DatabaseCodePageKind page);

// The Unicode character each byte 128..255 of the code page stands for; 0
// where the code page defines none (0x81 in Windows-1252).
const std::array<char32_t, 256>& CodePageCharacters(DatabaseCodePageKind page);

// The byte that stands for c in the code page: ASCII as it is, every
// character of the code page, and the characters of SetCharTable (which
// holds a few bytes as ISO 8859-1 characters); 0 when the code page has none.
unsigned char CodePageByte(DatabaseCodePageKind page, char32_t c);

// One ANSEL combination: a combining mark, an ASCII letter, and the code-page
// byte of the marked letter.
struct AnselPairEntry {
    unsigned char mark;
    char letter;
    unsigned char codePageByte;
};
// Entries 1..40 (entry 0 unused). Entry 31 (tilde + "a") holds 222: the export
// writes 227 as 222 before it writes pairs; the import maps the pair to 227.
const std::array<AnselPairEntry, 41>& LoadAnselTable();

// The ANSEL letters that stand as one byte (not combinations): entry b is the
// code-page byte of ANSEL byte b; every other byte maps to itself.
std::array<unsigned char, 256> AnselSpecialLetters(DatabaseCodePageKind page);

// The Windows-1252 letters that IBM PC (DOS) text keeps at bytes 128..175, in
// that order; the pre-scan's vote counts them too. Bytes 158 and 159 have no
// Windows letter and stand as "?".
inline constexpr std::array<unsigned char, 48> WinCharTable = {
    199, 252, 233, 226, 228, 224, 229, 231, 234, 235, 232, 239, 238, 236, 196, 197,
    201, 230, 198, 244, 246, 242, 251, 249, 255, 214, 220, 248, 163, 216, 63,  63,
    225, 237, 243, 250, 241, 209, 170, 186, 191, 227, 195, 189, 188, 161, 171, 187};

// IBM PC byte -> code-page byte (Windows-1252), every byte converted once.
// Bytes 128..175 and the listed single bytes are the historic table; every
// other byte takes its code page 850 character, or the nearest letter
// Windows-1252 holds, or "?" (box-drawing signs).
const std::array<unsigned char, 256>& IbmPcByteMap();

// The line the import's end message adds when lines held characters the
// database cannot hold; empty when there were none.
std::string ChangedCharactersNote(int64_t changedLines);

// 1 once the message about an unknown UTF-8 sequence was shown; it is shown at
// most once while the program runs.
inline int16_t Utf8WarnShown = 0;

// Converts lines of one import run from the file's character set into the
// database's code page.
//
// A character the code page cannot hold is stored as its nearest character
// (gedcom_char_forms.h: the letter without its marks, the plain letter of a
// letter with a stroke), else as "X"; a combining mark that joins no letter is
// dropped. Each line so changed is written once to GED.LST with its number and
// its original text in UTF-8, and counted.
class GedcomLineConverter {
public:
    GedcomLineConverter(int16_t charSet, DatabaseCodePageKind page);

    // The line in the database's code page. A line in the Windows character set
    // comes back unchanged. Unknown UTF-8 pairs are reported once while the
    // program runs; an ANSEL caron in a database that is not Central European
    // is reported once per converter. number: the line's number in the file.
    std::string ConvertGedcomLine(std::string_view line, int64_t number = 0);

    int16_t charSet() const { return GedCharSet; }
    // Lines whose characters the code page could not all hold (each counted once).
    int64_t ChangedValues() const { return static_cast<int64_t>(logged_.size()); }

private:
    // What a conversion gives: the converted line and, when characters were
    // lost, the original text in UTF-8 for the log (empty when nothing was lost).
    struct Converted {
        std::string text;
        std::string lostOriginal;
    };
    Converted convertUtf8(std::string_view line);
    Converted convertAnsel(std::string_view line);
    Converted convertIbmPc(std::string_view line) const;
    // The byte of c in the code page, else of its nearest character, else 0.
    unsigned char nearestByte(char32_t c) const;
    void warnUnknownPair(std::string_view line, std::size_t at) const;
    void warnCaron();
    void logChange(int64_t number, const std::string& original);

    int16_t GedCharSet;
    DatabaseCodePageKind page_;
    std::array<unsigned char, 256> anselSpecials_;
    bool CaronWarnShown = false;
    std::set<std::pair<int64_t, std::string>> logged_;
};

} // namespace kw
