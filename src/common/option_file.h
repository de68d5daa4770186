#pragma once
// Records of the options file KWOPTION.P6 written from the option values in
// memory: the whole file by SaveOptions, one record by a window that changes
// one setting on its own.

#include "common/option_table.h"

#include <filesystem>
#include <string>

namespace kw {

// KWOPTION.P6 in the program folder.
std::filesystem::path OptionsFilePath();

// The value field of the option's record as it is saved now. Brings the
// values that are saved in another form into it first ("NUMBR" 0 becomes 35,
// a blank "BDM" mark its default, "DEvm1" 600 becomes 0 after giving its
// text).
std::string SavedOptionValue(const OptionField& field);

// Writes the one record of that length and number from memory; nothing else
// in the file changes. `key` replaces the table's key where a window writes
// its own ("Combx").
void WriteOptionRecord(int length, int record, const std::string& key = {});

} // namespace kw
