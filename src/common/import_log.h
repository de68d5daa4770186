#pragma once
// The import log GED.LST in the data folder: open while a GEDCOM import runs,
// so that the procedures the import calls can note what they had to change.
// Outside an import no log is open and lines written to it are dropped.

#include <cstdint>
#include <string_view>

namespace kw {

// Starts a new GED.LST in DataPath (an earlier one is replaced). Throws
// KwError when the file cannot be created.
void OpenImportLog();
// Closes the log; nothing happens when none is open.
void CloseImportLog();
bool ImportLogOpen();
// Appends the text and CR LF when the log is open.
void ImportLogLine(std::string_view text);
// Lines written to the log since it was opened.
int64_t ImportLogLineCount();

} // namespace kw
