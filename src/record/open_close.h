#pragma once
// Opening and closing the nine database files of the data folder.

#include <cstdint>

namespace kw {

// 0 normal; 1 the database was opened read-only (or a write met a read-only
// file); 2 the work folder could not be written.
inline int16_t ReadOnlyState = 0;

// Opens the nine files of DataPath into the main set, in their order, each
// with its data length set to its record length; a failed open is reported.
// A missing person file while a database is being created passes quietly.
void OpenFiles();
// Closes the nine files; only the first failure is reported.
void CloseFiles();

} // namespace kw
