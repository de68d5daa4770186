#pragma once
// Golden files: the expected output of a test, kept as a file beside the
// tests that compare with it.
//
//   ExpectMatchesGoldenFile(written, GoldenFile("gedcom", "golden_export/example.ged"));
//
// A difference fails the test with the lines that differ. With
// KW6_UPDATE_GOLDEN=1 in the environment the golden file is written instead;
// read the change before committing it.

#include <filesystem>
#include <string>

namespace kw::test {

// The file of that path under the test folder tests/<testFolder>.
std::filesystem::path GoldenFile(const std::string& testFolder, const std::filesystem::path& name);

// Compares the text byte for byte with the golden file, or writes the file
// when KW6_UPDATE_GOLDEN=1.
void ExpectMatchesGoldenFile(const std::string& text, const std::filesystem::path& golden);

// The lines in which two texts differ, numbered, the expected ones marked "-"
// and the actual ones "+", with carriage returns shown as \r and each line
// quoted so that trailing blanks show; empty when the texts are equal.
std::string DifferingLines(const std::string& expected, const std::string& actual);

} // namespace kw::test
