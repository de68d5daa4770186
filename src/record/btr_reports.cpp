#include "record/btr_reports.h"

#include "common/error_trap.h"
#include "common/file_utils.h"
#include "common/globals.h"
#include "common/language_file.h"
#include "common/messages.h"
#include "platform/file_lookup.h"
#include "platform/runtime.h"
#include "platform/ui.h"
#include "platform/window_openers.h"
#include "record/access_state.h"
#include "record/file_specs.h"
#include "record/open_close.h"

#include <algorithm>
#include <string_view>

namespace kw {

namespace {

constexpr const char* ALLNEEDW = "ALLNEEDW";
constexpr char LineBreak = '\r';

struct StatusText {
    int16_t status;
    const char* text;
};

// Statuses 66 to 73 share "Not defined" and are filled in by StatusTextOf.
constexpr StatusText StatusTexts[] = {
    {1, "Invalid Operation"},
    {2, "File I/O"},
    {3, "File Not Open"},
    {4, "Key Value Not Found"},
    {5, "Duplicate Key Value"},
    {6, "Invalid Key Number"},
    {7, "Different Key Number"},
    {8, "Invalid Postioning"},
    {9, "End Of File - or file empty"},
    {10, "Non-Modifiable Key"},
    {11, "Invalid File Name"},
    {12, "File Not Found"},
    {13, "Extended File"},
    {14, "Pre-Image Open"},
    {15, "Pre-Image I/O"},
    {16, "Expansion"},
    {17, "Close"},
    {18, "Disk Full"},
    {19, "Unrecoverable"},
    {20, " Record Manager Inactive - wbtrv32.dll did not load."},
    {21, "Key Buffer Too Short"},
    {22, "Data Buffer Length"},
    {23, "Postion Block Length"},
    {24, "Page Size"},
    {25, "I/O Creation"},
    {26, "Number of Keys"},
    {27, "Invalid Key Length"},
    {28, "Invalid Record Length"},
    {29, "Invalid Key Length"},
    {30, "Not A Btrieve File"},
    {31, "File Already Extended"},
    {32, "Extend I/O"},
    {33, "Not defined"},
    {34, "Invalid Extension Partition"},
    {35, "Directory name invalid"},
    {36, "Transaction"},
    {37, "Transaction Is Active"},
    {38, "Transaction Control File"},
    {39, "End/Abort Transaction"},
    {40, "Transaction Maximum Files"},
    {41, "Operation Not Allowed"},
    {42, "Incomplete Accelerated Access"},
    {43, "Invalid Record Address"},
    {44, "Null Key Path"},
    {45, "Inconsistent Key Path"},
    {46, " File has Read Only attribute so changes are not allowed. "},
    {47, "Exceeded Open Files Maximum"},
    {48, "Invalid Alternative Sequence Def"},
    {49, "Invalid Key Type"},
    {50, "Owner Already Set"},
    {51, "Invalid Owner"},
    {52, "Writing Cache"},
    {53, "Invalid Interface"},
    {54, "Variable Length Record Damage"},
    {55, "Auto-increment Key"},
    {56, "Suplimental Index Damage"},
    {57, "Expanded Memory"},
    {58, "Compression Buffer Too Short "},
    {59, "File Already Exists"},
    {60, "Reject Count Reached"},
    {61, "Work Space Too Small"},
    {62, "Incorrect Data Buffer Structure"},
    {63, "Invalid Extented Insert Buffer"},
    {64, "Filter Limit Reached"},
    {65, "Incorrect Field Offset"},
    {74, "Automatic Transaction Abort"},
    {75, "Not defined"},
    {76, "Not defined"},
    {77, "Not defined"},
    {78, "Deadlock Detected"},
    {79, "Not defined"},
    {80, "Record Change Conflict"},
    {81, "Lock"},
    {82, "Lost Position"},
    {83, "Read Outside Transaction"},
    {84, "Record Locked"},
    {85, "File Locked. Stop program and reboot computer. "},
    {86, "File Table Full"},
    {87, "Handle Table Full"},
    {88, "Incompatible Mode"},
    {89, "Not defined"},
    {90, "Redirected Device Table Full"},
    {91, "Server"},
    {92, "Transaction table Full"},
    {93, "Incompatible Lock Type"},
    {94, "Invalid Priviledges"},
    {95, "Session No Longer Valid"},
    {96, "Communication Environment"},
    {97, "Data Message Too Small"},
    {98, "Internal Transaction"},
    {1002, "Btrieve Memory allocation"},
    {1003, "Btrieve Memory parameter too small"},
    {1004, "Page size out of range"},
    {1005, "Invalid preimage drive"},
    {1010, "Unable To Read Btrieve During Recovery"},
    {1011, "Compression buffer out of range /U: in BTI.INI"},
    {1012, "Invalid value for /N: option in BTI.INI"},
    {1014, "Stopping with some files still open"},
};

std::string StatusTextOf(int16_t status)
{
    if (status >= 66 && status <= 73)
        return "Not defined";
    for (const StatusText& entry : StatusTexts)
        if (entry.status == status)
            return entry.text;
    return "Undefined Btrieve error";
}

std::string ErrorFileName(int16_t code)
{
    const DatabaseFile* file = DatabaseFileByErrorCode(code);
    return file ? file->displayName : " ";
}

bool HasByteAbove128(std::string_view text)
{
    return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) > 128; });
}

