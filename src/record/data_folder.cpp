#include "record/data_folder.h"

#include "common/error_trap.h"
#include "common/globals.h"
#include "platform/btrieve.h"
#include "platform/file_lookup.h"
#include "platform/runtime.h"
#include "platform/ui.h"
#include "record/file_specs.h"
#include "record/record_call.h"

#include <filesystem>
#include <system_error>

namespace kw {

namespace {

const std::string SeparatorText(1, static_cast<char>(std::filesystem::path::preferred_separator));
constexpr const char* TestFileName = "KWtemp.xxx";
constexpr int16_t PathAccessError = 75;

// A folder name of nine or more characters passes only with an extension of
// at most three characters.
bool NeedsShortName(int64_t start, int64_t end)
{
    if (end - start <= 8)
        return false;
    const int64_t dot = InStr(DataPath, ".", start + 1);
    return dot == 0 || dot >= end || end - dot >= 5;
}

// Writes the line "test" into the test file; false when the folder refuses it
// as a folder of a CD would.
bool WriteTestFile(const std::string& testFile)
{
    try {
        SequentialFile file(testFile, FileMode::Output);
        file.printLine("test");
        file.close();
    } catch (const KwError& error) {
        if (error.number() == PathAccessError) {
            ui().msgBox("If the database is on a CD, the path name must be 8 letters or less with no spaces.",
                        vbOKOnly);
            return false;
        }
        ui().msgBox("Error " + Str(error.number()) + " " + ErrorDescription(error.number()) +
                        "  in MakeThePathShort",
                    vbOKOnly);
    }
    return true;
}

} // namespace

void CheckDataPathForm()
{
    std::string scratch;
    for (int64_t start = 1;;) {
        const int64_t end = InStr(DataPath, SeparatorText, start);
        if (end == 0) {
            if (InStr(DataPath, " ") > 0)
                MakeThePathShort(scratch);
            return;
        }
        // end == start is the separator of the root: no folder name to test.
        if (end > start && NeedsShortName(start, end)) {
            MakeThePathShort(scratch);
            return;
        }
        start = end + 1;
    }
}

void MakeThePathShort(std::string& scratch)
{
    DataPath = RTrim(DataPath);
    DataPathShow = DataPath;
    const std::string testFile = DataPath + TestFileName;
    if (!WriteTestFile(testFile))
        return;

    // The short form of the test file's path is the path itself here.
    scratch = UCase(testFile);
    std::error_code ignored;
    std::filesystem::remove(testFile, ignored);

    if (InStr(scratch, "KWTEMP.XXX") < 2)
        ui().msgBox("problem with long folder name", vbOKOnly);
}

void PreparePersonOpen()
{
    DataPathShow.clear();
    CheckDataPathForm();
    SetFileNameKey(KeyBufPerson, DataFilePath(DbFile::Person));
    LenPerson = static_cast<int16_t>(PersonRecord::Size);
    KeyLenPerson = KeyBufferSize;
    if (KeyNumber != B_MODE_ACCELERATED)
        KeyNumber = B_MODE_NORMAL;
}

std::string DataFilePath(DbFile file) { return FindFile(DataPath, DatabaseFileOf(file).name).string(); }

} // namespace kw
