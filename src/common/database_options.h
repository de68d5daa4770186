#pragma once
// The per-database options file KWOPTION.D6 of the data folder: the start
// person of the edit screen when it belongs to the database. One record in
// the form of the options file's 22-byte records: "EPers=", the person
// number left-aligned in 11 characters, three blanks, CR LF.

namespace kw {

// When the start-person mode is 2, 3 or 4, StartPersonNumber := the person
// in record 1 of DataPath's KWOPTION.D6, if it names one above 0. A missing,
// short or unreadable file changes nothing and shows nothing.
void ReadDatabaseOptions();

// Writes StartPersonNumber as record 1 of DataPath's KWOPTION.D6, creating
// the file when needed.
void WriteDatabaseOptions();

} // namespace kw