void ShowFolderNameFault(const std::string& folder)
{
    ui().msgBox("Stat error 35" + std::string(1, LineBreak) + folder + LineBreak + MSG[91], vbOKOnly);
}

// Status 35: the record manager refused the folder name. Folder names have no
// short forms on this platform, so DataPath is already the form the user knows.
void ExplainRefusedFolder()
{
    if (HasByteAbove128(DataPathShow)) {
        ShowFolderNameFault(DataPathShow);
        return;
    }
    if (HasByteAbove128(DataPath)) {
        ShowFolderNameFault(DataPath);
        return;
    }
    OpenWindow("msgboxj15FRM", {.modal = true});
}

} // namespace

void BtrErr(const int16_t& status)
{
    ProcTrace trace("-BtrErr", ALLNEEDW);
    const std::string statusText = StatusTextOf(status);
    ui().beep();
    const std::string firstLine = "file: " + ErrorFileName(ErrorFile) + " " + statusText;

    if (status == B_READ_ONLY && ReadOnlyState == 0 && FileExists(FindFile(WorkPath, "readonly.ok"))) {
        ReadOnlyState = 1;
        ui().msgBox(MSG[491], vbOKOnly);
        return;
    }
    // BtrHelp has already explained a refused folder name.
    if (status == B_DIRECTORY_INVALID && BtrProblemShown == 1)
        return;

    ui().msgBox(firstLine + ", Btrieve error " + Str(status) + LineBreak + "xcode=" + Str(xcode), vbOKOnly,
                "Data Base Error");
    if (status == B_READ_ONLY && ReadOnlyState == 0)
        ReadOnlyState = 1;
}

void BtrHelp()
{
    ProcTrace trace("-BtrHelp", ALLNEEDW);
    const auto lines = ReadLanguageLines(2220, 2224);
    if (!lines) {
        ui().msgBox("Get BTRHELP from Olwen Tolland.", vbOKOnly);
        return;
    }
    if (BtrStatus == B_DIRECTORY_INVALID) {
        ExplainRefusedFolder();
    } else {
        const auto& line = *lines; // lines 2220..2224 as entries 0..4
        ui().msgBox(line[0] + LineBreak + line[1], vbOKOnly);
        ui().msgBox(line[2] + LineBreak + line[3] + LineBreak + line[4], vbOKOnly);
    }
    BtrProblemShown = 1;
}

} // namespace kw
