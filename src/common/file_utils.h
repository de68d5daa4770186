#pragma once
// Small questions about files of the file system, the folders the program
// works in, and whole-file writes that never leave half a file behind.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace kw {

// True when a file that is not hidden matches the name, whose last part may
// hold the wildcards "*" and "?". Letter case does not matter; a bare name
// is looked for in the current folder. False for a folder, a missing file
// and on any error.
bool FileExists(const std::filesystem::path& fullName);
// The same, hidden files (names beginning with ".") included.
bool FileExistsHidden(const std::filesystem::path& fullName);
// True when the folder exists (letter case does not matter).
bool FolderExists(const std::filesystem::path& folder);

// Creates one folder (its parent must exist); a trailing separator is
// ignored. A failure, an existing folder included, is shown to the user as
// "Could not create directory.  " and the system's reason.
void CreateFolder(const std::string& folder);

// The path with every name in the form it has on disk and no trailing
// separator; unchanged when any part of it cannot be found.
std::string MakeThePathLong(const std::string& path);

// Sets WorkPath to the program's private per-user work folder (created when
// missing), with a trailing separator; used when the data folder cannot take
// work files.
void FindTempFolder();

// The data folder offered when no other is known: "Kinwell 6/Data/" under the
// user's home folder, as text with a trailing separator.
std::string DefaultDataFolder();

// Ends the printer's document and keeps the page orientation it had.
void EndDocKeepOrientation();

// Replaces the file's contents by `bytes` in one step: the bytes go to a new
// file beside it, which then takes its name. A failure leaves the old file as
// it was and throws KwError 75 (76 when the folder is missing).
void ReplaceFileContents(const std::filesystem::path& file, std::string_view bytes);

// A file of fixed-length records held in memory: read whole, changed record
// by record with any record length, and written back whole. Records are
// numbered from 1; record n of length L is bytes (n - 1) * L to n * L - 1.
class FileImage {
public:
    // Reads the file; a missing file gives an empty image. An existing file
    // that cannot be read throws KwError 75.
    explicit FileImage(std::filesystem::path file);

    const std::filesystem::path& path() const { return path_; }
    const std::string& bytes() const { return bytes_; }
    std::size_t size() const { return bytes_.size(); }
    // The record, blank-filled where the file ends before it.
    std::string record(std::size_t length, int64_t number) const;
    // Puts the record (padded with blanks or cut to length); a record past
    // the end extends the image with blanks.
    void put(std::size_t length, int64_t number, std::string_view record);
    // Sets `count` bytes from byte `offset` (counted from 0) to `c`, extending
    // the image where it is shorter.
    void fill(std::size_t offset, std::size_t count, char c);
    // Writes the image back (ReplaceFileContents).
    void save() const;

private:
    std::filesystem::path path_;
    std::string bytes_;
};

} // namespace kw
