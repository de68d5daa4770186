#include "common/import_log.h"

#include "common/globals.h"
#include "platform/file_lookup.h"
#include "platform/runtime.h"

#include <memory>

namespace kw {

namespace {

constexpr const char* ImportLogName = "GED.LST";

std::unique_ptr<SequentialFile>& ImportLog()
{
    static std::unique_ptr<SequentialFile> log;
    return log;
}

int64_t& LinesWritten()
{
    static int64_t lines = 0;
    return lines;
}

} // namespace

void OpenImportLog()
{
    CloseImportLog();
    ImportLog() = std::make_unique<SequentialFile>(FindFile(DataPath, ImportLogName), FileMode::Output);
    LinesWritten() = 0;
}

void CloseImportLog()
{
    if (!ImportLog())
        return;
    ImportLog()->close();
    ImportLog().reset();
}

bool ImportLogOpen() { return ImportLog() != nullptr; }

void ImportLogLine(std::string_view text)
{
    if (!ImportLog())
        return;
    ImportLog()->printLine(text);
    ++LinesWritten();
}

int64_t ImportLogLineCount() { return LinesWritten(); }

} // namespace kw
