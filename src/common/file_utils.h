#pragma once
// Small questions about files of the file system.

#include <filesystem>

namespace kw {

// True when the name is a normal file (a bare name is looked for in the
// current folder); false for a folder, a missing file or any error.
bool FileExists(const std::filesystem::path& fullName);

} // namespace kw
