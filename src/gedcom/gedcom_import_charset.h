#pragma once
// Character sets of GEDCOM files and the conversion of a line into the code
// page of the database.
//
// A GEDCOM file arrives in Windows (ANSI), ANSEL, IBM PC (DOS) or UTF-8
// text; the database keeps single bytes of its own code page. The tables here
// serve the import and, in the other direction, the export.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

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
const std::array<unsigned char, 256>& IbmPcByteMap();

// 1 once the message about an unknown UTF-8 sequence was shown; it is shown at
// most once while the program runs.
inline int16_t Utf8WarnShown = 0;

// Converts lines of one import run from the file's character set into the
// database's code page.
class GedcomLineConverter {
public:
    GedcomLineConverter(int16_t charSet, DatabaseCodePageKind page);

    // The line in the database's code page. A line in the Windows character set
    // comes back unchanged. Unknown UTF-8 sequences become "X" (the first one
    // while the program runs is reported); an ANSEL caron in a database that is
    // not Central European is reported once per converter.
    std::string ConvertGedcomLine(std::string_view line);

    int16_t charSet() const { return GedCharSet; }

private:
    std::string convertUtf8(std::string_view line);
    std::string convertAnsel(std::string_view line);
    std::string convertIbmPc(std::string_view line) const;

    int16_t GedCharSet;
    DatabaseCodePageKind page_;
    std::array<unsigned char, 256> anselSpecials_;
    bool CaronWarnShown = false;
};

} // namespace kw
