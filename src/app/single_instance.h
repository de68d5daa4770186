#pragma once
// Only one copy of the program runs at a time: a second copy tells the user
// how to reach the running one and ends.

#include <QLockFile>

#include <filesystem>
#include <memory>
#include <string>

namespace kw {

// The lock file the running copy holds: by default one in the user's runtime
// folder; tests point it into their own folder.
inline std::filesystem::path InstanceLockFile;
std::filesystem::path DefaultInstanceLockFile();

// Holds the program's lock for as long as it lives; nullptr when another copy holds it.
std::unique_ptr<QLockFile> LockSingleInstance(const std::string& lockFile);

// The notice a second copy shows, in the language of the language file named.
std::string SecondCopyNotice(const std::string& languageFile);

} // namespace kw
