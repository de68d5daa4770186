#pragma once
// The program's help: HTML pages in the program folder, named after the help
// file the language chose (KW6W.CHM is read as KW6W.htm or KW6W.html).

#include <filesystem>
#include <optional>

namespace kw {

// The HTML help for HelpFile in the program folder; nullopt when none is installed.
std::optional<std::filesystem::path> HtmlHelpFile();

// Opens the HTML help, or tells the user that no help file is installed.
void ShowHelp();

} // namespace kw
