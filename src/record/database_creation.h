#pragma once
// Creating a new, empty database in the data folder.

#include <cstdint>

namespace kw {

// 1 from the moment a caller decides to create a database until CreateFiles
// ends; while it is 1 a missing person file is not questioned by OpenFiles.
inline int16_t CreatingDatabase = 0;

// Creates the nine files in DataPath (the caller has closed any open database
// and settled DataPath with PreparePersonOpen) and, when the last one was
// created, opens the new database. When the folder already holds database
// files the user is asked first; they are replaced only on Yes, and on No
// nothing is created or opened and BtrStatus is 59 (file already exists).
// Leaves the status of the last creation in BtrStatus and KeyNumber at 0.
void CreateFiles();

} // namespace kw
