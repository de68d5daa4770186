#include "common/database_options.h"

#include "common/error_trap.h"
#include "common/file_utils.h"
#include "common/globals.h"
#include "common/option_table.h"
#include "common/options.h"
#include "platform/file_lookup.h"
#include "platform/runtime.h"

#include <exception>
#include <limits>

namespace kw {

namespace {

constexpr const char* ALLNEEDW = "ALLNEEDW";
constexpr const char* DatabaseOptionsFile = "KWOPTION.D6";
constexpr std::size_t OptionRecordLength = 22;
constexpr int64_t ValueWidth = 11;
// A file of this size or less holds no complete record.
constexpr std::size_t ShortestUsableFile = 20;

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
        const FileImage options(*file);
        if (options.size() <= ShortestUsableFile)
            return;
        const double person = Val(Mid(options.record(OptionRecordLength, 1), OptionValueStart, ValueWidth));
        // A number beyond the 32-bit range would overflow: the file is as good as unreadable.
        if (person > 0 && person <= std::numeric_limits<int32_t>::max())
            StartPersonNumber = static_cast<int32_t>(person);
    } catch (const std::exception&) {
        // An unreadable file leaves the start person as the options gave it.
    }
}

void WriteDatabaseOptions()
{
    ProcTrace trace("-WriteDatabaseOptions", ALLNEEDW);
    CloseNumbered(OptionsFileNumber);
    FileImage options(FindFile(DataPath, DatabaseOptionsFile));
    options.put(OptionRecordLength, 1,
                OptionRecordText(static_cast<int>(OptionRecordLength), "EPers",
                                 FormatOptionNumber(StartPersonNumber, ValueForm::Left, ValueWidth)));
    options.save();
}

} // namespace kw
