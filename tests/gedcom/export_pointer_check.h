#pragma once
// Checks of the shape of an exported GEDCOM text that hold for every export:
// every pointer names a record of the file, no line climbs more than one
// level, every line ends with CR LF and holds no other line break.

#include <string>
#include <string_view>
#include <vector>

namespace kw::test {

// The pointers ("@I7@" and the like, as a whole value) that name no level-0
// record of the text, each with its line number; empty when all resolve.
std::vector<std::string> UnresolvedPointers(std::string_view gedcom);
// Lines (with their numbers) that are more than one level below the line before them.
std::vector<std::string> LevelJumps(std::string_view gedcom);
// The text split at CR LF; a line break of any other form is kept in its line.
std::vector<std::string> GedcomLines(std::string_view gedcom);

} // namespace kw::test
