#pragma once
// The choice of language: the first-use hints, the language buttons of the
// main window and the change-language command, which reloads every text table,
// closes the windows that hold texts of the old language, derives the
// companion files and records the choice in the options file.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace kw {

// 1 once the language dialog has opened by itself on a first start; never reset.
inline int16_t LanguageOffered = 0;

// Writes the first-use hints (MSG 704-706 and 708) into the main window.
void ShowFirstUseLines();

// Captions up to three buttons of the main window with the names of the other
// installed languages (line 4 of each language file) and shows them.
void ShowLanguageButtons();

// The language files of the program folder, in name order, without the
// files that share the extension but hold no language.
std::vector<std::filesystem::path> InstalledLanguageFiles();

// The change-language command: lets the user pick a language and puts it in force.
void changelang_Click();

// The base name of the language file: the text before ".KWW"; empty when
// ".KWW" is not found after the first character.
std::string LanguageBaseName();

// HelpFile, ReportTextFile and WordingFile for the chosen language file, each
// falling back to the English one when the language has none in the program folder.
void SetCompanionFileNames();

} // namespace kw
