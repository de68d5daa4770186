#pragma once
// Reading lines of the chosen language file.
//
// A language file has fixed line numbers: each window and table knows the
// lines it takes. The file is found in the program folder whatever the letter
// case of its name, and read as bytes in the database code page with any of the
// CR LF, LF or CR line ends.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kw {

// The chosen language file (LanguageFile) in the program folder; nullopt
// when there is no such file.
std::optional<std::filesystem::path> LanguageFilePath();

// Lines first..last (counted from 1) of a text file, read once from the start
// and no further than `last`. Lines the file does not have are empty texts.
// nullopt when the file cannot be opened.
std::optional<std::vector<std::string>> ReadFileLines(const std::filesystem::path& file, int first, int last);

// Lines first..last of the chosen language file, as ReadFileLines.
std::optional<std::vector<std::string>> ReadLanguageLines(int first, int last);

// The block that follows the separator line "---" at `separatorLine`: lines
// separatorLine+1..lastLine. nullopt when the file cannot be opened or the
// separator is not there (a damaged or too short file).
std::optional<std::vector<std::string>> ReadLanguageBlock(int separatorLine, int lastLine);

} // namespace kw
