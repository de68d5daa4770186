#pragma once
// A canonical text of a whole database, for comparing an import with what it
// should have written: every record of the nine files in key order, every
// field that is not blank on its own line, texts shown in UTF-8.

#include "gedcom/gedcom_import_prescan.h"
#include "gedcom/gedcom_import_run.h"

#include <filesystem>
#include <functional>
#include <string>

namespace kw::test {

std::string DumpDatabase();

// The file's bytes as text, with every occurrence of `from` replaced by `to`
// (so that temporary folders do not show in a compared text).
std::string ReadTextFile(const std::filesystem::path& file, const std::string& from = {}, const std::string& to = {});

// Compares text with the expected file of that name in tests/gedcom/golden.
// With KW6_UPDATE_GOLDEN=1 in the environment the expected file is written
// instead (then read and review it before committing).
void ExpectMatchesGolden(const std::string& text, const std::string& goldenName);

// The folder of the golden files and of their GEDCOM inputs.
std::filesystem::path GoldenFolder();

// The language texts, day and number rule every golden import runs with.
void PrepareGoldenImport();

// Imports the golden GEDCOM file of that name (relative to GoldenFolder())
// into the open test database as the import window does: the pre-scan, then
// the run with the program's handlers and the pre-scan's record index.
// `inspect`, when given, sees the scan and the run once it has ended.
using GoldenImportInspector = std::function<void(const GedcomPreScan&, const GedcomImportRun&, GedcomImportResult)>;
GedcomImportResult ImportGoldenFile(const std::string& gedcomName, const GoldenImportInspector& inspect = {});

// Compares GED.LST of the data folder with the expected log of that name.
void ExpectImportLogMatchesGolden(const std::string& goldenName);

} // namespace kw::test
