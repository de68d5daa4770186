#pragma once
// Finding files whatever the letter case of their names.
//
// The system names its files in any case ("English.kww", "ENGLISH.KWW") and
// with backslashes; on this platform file names are case-sensitive. Every file
// of the program and data folders is looked up through these helpers.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kw {

// The file `name` in `folder`, matched without regard to letter case. When no
// file matches, the path folder/name is returned as given (for creating it).
std::filesystem::path FindFile(const std::filesystem::path& folder, std::string_view name);

// As FindFile, but nullopt when no file matches.
std::optional<std::filesystem::path> FindExistingFile(const std::filesystem::path& folder, std::string_view name);

// A path as stored in the database or typed by the user ("C:\\KW\\Pics\\a.jpg",
// "pics/a.jpg"): both separators accepted, each component matched without
// regard to letter case below `base` when it is relative.
std::filesystem::path ResolveStoredPath(std::string_view stored, const std::filesystem::path& base = {});

// A folder as text with a trailing separator (the form DataPath and
// ProgramPath are kept in).
std::string FolderText(const std::filesystem::path& folder);

} // namespace kw
