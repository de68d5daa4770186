#include "record/recovery_file.h"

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
#include "record/marriage_records.h"
#include "record/next_numbers.h"
#include "record/open_close.h"
#include "record/person_records.h"
#include "record/record_ops.h"

#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

namespace kw {

namespace {

constexpr const char* ALLNEEDW = "ALLNEEDW";
constexpr const char* RecoveryFileName = "KWFIXFLE.SAV";
constexpr const char* SwitchedOffMarker = "norecov.kw";
constexpr std::uintmax_t BuiltFileLength = 120;
constexpr int16_t PathAccessError = 75;
constexpr int16_t FileNotFoundError = 53;
// Above these numbers of persons the user decides whether the build may take its time.
constexpr int32_t EnglishQuestionAbove = 200'000;
constexpr int32_t QuestionAbove = 20'000;
constexpr int ProgressStep = 1000;

// File number 69: the recovery file of the open database.
std::unique_ptr<RandomFile>& File69()
{
    static std::unique_ptr<RandomFile> file;
    return file;
}

std::filesystem::path RecoveryFilePath() { return FindFile(DataPath, RecoveryFileName); }

bool SwitchedOff()
{
    std::error_code error;
    for (const std::filesystem::path& folder : {std::filesystem::current_path(error), std::filesystem::path(DataPath)}) {
        const auto marker = FindExistingFile(folder, SwitchedOffMarker);
        if (marker && FileExists(*marker))
            return true;
    }
    return false;
}

// Opens (creating when missing) file 69; the run-time error number, 0 when it opened.
int16_t OpenFile69()
{
    try {
        File69() = std::make_unique<RandomFile>(RecoveryFilePath(), RecoveryRecord::Size);
        return 0;
    } catch (const std::exception& error) {
        File69().reset();
        return ErrorNumberOf(error);
    }
}

// An existing file is kept as it is, but must be writable for the savers.
void ReopenWritable()
{
    File69().reset();
    std::error_code ignored;
    std::filesystem::permissions(RecoveryFilePath(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add, ignored);
    if (OpenFile69() != 0)
        RecoveryFileOpen = 0;
}

bool UserWantsBuild()
{
    if (LanguageFile == "ENGLISH.KWW" && NCODEMAX > EnglishQuestionAbove)
        return ui().msgBox("Do you want to create a recovery file to help in case of future file problems? "
                           "(This may take 25 minutes.)",
                           vbYesNo) == vbYes;
    if (NCODEMAX > QuestionAbove)
        return ui().msgBox(MSG[699] + " " + MSG[700], vbYesNo) == vbYes;
    return true;
}

void ShowProgress(int32_t person)
{
    const auto setVisible = [](bool visible) {
        OnMainWindow([&](MainWindowView& view) { view.setRecoveryLabelVisible(visible); });
        DoEvents();
    };
    if (person == 500)
        DoEvents();
    // The label blinks now and then so that a long build is seen to be alive.
    if (person == 2500 || person == 4500)
        setVisible(false);
    if (person == 2700 || person == 4700)
        setVisible(true);
    if (person % ProgressStep == 0) {
        OnMainWindow([&](MainWindowView& view) { view.setRecoveryLabelCaption(MSG[711] + std::to_string(person)); });
        DoEvents();
    }
}

// Right-aligned in the field, without the blanks of the stored number.
void SetNumber(FieldRef field, const std::string& number) { field.setRight(Trim(number)); }

void BuildRecoveryFile()
{
    QuietNotFound = 1;
    OnMainWindow([](MainWindowView& view) {
        view.setRecoveryLabelsVisible(true);
        view.setBusyPointer(true);
    });
    DoEvents();
    for (int32_t person = 1; person < NCODEMAX; ++person) {
        xcode = person;
        ShowProgress(person);
        try {
            ReadCode();
            if (BtrStatus == B_FILE_NOT_OPEN) {
                ui().msgBox("leaving recovery routine", vbOKOnly);
                break;
            }
            if (BtrStatus != B_OK) {
                // A number without a readable person keeps its own slot number,
                // not the number left in the buffer by the person read before.
                ClearPersonRecord();
                SetNumber(PersonRec.RecordNumber(), std::to_string(person));
            }
            WriteRecoveryRecord(person);
        } catch (const std::exception&) {
            ui().beep();
            RecoveryFileOpen = 0;
            break;
        }
    }
    QuietNotFound = 0;
    OnMainWindow([](MainWindowView& view) { view.setRecoveryLabelsVisible(false); });
}

void FinishRecoveryFile()
{
    OnMainWindow([](MainWindowView& view) { view.setBusyPointer(false); });
    DoEvents();
    RecoveryBuilding = 0;
    OnMainWindow([](MainWindowView& view) { view.setRecoveryLabelsVisible(false); });
}

} // namespace

void CreateRecoveryFile()
{
    ProcTrace trace("-CreateRecoveryFile", ALLNEEDW);
    RecoveryFileOpen = 0;
    // Without a complete database there is nothing to recover from.
    if (!FilesOpen || ReadOnlyState == 1 || ReadOnlyState == 2 || SwitchedOff())
        return;
    File69().reset();

    const int16_t error = OpenFile69();
    if (error != 0) {
        if (error != PathAccessError && error != FileNotFoundError)
            ui().msgBox("Error" + std::to_string(error) + " opening " + DataPath + RecoveryFileName, vbOKOnly);
        FinishRecoveryFile();
        return;
    }
    RecoveryFileOpen = 1;
    RecoveryBuilding = 1;

    std::error_code sizeError;
    const auto length = std::filesystem::file_size(RecoveryFilePath(), sizeError);
    if ((!sizeError && length >= BuiltFileLength) || NCODEMAX <= 1)
        ReopenWritable();
    else if (UserWantsBuild())
        BuildRecoveryFile();
    else
        RecoveryFileOpen = 0;
    FinishRecoveryFile();
}

void WriteRecoveryRecord(int32_t personNumber)
{
    ProcTrace trace("-WriteRecoveryRecord", ALLNEEDW);
    if (RecoveryFileOpen != 1 || !File69())
        return;
    RecoveryRecord record;
    SetNumber(record.PersonNumber(), PersonRec.RecordNumber());
    record.Name() = Left(PersonRec.FullName().view(), 50);
    record.Sex() = PersonRec.Sex();
    SetNumber(record.ParentFamily(), PersonRec.ParentFamily(1));
    if (!PersonRec.ParentFamily(1).isBlank()) {
        xcode = RoundHalfEven(Val(PersonRec.ParentFamily(1).view()));
        ReadMarr();
        if (BtrStatus == B_OK) {
            SetNumber(record.Father(), MarrRec.Husband());
            SetNumber(record.Mother(), MarrRec.Wife());
        }
    }
    xcode = personNumber;
    ListMarriages();
    for (std::size_t k = 1; k <= 5; ++k)
        SetNumber(record.Marriage(k), MarriageList[k]);
    record.LineEnd() = "\r\n";
    File69()->put(personNumber, record.image());
}

} // namespace kw
