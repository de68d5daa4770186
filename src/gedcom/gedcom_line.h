#pragma once
// One line of a GEDCOM file, as bytes: "level [@id@] tag [value]".
//
// The readers of the import recognise most lines by comparing the line's
// first characters with a literal that includes the level and the blank
// ("1 FAMS", "2 PEDI ADOPTED"), so the line keeps its whole text beside the
// parts. Every read of a position is bounds-checked: a short or malformed
// line gives empty parts, never a read past its end.

#include <cstdint>
#include <string>
#include <string_view>

namespace kw {

struct GedcomLine {
    // The line without its line end and without leading blanks; trailing blanks kept.
    std::string text;
    // Line number in the file, counted from 1.
    int64_t number = 0;
    // The level, or -1 when the line does not start with a digit.
    int level = -1;
    // The cross-reference id before the tag, without its "@" signs ("I12" in
    // "0 @I12@ INDI"); empty when the line has none.
    std::string xref;
    // The tag as written ("NAME", "_FLGS"); empty when the line has none.
    std::string tag;
    // Everything after the tag and the one blank that follows it, as written
    // (a pointer keeps its "@" signs); empty when nothing follows the tag.
    std::string value;

    // True when text begins with prefix (case-sensitive).
    bool startsWith(std::string_view prefix) const;
    // True when text, upper-cased, begins with prefix (which is given in capitals).
    bool startsWithUpper(std::string_view upperPrefix) const;
    // The id of a pointer value ("F3" for the value "@F3@"); empty when the
    // value does not start with an "@" that a second "@" closes.
    std::string pointer() const;
};

// True when text, upper-cased, begins with upperPrefix (which is given in capitals).
bool StartsWithUpper(std::string_view text, std::string_view upperPrefix);

// Splits one line as read from the file (no line end). Leading blanks are
// removed first. A line such as "0 @I1@INDI" or "1FAMS @F2@" (no blank
// between the parts) is split as well.
GedcomLine ParseGedcomLine(std::string_view raw, int64_t number);

} // namespace kw
