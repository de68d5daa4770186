#include "record/database_creation.h"

#include "common/database_options.h"
#include "common/error_trap.h"
#include "common/globals.h"
#include "common/messages.h"
#include "platform/btrieve.h"
#include "platform/file_lookup.h"
#include "platform/runtime.h"
#include "platform/ui.h"
#include "record/access_state.h"
#include "record/data_folder.h"
#include "record/file_specs.h"
#include "record/open_close.h"
#include "record/record_call.h"
#include "record/recovery_file.h"

#include <algorithm>
#include <vector>

namespace kw {

namespace {

constexpr const char* ALLNEEDW = "ALLNEEDW";
// The key number of a create call: replace a file of the same name, or refuse it.
constexpr int16_t ReplaceExisting = 0;
constexpr int16_t KeepExisting = -1;

bool AnyDatabaseFileExists()
{
    return std::any_of(std::begin(AllDbFiles), std::end(AllDbFiles), [](DbFile file) {
        return FindExistingFile(DataPath, DatabaseFileOf(file).name).has_value();
    });
}

// Creating over a database would empty it: the user decides, and No is the default.
bool UserAgreesToReplace()
{
    const std::string& folder = DataPathShow.empty() ? DataPath : DataPathShow;
    const std::string question = "The folder " + folder + " already holds database files." + "\r" +
                                 "Replace them with a new, empty database? Everything stored in them will be lost.";
    return ui().msgBox(question, vbYesNo + vbExclamation + vbDefaultButton2) == vbYes;
}

void CreateFile(DbFile file, int16_t mode)
{
    std::vector<char> block = EncodeFileSpec(FileSpecOf(file));
    auto length = static_cast<int16_t>(block.size());
    KeyNumber = mode;
    CallWithFileName(B_CREATE, MainSet.access(file), DataFilePath(file), block.data(), length);
    KeyNumber = 0;
}

void ShowCreateFailure(DbFile file)
{
    ui().msgBox("Error during CREATE.  " + DataPath + DatabaseFileOf(file).createFailureText + Str(BtrStatus),
                vbOKOnly);
}

// Characters of codes 140 to 250, looked for in that order.
void WarnOfAccentedFolder()
{
    for (int code = 140; code <= 250; ++code) {
        if (DataPath.find(static_cast<char>(code)) != std::string::npos) {
            ui().msgBox(MSG[201], vbOKOnly);
            return;
        }
    }
}

} // namespace

void CreateFiles()
{
    ProcTrace trace("-CreateFiles", ALLNEEDW);
    int16_t mode = KeepExisting;
    if (AnyDatabaseFileExists()) {
        if (!UserAgreesToReplace()) {
            BtrStatus = B_FILE_ALREADY_EXISTS;
            KeyNumber = 0;
            CreatingDatabase = 0;
            return;
        }
        mode = ReplaceExisting;
    }

    CreateFile(DbFile::Person, mode);
    if (BtrStatus == B_RECORD_MANAGER_INACTIVE) {
        ui().beep();
        ui().msgBox("  BTRIEVE not started correctly.  STAT=20 ", vbOKOnly);
        return;
    }
    if (BtrStatus != B_OK) {
        ShowCreateFailure(DbFile::Person);
        WarnOfAccentedFolder();
    }
    for (DbFile file : AllDbFiles) {
        if (file == DbFile::Person)
            continue;
        CreateFile(file, mode);
        if (BtrStatus != B_OK)
            ShowCreateFailure(file);
    }
    if (BtrStatus == B_OK) {
        OpenFiles();
        CreateRecoveryFile();
        ReadDatabaseOptions();
    }
    CreatingDatabase = 0;
}

} // namespace kw
