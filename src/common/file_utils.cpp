#include "common/file_utils.h"

#include "common/error_trap.h"
#include "common/globals.h"
#include "platform/file_lookup.h"
#include "platform/kw_error.h"
#include "platform/printer_device.h"
#include "platform/runtime.h"
#include "platform/ui.h"

#include <QStandardPaths>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>

namespace fs = std::filesystem;

namespace kw {

namespace {

constexpr const char* ALLNEEDW = "ALLNEEDW";
constexpr int16_t PathFileAccessError = 75;
constexpr int16_t PathNotFound = 76;

// The per-user folder of the program's private files; the temporary folder
// when the system names none or it cannot be made.
fs::path PrivateWorkFolder()
{
    std::error_code ignored;
    const QString location = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (!location.isEmpty()) {
        const fs::path folder = fs::path(location.toStdString()) / "Work";
        fs::create_directories(folder, ignored);
        if (fs::is_directory(folder, ignored))
            return folder;
    }
    const fs::path fallback = fs::temp_directory_path(ignored) / "kw6-work";
    fs::create_directories(fallback, ignored);
    return fallback;
}

bool HasWildcard(std::string_view name) { return name.find_first_of("*?") != std::string_view::npos; }

// "*" any run of characters, "?" any one character; letter case does not count.
bool MatchesPattern(std::string_view name, std::string_view pattern)
{
    if (pattern.empty())
        return name.empty();
    if (pattern.front() == '*')
        for (std::size_t skip = 0; skip <= name.size(); ++skip)
            if (MatchesPattern(name.substr(skip), pattern.substr(1)))
                return true;
    if (pattern.front() == '*' || name.empty())
        return false;
    const bool same = pattern.front() == '?' ||
                      UpperByte(static_cast<unsigned char>(pattern.front())) ==
                          UpperByte(static_cast<unsigned char>(name.front()));
    return same && MatchesPattern(name.substr(1), pattern.substr(1));
}

// The entry the path names, each part matched without regard to letter case.
std::optional<fs::path> FindOnDisk(const fs::path& path)
{
    std::error_code error;
    const fs::path found = ResolveStoredPath(path.string());
    if (found.empty() || !fs::exists(found, error))
        return std::nullopt;
    return found;
}

bool IsHiddenName(const std::string& name) { return !name.empty() && name.front() == '.'; }

bool IsWantedFile(const fs::directory_entry& entry, bool hiddenToo)
{
    std::error_code error;
    return entry.is_regular_file(error) && (hiddenToo || !IsHiddenName(entry.path().filename().string()));
}

bool AnyFileMatches(const fs::path& fullName, bool hiddenToo)
{
    const std::string name = fullName.filename().string();
    if (name.empty())
        return false;
    if (!HasWildcard(name)) {
        const auto found = FindOnDisk(fullName);
        return found && IsWantedFile(fs::directory_entry(*found), hiddenToo);
    }
    const fs::path parent = fullName.parent_path();
    const auto folder = parent.empty() ? std::optional<fs::path>(".") : FindOnDisk(parent);
    std::error_code error;
    if (!folder)
        return false;
    for (fs::directory_iterator it(*folder, error), end; !error && it != end; it.increment(error))
        if (MatchesPattern(it->path().filename().string(), name) && IsWantedFile(*it, hiddenToo))
            return true;
    return false;
}

[[noreturn]] void ThrowWriteFailure(const fs::path& file)
{
    std::error_code ignored;
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    const int16_t number = fs::is_directory(folder, ignored) ? PathFileAccessError : PathNotFound;
    throw KwError(number, ErrorDescription(number));
}

bool WriteAll(int descriptor, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Files the program writes are readable and writable by their owner and
// whoever the user's file-creation mask allows, as newly created files are.
void GiveOrdinaryPermissions(int descriptor)
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(descriptor, static_cast<mode_t>(0666 & ~mask));
}

} // namespace

bool FileExists(const fs::path& fullName)
{
    try {
        return AnyFileMatches(fullName, false);
    } catch (const std::exception&) {
        return false;
    }
}

bool FileExistsHidden(const fs::path& fullName)
{
    try {
        return AnyFileMatches(fullName, true);
    } catch (const std::exception&) {
        return false;
    }
}

bool FolderExists(const fs::path& folder)
{
    if (folder.empty())
        return false;
    std::error_code error;
    const auto found = FindOnDisk(folder);
    return found && fs::is_directory(*found, error);
}

void CreateFolder(const std::string& folder)
{
    ProcTrace trace("-CreateFolder", ALLNEEDW);
    std::string name = folder;
    if (!name.empty() && (name.back() == '/' || name.back() == '\\'))
        name.pop_back();
    std::error_code error;
    if (!fs::create_directory(name, error) && !error)
        error = std::make_error_code(std::errc::file_exists);
    if (error)
        ui().msgBox("Could not create directory.  " + error.message(), vbOKOnly);
}

std::string MakeThePathLong(const std::string& path)
{
    if (path.empty())
        return path;
    const auto found = FindOnDisk(path);
    if (!found)
        return path;
    std::string longForm = found->string();
    while (longForm.size() > 1 && longForm.back() == '/')
        longForm.pop_back();
    return longForm;
}

void FindTempFolder()
{
    ProcTrace trace("-FindTempFolder", ALLNEEDW);
    WorkPath = FolderText(PrivateWorkFolder());
}

std::string DefaultDataFolder()
{
    const fs::path home = QStandardPaths::writableLocation(QStandardPaths::HomeLocation).toStdString();
    return FolderText(home / "Kinwell 6" / "Data");
}

void EndDocKeepOrientation()
{
    ProcTrace trace("-EndDocKeepOrientation", ALLNEEDW);
    const int orientation = Printer().Orientation();
    Printer().EndDoc();
    if (orientation == 1 || orientation == 2)
        Printer().SetOrientation(orientation);
}

void ReplaceFileContents(const fs::path& file, std::string_view bytes)
{
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    std::string pattern = (folder / (file.filename().string() + ".XXXXXX")).string();
    const int descriptor = ::mkstemp(pattern.data());
    if (descriptor < 0)
        ThrowWriteFailure(file);
    GiveOrdinaryPermissions(descriptor);
    const bool written = WriteAll(descriptor, bytes) && ::fsync(descriptor) == 0;
    const bool closed = ::close(descriptor) == 0;
    std::error_code error;
    if (written && closed)
        fs::rename(pattern, file, error);
    if (!written || !closed || error) {
        fs::remove(pattern, error);
        ThrowWriteFailure(file);
    }
}

FileImage::FileImage(fs::path file) : path_(std::move(file))
{
    std::error_code error;
    if (!fs::exists(path_, error))
        return;
    std::ifstream in(path_, std::ios::binary);
    if (!in || fs::is_directory(path_, error))
        throw KwError(PathFileAccessError, ErrorDescription(PathFileAccessError));
    bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string FileImage::record(std::size_t length, int64_t number) const
{
    const std::size_t at = static_cast<std::size_t>(number - 1) * length;
    return Fixed(at < bytes_.size() ? std::string_view(bytes_).substr(at, length) : std::string_view(), length);
}

void FileImage::put(std::size_t length, int64_t number, std::string_view record)
{
    const std::size_t at = static_cast<std::size_t>(number - 1) * length;
    if (bytes_.size() < at + length)
        bytes_.resize(at + length, ' ');
    bytes_.replace(at, length, Fixed(record, length));
}

void FileImage::fill(std::size_t offset, std::size_t count, char c)
{
    if (bytes_.size() < offset + count)
        bytes_.resize(offset + count, ' ');
    std::fill_n(bytes_.begin() + static_cast<std::ptrdiff_t>(offset), count, c);
}

void FileImage::save() const { ReplaceFileContents(path_, bytes_); }

} // namespace kw
