#pragma once
// The language tables of event types, alternate-name types and place words.
// The English names are put in at start-up and the chosen language file
// replaces them; the record layer stores and compares only the numbers and
// copies the place words.

#include <string>
#include <vector>

namespace kw {

// Names of event types, entries 0 to 1,000, indexed by the type number stored
// in event records and in the type code of facts.
inline std::vector<std::string> EventName(1001);
// Names of the alternate-name types, entries 0 to 100 (1 to 95 in use).
inline std::vector<std::string> AltNameType(101);
// Words put before a place name, entries 0 to 8 (1 "in", 2 "on", 3 "near",
// 4 "from", 5 "at", 6 "to" in English).
inline std::vector<std::string> PlaceWord(9);

} // namespace kw
