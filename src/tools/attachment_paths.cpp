#include "tools/attachment_paths.h"

#include "common/error_trap.h"
#include "common/file_utils.h"
#include "common/globals.h"
#include "common/main_window_view.h"
#include "common/messages.h"
#include "platform/btrieve.h"
#include "platform/runtime.h"
#include "platform/ui.h"
#include "record/access_state.h"
#include "record/next_numbers.h"
#include "record/other_records.h"
#include "record/person_records.h"
#include "record/record_ops.h"

#include <QScopedValueRollback>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace kw {

namespace {

constexpr const char* KWMAIN = "KWMAIN";

constexpr std::size_t OldFolderSlot = 51;
constexpr std::size_t NewFolderSlot = 60;
constexpr int FilesNeeded = 3;
constexpr int32_t PersonsBetweenEvents = 10;
const std::string InternalTextMark = "(internal textfile)";
// Owner kind of the pictures of sources (record type "4") and citations ("5").
constexpr char SourcePictureOwner = '8';

// One of the three walks: where its file names come from and what it says.
struct PathWalk {
    const char* reportKind;
    std::array<int, 3> explanation;
    int opening;
    int locate;
    int notFound;
    // The file names of the person in PersonNumber.
    std::vector<std::string> (*personFiles)();
    // Pictures also look at the pictures of sources and citations.
    bool sourcePictures;
};

std::vector<std::string> Names(const auto& list, std::size_t last)
{
    std::vector<std::string> names;
    for (std::size_t i = 1; i <= last && i < list.size() && !list[i].empty(); ++i)
        names.push_back(RTrim(list[i]));
    return names;
}

std::vector<std::string> PersonTextFiles()
{
    ListPersonTextFiles();
    std::vector<std::string> names;
    // Internal texts are notes kept in the database, never files.
    for (std::string& name : Names(TextFileList, MaxTextFiles))
        if (name.rfind(InternalTextMark, 0) != 0)
            names.push_back(std::move(name));
    return names;
}

std::vector<std::string> PersonPictures()
{
    ListPersonPictures();
    return Names(PictureFileList, MaxPictures - 1);
}

std::vector<std::string> PersonMedia()
{
    ListPersonMedia();
    return Names(PictureFileList, MaxPictures - 1);
}

const PathWalk TextWalk{"whereisTEXT", {7632, 7633, 7634}, 7638, 7639, 7642, PersonTextFiles, false};
const PathWalk PictureWalk{"whereisPIX", {1439, 1440, 1441}, 1443, 1444, 1491, PersonPictures, true};
const PathWalk MediaWalk{"whereisMEDIA", {5673, 5674, 5675}, 5677, 5678, 5681, PersonMedia, false};

bool IsSeparator(char c) { return c == '\\' || c == '/' || c == ':'; }

// The folder part of a stored file name (up to and including its last
// separator) and its file part. Names stored on this platform use "/".
std::pair<std::string, std::string> SplitFileName(const std::string& name)
{
    std::size_t end = name.size();
    while (end > 0 && !IsSeparator(name[end - 1]))
        --end;
    return {name.substr(0, end), name.substr(end)};
}

bool IsMissing(const std::string& name) { return !name.empty() && !FileExists(name); }

// The missing files of one search window, gathered in the WorkTexts slots.
class MissingFiles {
public:
    MissingFiles() { clear(); }

    void clear()
    {
        for (const std::size_t slot : {1, 2, 3, 51, 52, 53, 60})
            WorkTexts[slot].clear();
        count_ = 0;
    }

    // Adds a missing file; true at the third.
    bool add(const std::string& name)
    {
        const auto [folder, file] = SplitFileName(name);
        ++count_;
        WorkTexts[static_cast<std::size_t>(count_)] = file;
        if (WorkTexts[OldFolderSlot].empty())
            WorkTexts[OldFolderSlot] = folder;
        else if (UCase(folder) != UCase(WorkTexts[OldFolderSlot]))
            WorkTexts[OldFolderSlot - 1 + static_cast<std::size_t>(count_)] = folder;
        return count_ == FilesNeeded;
    }

