#pragma once
// Small helpers of the import tests: the record index a test run is handed,
// and the text of a stored note.

#include "gedcom/gedcom_import_reader.h"
#include "gedcom/gedcom_import_run.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kw::test {

// Where each level-0 record with an id starts in the file, as the pre-scan
// finds it, without the pre-scan's other findings.
GedcomRecordIndex RecordIndexOf(const std::filesystem::path& file);

// Writes a GEDCOM file of the given record lines between a header (Windows
// characters) and a trailer, with CR LF line ends.
void WriteGedcomFile(const std::filesystem::path& file, const std::vector<std::string>& records);

// The pre-scan and the run with the program's handlers, as the import window
// drives them, into the open database. The pre-scan must accept the file.
GedcomImportResult ImportAsTheWindowDoes(const std::filesystem::path& file);

// The text of the note whose number a field holds, without trailing blanks.
std::string NoteText(std::string_view number);

} // namespace kw::test
