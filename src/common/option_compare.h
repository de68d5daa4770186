#pragma once
// The settings of the database compare window and the duplicate finder,
// kept one digit per setting in the option records "comp1" to "comp8"
// (records 321-327 and 329 of 22 bytes).

#include <string>
#include <string_view>

namespace kw {

// The 11-character value of a compare record: each setting's first digit at
// its position, blanks elsewhere.
std::string PackCompareRecord(int record);
// Puts the digits of a compare record's value into the settings it holds;
// a blank position reads 0.
void UnpackCompareRecord(int record, std::string_view value);

// The compare settings of a new options file; CompareDateChoice follows the
// date format.
void SetNewFileCompareDefaults();
// The compare settings that replace those of a file whose name choice is
// not one the compare window offers.
void SetReadCompareDefaults();

} // namespace kw
