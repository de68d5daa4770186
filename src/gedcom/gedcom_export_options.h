#pragma once
// The export's saved options: positions 1 to 41 of GedOptions in the "G"
// block of KWPARAM.DTA (byte 1001 "G", byte 1001 + n the code of position n).


namespace kw {

// Reads the block into GedOptions when it was written; otherwise GedOptions
// stays as it is. The file is brought to its full size first.
void ReadGedcomExportOptions();
// Writes the marker and positions 1 to 41. A value that does not fit a byte
// is stored as the nearest one that does (an age above 255 as 255).
void SaveGedcomExportOptions();

} // namespace kw
