#pragma once
// Lines of a GEDCOM file that no reader took. Most go to the import log
// GED.LST, so the user sees what was not imported; a few carry nothing the
// database keeps (change dates, other programs' ids and sort hints) and are
// dropped without a word. Some are dropped only right after a particular
// line, so the tests remember the last line they judged.

#include <string>
#include <string_view>

namespace kw {

class GedcomImportRun;

// The line the last test judged; kept from one record to the next within a
// run, emptied when a run starts.
inline std::string PreviousLine;

// Judges a line met while persons are read: logs it as
// "KW num: " + the person's number + " " + the line, unless it is dropped.
// `placeNoteIgnored`: the note of an already stored place is being dropped,
// and with it its continuation lines.
void PassOverPersonLine(GedcomImportRun& run, std::string_view line, bool placeNoteIgnored = false);

// Judges a line met while families are read: logs it as "Marriage of" + " "
// + husband + "& " + wife + " " + the line, unless it is dropped.
// `notMarried`: the family is marked as not married, so its partner-status lines carry nothing new.
void PassOverFamilyLine(GedcomImportRun& run, std::string_view line, bool notMarried);

} // namespace kw
