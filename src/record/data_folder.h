#pragma once
// The data folder as the record manager is handed it.
//
// The record manager names a file by its full path. Before the files of a
// folder are created or opened, the folder in DataPath is tested: a folder
// name longer than eight characters (without a short extension) or a blank in
// the path makes MakeThePathShort prove that the folder can be written and
// keep the form the user knows in DataPathShow. Folder names have no short
// forms on this platform, and the record manager takes the whole path, so the
// folder itself is the form without blanks: DataPath stays as it is.

#include "record/access_state.h"

#include <string>

namespace kw {

// The test of the folder in DataPath; calls MakeThePathShort when needed.
void CheckDataPathForm();

// Writes and deletes the test file KWtemp.xxx in DataPath (reporting a folder
// that cannot be written) and keeps the folder as the user knows it in
// DataPathShow. `scratch` receives the test file's name; callers ignore it.
void MakeThePathShort(std::string& scratch);

// Settles DataPath and DataPathShow and prepares the person file's key buffer
// and lengths for opening; KeyNumber 0 unless it is -1. Opens nothing.
void PreparePersonOpen();

// The full path of a database file of DataPath, found whatever its letter case.
std::string DataFilePath(DbFile file);

} // namespace kw
