#pragma once
// The database opened again after the user declined a new options file.

namespace kw {

// Opens the database again with the options in memory: the files, the
// recovery file, the database's own options and the work folder; the main
// window shows its message panel again.
void KeepOptionsAndReopen();

} // namespace kw
