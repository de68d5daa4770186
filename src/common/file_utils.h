#pragma once
// Small questions about files of the file system, and the folders the program works in.

#include <filesystem>
#include <string>

namespace kw {

// True when the name is a normal file (a bare name is looked for in the
// current folder); false for a folder, a missing file or any error.
bool FileExists(const std::filesystem::path& fullName);

// Sets WorkPath to the program's private per-user work folder (created when
// missing), with a trailing separator; used when the data folder cannot take
// work files.
void FindTempFolder();

// The data folder offered when no other is known: "Kinwell 6/Data/" under the
// user's home folder, as text with a trailing separator.
std::string DefaultDataFolder();

// The folder with every name in the form it has on disk and no trailing
// separator; unchanged when the folder cannot be found. Folder names have no
// short forms on this platform, so only the separator goes.
std::string MakeThePathLong(const std::string& path);

} // namespace kw
