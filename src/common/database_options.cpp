#include "common/database_options.h"

#include "common/error_trap.h"
#include "common/file_utils.h"
#include "common/globals.h"
#include "common/options.h"
#include "platform/file_lookup.h"
#include "platform/runtime.h"

#include <exception>
#include <limits>
#include <system_error>

namespace kw {

namespace {

constexpr const char* ALLNEEDW = "ALLNEEDW";
constexpr const char* DatabaseOptionsFile = "KWOPTION.D6";
// An option line: a 5-character name, "=", an 11-character value, 3 blanks, CR LF.
constexpr std::size_t OptionRecordLength = 22;
constexpr int64_t ValueStart = 7;
constexpr int64_t ValueWidth = 11;
// The options file handle; every user closes it before opening.
constexpr int OptionsFileNumber = 2;

bool StartPersonComesFromDatabase() { return StartPersonOption >= 2 && StartPersonOption <= 4; }

} // namespace

void ReadDatabaseOptions()
{
    ProcTrace trace("-ReadDatabaseOptions", ALLNEEDW);
    if (!StartPersonComesFromDatabase())
        return;
    const auto file = FindExistingFile(DataPath, DatabaseOptionsFile);
    if (!file || !FileExists(*file))
        return;
    try {
        CloseNumbered(OptionsFileNumber);
        std::error_code error;
        const auto size = std::filesystem::file_size(*file, error);
        if (error || size <= 20)
            return;
        RandomFile options(*file, OptionRecordLength);
        const double person = Val(Mid(options.get(1), ValueStart, ValueWidth));
        // A number beyond the 32-bit range would overflow: the file is as good as unreadable.
        if (person > 0 && person <= std::numeric_limits<int32_t>::max())
            StartPersonNumber = static_cast<int32_t>(person);
    } catch (const std::exception&) {
        // An unreadable file leaves the start person as the options gave it.
    }
}

} // namespace kw
