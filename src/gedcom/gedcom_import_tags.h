#pragma once
// The GEDCOM tags of the event, fact and alternate-name types: the import
// finds a type by its tag, the export writes the tag of a type.

#include <array>
#include <string>
#include <string_view>

namespace kw {

// Slot n: the tag of event or fact type n (1..1000), "" when the type has none.
// Three-letter tags carry a trailing blank ("CHR "); two slots hold a tag with
// its value ("NCHI 0").
inline std::array<std::string, 1001> GedEventTag;
// Slot n: the tag of alternate-name type n (1..100), "" when the type has none.
inline std::array<std::string, 101> GedNameTag;

// Ranges of slots searched in each context.
struct GedcomTagRange {
    int first;
    int last;
};
inline constexpr GedcomTagRange PersonEventTags{1, 399};
inline constexpr GedcomTagRange PersonFactTags{399, 660};
inline constexpr GedcomTagRange FamilyEventTags{701, 899};
inline constexpr GedcomTagRange FamilyFactTags{900, 999};
inline constexpr GedcomTagRange NameTags{1, 100};

// Fills both tables. Slot 1 of the name tags is "ALIA" when a file KWALIA.TXT
// is in the program folder or the work folder, else "_AKAN".
void LoadGedcomTags();

// The `width` characters after a one-digit level and its blank, with " xxxx"
// put after the line first, so that a line ending in a three-letter tag gives
// the tag and a blank ("1 CHR" gives "CHR " for width 4).
std::string TagAfterLevel(std::string_view lineText, int width);

// The first slot of the range whose tag equals tag4 or tag5 exactly; 0 when none does.
int FindEventTag(GedcomTagRange range, std::string_view tag4, std::string_view tag5);
int FindNameTag(std::string_view tag);

} // namespace kw