    // The three files lie in the old folder.
    static bool inOneFolder() { return WorkTexts[52].empty() && WorkTexts[53].empty(); }

private:
    int count_ = 0;
};

// Reads the persons from `start` on until three missing files are found; false when the persons run out.
bool FindThreeMissingFiles(const PathWalk& walk, int32_t start, int64_t& personsRead)
{
    MissingFiles missing;
    for (int32_t number = start; number < NCODEMAX; ++number) {
        if (++personsRead % PersonsBetweenEvents == 0)
            DoEvents();
        xcode = number;
        ReadCode();
        if (BtrStatus != B_OK)
            continue;
        for (const std::string& name : walk.personFiles())
            if (IsMissing(name) && missing.add(name))
                return true;
    }
    return false;
}

// Search windows from person 1, then 2, ... until the three missing files lie in one folder.
bool FindOldFolderInPersons(const PathWalk& walk)
{
    int64_t personsRead = 0;
    for (int32_t start = 1; FindThreeMissingFiles(walk, start, personsRead); ++start)
        if (MissingFiles::inOneFolder())
            return true;
    return false;
}

bool IsAddress(const std::string& name)
{
    return UCase(Left(name, 5)) == "HTTP:" || UCase(Left(name, 6)) == "MAILTO";
}

// The pictures of sources and citations: three missing ones in one folder.
bool FindOldFolderInSourcePictures()
{
    MissingFiles missing;
    OtherKey = std::string(1, SourcePictureOwner) + RSet("1", 8) + OtherPicture + Space(3);
    for (ReadOtherPlus(); BtrStatus == B_OK && OtherRec.OwnerKind() == std::string(1, SourcePictureOwner);
         ReadOtherNext()) {
        const char type = OtherRec.RecordType().view()[0];
        if (type != OtherPicture && type != OtherCitationPicture)
            continue;
        const std::string name = RTrim(OtherRec.Text().view());
        if (IsAddress(name) || !IsMissing(name) || !missing.add(name))
            continue;
        if (MissingFiles::inOneFolder())
            return true;
        missing.clear();
    }
    return false;
}

// The folder the user picked, given the old folder's closing separator.
std::string NewFolder(const std::string& picked)
{
    const std::string& oldFolder = WorkTexts[OldFolderSlot];
    const char last = oldFolder.empty() ? '\0' : oldFolder.back();
    if ((last == '\\' || last == '/') && (picked.empty() || picked.back() != last))
        return picked + last;
    return picked;
}

void HandOver(const PathWalk& walk)
{
    OnMainWindow([](MainWindowView& view) { view.setBusyPointer(false); });
    ui().msgBox(MSG[static_cast<std::size_t>(walk.locate)], vbOKOnly);
    ReportKind = walk.reportKind;
    ReturnText.clear();
    OnMainWindow([](MainWindowView& view) { view.showWhereIs(); });
    KeyNumber = 0;
    DoEvents();
    const std::string folder = NewFolder(ReturnText);
    if (folder.empty() || folder == "\\" || folder == "/")
        return;
    // Every stored name of this kind is rewritten next: the user may still stop here.
    const std::string question =
        "OK, will change from:\r" + WorkTexts[OldFolderSlot] + "\r" + "to:\r" + folder;
    if (ui().msgBox(question, vbOKCancel) != vbOK)
        return;
    WorkTexts[NewFolderSlot] = folder;
    OnMainWindow([](MainWindowView& view) { view.showGlobalForm(); });
}

void FixPath(const PathWalk& walk)
{
    const auto message = [](int number) { return MSG[static_cast<std::size_t>(number)]; };
    const std::string explanation =
        message(walk.explanation[0]) + " " + message(walk.explanation[1]) + " " + message(walk.explanation[2]);
    if (ui().msgBox(explanation, vbOKCancel) == vbCancel)
        return;
    ui().msgBox(message(walk.opening), vbOKOnly);
    const QScopedValueRollback quiet(QuietNotFound, int16_t{1});
    OnMainWindow([](MainWindowView& view) { view.setBusyPointer(true); });
    DoEvents();
    const bool found =
        FindOldFolderInPersons(walk) || (walk.sourcePictures && FindOldFolderInSourcePictures());
    if (!found) {
        ui().msgBox(message(walk.notFound), vbOKOnly);
        OnMainWindow([](MainWindowView& view) { view.setBusyPointer(false); });
        return;
    }
    HandOver(walk);
}

} // namespace

void RepairAttachmentPath(int index)
{
    switch (index) {
    case 0:
        FixTextPath();
        break;
    case 1:
        FixPicturePath();
        break;
    case 2:
        FixMediaPath();
        break;
    default:
        break;
    }
}

void FixTextPath()
{
    ProcTrace trace("-FixTextPath", KWMAIN);
    FixPath(TextWalk);
}

void FixPicturePath()
{
    ProcTrace trace("-FixPicturePath", KWMAIN);
    FixPath(PictureWalk);
}

void FixMediaPath()
{
    ProcTrace trace("-FixMediaPath", KWMAIN);
    FixPath(MediaWalk);
}

} // namespace kw
