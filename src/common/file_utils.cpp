#include "common/file_utils.h"

#include "common/error_trap.h"
#include "common/globals.h"
#include "platform/file_lookup.h"

#include <QStandardPaths>

#include <system_error>

namespace kw {

namespace {

constexpr const char* ALLNEEDW = "ALLNEEDW";

// The per-user folder of the program's private files; the temporary folder
// when the system names none or it cannot be made.
std::filesystem::path PrivateWorkFolder()
{
    std::error_code ignored;
    const QString location = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (!location.isEmpty()) {
        const std::filesystem::path folder = std::filesystem::path(location.toStdString()) / "Work";
        std::filesystem::create_directories(folder, ignored);
        if (std::filesystem::is_directory(folder, ignored))
            return folder;
    }
    const std::filesystem::path fallback = std::filesystem::temp_directory_path(ignored) / "kw6-work";
    std::filesystem::create_directories(fallback, ignored);
    return fallback;
}

} // namespace

bool FileExists(const std::filesystem::path& fullName)
{
    std::error_code error;
    return std::filesystem::is_regular_file(fullName, error);
}

void FindTempFolder()
{
    ProcTrace trace("-FindTempFolder", ALLNEEDW);
    WorkPath = FolderText(PrivateWorkFolder());
}

std::string DefaultDataFolder()
{
    const std::filesystem::path home = QStandardPaths::writableLocation(QStandardPaths::HomeLocation).toStdString();
    return FolderText(home / "Kinwell 6" / "Data");
}

std::string MakeThePathLong(const std::string& path)
{
    std::error_code error;
    if (path.empty() || !std::filesystem::is_directory(path, error))
        return path;
    std::string longForm = path;
    while (longForm.size() > 1 && longForm.back() == std::filesystem::path::preferred_separator)
        longForm.pop_back();
    return longForm;
}

} // namespace kw
