#pragma once
// Repairs of master sources, and the file dates of the database statistics.

#include "record/access_state.h"

#include <string>
#include <utility>
#include <vector>

namespace kw {

// The command "Change Media for Sources imported from Gedcom": sources made by
// the early GEDCOM imports (date-added and date-changed marks both "2") had
// their media code one too low from code "8" on; each such source gets its
// code moved up by one and the changed mark "1", so a second run leaves it.
void SourceMediaMNU_Click();

// The media code a source of the early imports should have.
char ShiftedMediaCode(char code);

// The command "Change [message missing] in Source Comments to Abbreviation":
// comment notes that hold only that placeholder get the source's
// abbreviation as their text.
void sourcemissingMNU_Click();

// The statistics panel's date labels: for each database file, the item of
// dateofFile and the date it was last written ("dd-mmm-yyyy"; empty when the
// file cannot be read).
std::vector<std::pair<int, std::string>> DatabaseFileDates();

// Puts the dates into the main window's dateofFile labels.
void ShowDatabaseFileDates();

} // namespace kw
