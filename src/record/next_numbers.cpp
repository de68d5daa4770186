#include "record/next_numbers.h"

#include "common/error_trap.h"
#include "common/file_utils.h"
#include "common/globals.h"
#include "common/main_window_view.h"
#include "common/messages.h"
#include "platform/btrieve.h"
#include "platform/file_lookup.h"
#include "platform/runtime.h"
#include "platform/ui.h"
#include "record/access_state.h"
#include "record/btr_reports.h"
#include "record/file_specs.h"
#include "record/key_texts.h"
#include "record/record_call.h"
#include "record/record_ops.h"

#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>

namespace kw {

namespace {

constexpr const char* ALLNEEDW = "ALLNEEDW";
constexpr char LineBreak = '\r';
// An empty person file (its description and empty key indexes) stays well
// below this size; a larger one that counts no persons once held persons, or
// the record manager cannot read it properly.
constexpr std::uintmax_t EmptyPersonFileSize = 65'536;

// Where each file's next number is kept and its highest number shown.
struct NextNumberFile {
    DbFile file;
    int32_t& next;
    FigureLabel label;
    int labelIndex;
};

const NextNumberFile NextNumberFiles[] = {
    {DbFile::Person, NCODEMAX, FigureLabel::NamesPanel, 0},
    {DbFile::Marriage, nmarrmax, FigureLabel::StatLabel, 13},
    {DbFile::Location, NextLocNumber, FigureLabel::StatLabel, 14},
    {DbFile::Source, NextSourceNumber, FigureLabel::StatLabel, 15},
    {DbFile::Mail, NextMailNumber, FigureLabel::StatLabel, 2},
    {DbFile::Other, nOTHERmax, FigureLabel::StatLabel, 17},
    {DbFile::Event, nEVENTmax, FigureLabel::StatLabel, 18},
    {DbFile::Citation, NextCitationNumber, FigureLabel::StatLabel, 19},
    {DbFile::Note, nMessMax, FigureLabel::StatLabel, 10},
};

// Each file's count and where it is shown, in counting order.
struct RecordCountShown {
    void (*count)();
    int actualIndex;
};

constexpr RecordCountShown RecordCounts[] = {
    {CountPersons, 1},      {CountMarriages, 3}, {CountLocations, 4}, {CountSources, 5}, {CountSourcePoints, 9},
    {CountEvents, 8},       {CountOthers, 7},    {CountMail, 0},      {CountMessages, 2},
};

void ShowFigure(FigureLabel label, int index, const std::string& caption)
{
    if (MainWindowView* view = mainWindowView())
        view->setFigureCaption(label, index, caption);
}

std::size_t NumberWidth(DbFile file) { return static_cast<std::size_t>(DatabaseFileOf(file).keys[0].length); }

void ExplainOnce(int16_t status)
{
    if (status != B_FILE_NOT_OPEN && BtrProblemShown == 0) {
        BtrHelp();
        BtrProblemShown = 1;
    }
}

// The boxes of the files after the person file: a run of files failing with
// the same status shows one box; the marriage file always shows its own.
class ReadLastReports {
public:
    void report(DbFile file, int16_t status)
    {
        if (file == DbFile::Person) {
            ui().beep();
            ui().msgBox("KWPERSON.DT6  GETLAST STAT=" + Str(status), vbOKOnly);
            if (status == B_COMPRESSION_BUFFER_SHORT)
                ui().msgBox("BTRIEVE not started correctly. 58", vbOKOnly);
            else
                ExplainOnce(status);
            return;
        }
        if (file == DbFile::Marriage || lastShown_ != status) {
            ui().msgBox(std::string(DatabaseFileOf(file).displayName) + "  READLAST STAT=" + Str(status), vbOKOnly);
            lastShown_ = status;
        }
        ExplainOnce(status);
    }

private:
    std::optional<int16_t> lastShown_;
};

// The record number of the last record in the buffer (blanks when the file is
// empty). The citation and note numbers are read without the key-text globals.
int32_t LastRecordNumber(const NextNumberFile& entry, const FileAccess& access)
{
    const std::string field(access.record, NumberWidth(entry.file));
    if (entry.file != DbFile::Citation && entry.file != DbFile::Note) {
        KeyText = field;
        return KeyToNumber();
    }
    return RoundHalfEven(Val(field));
}

void FindNextNumber(const NextNumberFile& entry, ReadLastReports& reports)
{
    FileAccess access = MainSet.access(entry.file);
    std::memset(access.record, ' ', NumberWidth(entry.file));
    access.dataLength = access.recordLength;
    KeyNumber = 0;
    const int16_t status = CallRecordManager(B_GET_LAST, access);
    if (status == B_OK)
        entry.next = LastRecordNumber(entry, access) + 1;
    else if (status == B_END_OF_FILE)
        entry.next = 1;
    else
        entry.next = NextNumberUnknown;
    if (status != B_OK && status != B_END_OF_FILE)
        reports.report(entry.file, status);
    const int32_t highest = entry.next == NextNumberUnknown ? 0 : entry.next - 1;
    ShowFigure(entry.label, entry.labelIndex, Str(highest) + " ");
}

void ShowDataFolder()
{
    std::string shown = DataPath;
    if (InStr(DataPath, "~") > 0) {
        DataPathShow = MakeThePathLong(DataPath);
        shown = DataPathShow;
    }
    ShowFigure(FigureLabel::PanelPath, 0, shown);
    ShowFigure(FigureLabel::PathPanel, 0, shown);
}

// A person file that counts no persons but is larger than an empty one.
void AdviseOnUnreadableFolder()
{
    const std::string& folder = DataPathShow.empty() ? DataPath : DataPathShow;
    const auto personFile = FindExistingFile(folder, "KWPERSON.DT6");
    std::error_code error;
    if (!personFile || std::filesystem::file_size(*personFile, error) <= EmptyPersonFileSize || error)
        return;
    const std::string advice =
        MSG[7404] + LineBreak + MSG[7405] + " " + MSG[7406] + LineBreak +
        "On a few computers, this problem can happen if the folder name is over 8 letters long." + LineBreak +
        "Pick File, Open Database, and Create a new folder C:\\KW6\\DATA  and then restore your data into that "
        "folder." +
        LineBreak + "If that does not solve the problem then:" + LineBreak + MSG[7407] + " " + MSG[7408] +
        LineBreak + "Thepath=" + DataPath + LineBreak + "ThepathLong=" + DataPathShow;
    ui().msgBox(advice, vbOKOnly);
}

void CountAndShow(const RecordCountShown& entry)
{
    entry.count();
    if (BtrStatus != B_OK)
        xcode = 0;
    ShowFigure(FigureLabel::Actual, entry.actualIndex, Str(xcode) + "  ");
    if (entry.count == CountPersons) {
        ShowFigure(FigureLabel::PanelNumNames, 0, Str(xcode));
        if (xcode == 0 && BtrStatus == B_OK)
            AdviseOnUnreadableFolder();
    } else if (entry.count == CountMarriages) {
        ShowFigure(FigureLabel::PanelNumMarrs, 0, Str(xcode));
    }
}

} // namespace

void FindNextNumbers()
{
    ProcTrace trace("-FindNextNumbers", ALLNEEDW);
    ReadLastReports reports;
    for (const NextNumberFile& entry : NextNumberFiles) {
        FindNextNumber(entry, reports);
        if (entry.file == DbFile::Marriage)
            ShowDataFolder();
    }
    for (const RecordCountShown& entry : RecordCounts)
        CountAndShow(entry);
}

bool NextNumberKnown(int32_t nextNumber, const char* fileName)
{
    ProcTrace trace("-NextNumberKnown", ALLNEEDW);
    if (nextNumber != NextNumberUnknown)
        return true;
    ui().msgBox(std::string("The last record of ") + fileName +
                    " could not be read, so the next free record number is not known and nothing can be added "
                    "to that file. Close the database and open it again.",
                vbOKOnly + vbExclamation);
    return false;
}

} // namespace kw
