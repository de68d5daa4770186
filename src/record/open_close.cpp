#include "record/open_close.h"

#include "common/error_trap.h"
#include "common/file_utils.h"
#include "common/globals.h"
#include "common/main_window_view.h"
#include "common/messages.h"
#include "common/option_read.h"
#include "common/options.h"
#include "platform/btrieve.h"
#include "platform/file_lookup.h"
#include "platform/runtime.h"
#include "platform/ui.h"
#include "platform/window_registry.h"
#include "record/access_state.h"
#include "record/btr_reports.h"
#include "record/data_folder.h"
#include "record/database_creation.h"
#include "record/file_specs.h"
#include "record/next_numbers.h"
#include "record/record_call.h"

#include <QDate>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

namespace kw {

namespace {

constexpr const char* ALLNEEDW = "ALLNEEDW";

// SignalCode after the user cancelled the question whether to create a database.
constexpr int32_t CreationCancelled = 43564;

constexpr int OptionsFileNumber = 2;
constexpr int AuditFileNumber = 11;
constexpr int16_t PathAccessError = 75;
constexpr int16_t FileNotFoundError = 53;
// A larger audit log is set aside under the day's date and a new one begun.
constexpr std::uintmax_t AuditLogLimit = 2'000'000;
// How long to let a slow record manager come up before the one retry.
constexpr int RecordManagerWaitEvents = 624;
// Vertical print position of the two lines on Openpic, in twips.
constexpr int OpenPictureFirstLine = 200;

// The data folder in KWOPTION.P6: record 15 of 132 bytes and record 13 of 66 bytes.
constexpr std::size_t FolderRecordLength = 132;
constexpr int64_t FolderRecord = 15;
constexpr std::size_t ShortFolderRecordLength = 66;
constexpr int64_t ShortFolderRecord = 13;
constexpr int64_t FolderValueStart = 7;
constexpr std::size_t FolderValueWidth = 124;
constexpr std::size_t ShortFolderValueWidth = 42;

// FlagName.KW: ten records of 132 bytes, records 1 to 5 naming the flag groups.
constexpr std::size_t FlagRecordLength = 132;
constexpr int FlagRecordCount = 10;
constexpr std::uintmax_t FlagFileLength = 1300;
constexpr int FlagGroupCount = 5;

void ReportOpenFailure(DbFile file, int16_t status)
{
    ErrorFile = DatabaseFileOf(file).errorCode;
    BtrErr(status);
}

int16_t OpenDatabaseFile(DbFile file)
{
    FileAccess access = MainSet.access(file);
    access.dataLength = access.recordLength;
    return CallWithFileName(B_OPEN, access, DataFilePath(file), access.record, access.dataLength);
}

// ---- One attempt at the folder in DataPath -----------------------------------------

enum class Attempt {
    PersonFileOpen,   // go on with the other eight files
    PersonFileFailed, // reported; the other files are still tried, for their reports
    TryAnotherFolder, // DataPath names another folder: start again
    Finished,         // nothing more to do here (created, cancelled, given up)
};

void ResetMainWindow()
{
    OnMainWindow([](MainWindowView& view) { view.resetForOpening(); });
    DoEvents();
    // A selection window or edit screen still showing a person of the previous
    // database must not outlive it.
    windows().unload("SelectF");
    SelectResult = 0;
    windows().unload("EditForm");
    xcode = 0;
    StartPerson = 0;
    PendingEditPerson = 0;
    LastShownPerson = 0;
    OnMainWindow([](MainWindowView& view) { view.setOpenPictureCurrentY(OpenPictureFirstLine); });
}

std::string FolderAsTheUserKnowsIt() { return DataPathShow.empty() ? DataPath : DataPathShow; }

// The folders an opening has tried, in capitals: each is offered once, so that
// answering No goes from the folder asked for to the remembered folder and the
// default folder, and then ends instead of going round between them.
class TriedFolders {
public:
    void add(const std::string& folder) { folders_.push_back(UCase(RTrim(folder))); }
    bool contains(const std::string& folder) const
    {
        return std::find(folders_.begin(), folders_.end(), UCase(RTrim(folder))) != folders_.end();
    }

private:
    std::vector<std::string> folders_;
};

Attempt AnswerNoDatabaseHere(TriedFolders& tried)
{
    const std::string question =
        FolderAsTheUserKnowsIt() + "\r" + MSG[6229] + " " + MSG[6230] + " " + MSG[6231];
    const int answer = ui().msgBox(question, vbYesNoCancel);
    if (answer == vbYes) {
        CreatingDatabase = 1;
        CreateFiles();
        return Attempt::Finished;
    }
    if (answer != vbNo) {
        SignalCode = CreationCancelled;
        OnMainWindow([](MainWindowView& view) { view.pressCommand1(); });
        return Attempt::Finished;
    }
    // No: the folder remembered from the last opening, then the default folder.
    if (!Trim(StoredDataPath).empty() && RTrim(StoredDataPath) != RTrim(DataPath) && !tried.contains(StoredDataPath)) {
        DataPath = StoredDataPath;
        DataPathShow.clear();
        tried.add(DataPath);
        return Attempt::TryAnotherFolder;
    }
    const std::string defaultFolder = DefaultDataFolder();
    if (UCase(DataPath) != UCase(defaultFolder) && UCase(DataPathShow) != UCase(defaultFolder) &&
        !tried.contains(defaultFolder)) {
        std::error_code ignored;
        std::filesystem::create_directories(defaultFolder, ignored);
        DataPath = defaultFolder;
        DataPathShow.clear();
        tried.add(DataPath);
        return Attempt::TryAnotherFolder;
    }
    ui().beep();
    ui().msgBox(MSG[6270] + " " + MSG[6271], vbOKOnly);
    return Attempt::Finished;
}

Attempt OpenPersonFile(TriedFolders& tried)
{
    for (;;) {
        const int16_t status = OpenDatabaseFile(DbFile::Person);
        if (status == B_OK)
            return Attempt::PersonFileOpen;
        if (status == B_PERMISSION_ERROR && KeyNumber == B_MODE_NORMAL && ReadOnlyState != 1) {
            // A database on a read-only medium: open it read-only.
            KeyNumber = B_MODE_READ_ONLY;
            ReadOnlyState = 1;
            continue;
        }
        if (status == B_FILE_NOT_FOUND)
            return CreatingDatabase == 1 ? Attempt::Finished : AnswerNoDatabaseHere(tried);
        if (status == B_RECORD_MANAGER_INACTIVE) {
            if (BtrProblemShown == 0) {
                // Give a record manager that is still starting a moment, then try once more.
                DoEvents(RecordManagerWaitEvents);
                BtrProblemShown = 1;
                continue;
            }
            ui().msgBox(MSG[7400] + " " + MSG[7401] + " " + MSG[7402] + " " + MSG[7403], vbOKOnly);
            BtrProblemShown = 1;
            EndProgram();
            return Attempt::Finished;
        }
        BtrHelp();
        ReportOpenFailure(DbFile::Person, status);
        return Attempt::PersonFileFailed;
    }
}

// Opens the eight files after the person file; the status of the first that
// failed, nullopt when all opened.
std::optional<int16_t> OpenOtherFiles()
{
    std::optional<int16_t> firstFailure;
    std::optional<int16_t> lastReported;
    for (DbFile file : AllDbFiles) {
        if (file == DbFile::Person)
            continue;
        const int16_t status = OpenDatabaseFile(file);
        if (status == B_OK)
            continue;
        if (!firstFailure)
            firstFailure = status;
        // A record manager that does not answer has been dealt with at the person file.
        if (file != DbFile::Marriage && status == B_RECORD_MANAGER_INACTIVE)
            continue;
        if (BtrProblemShown != 1)
            BtrHelp();
        // A run of files failing alike is reported once.
        if (file != DbFile::Marriage && lastReported == status)
            continue;
        ReportOpenFailure(file, status);
        lastReported = status;
    }
    return firstFailure;
}

// A database with files missing is not worked on: every file of the main set
// is closed (also one a previous opening may have left in a block whose open
// failed now), and BtrStatus keeps the failure for the caller.
void RefuseIncompleteDatabase(int16_t failure)
{
    for (DbFile file : AllDbFiles)
        CallRecordManager(B_CLOSE, MainSet.access(file));
    ui().msgBox(FolderAsTheUserKnowsIt() + "\r" +
                    "Not every file of this database could be opened, so the database has not been opened.",
                vbOKOnly + vbExclamation);
    BtrStatus = failure;
}

// ---- After a complete opening ------------------------------------------------------

void RememberDataFolder()
{
    try {
        CloseNumbered(OptionsFileNumber);
        const std::filesystem::path optionsFile = FindFile(ProgramPath, "KWOPTION.P6");
        // Writing one record into a missing file would leave a file too short
        // to read; the next start writes a whole new one instead.
        if (!std::filesystem::exists(optionsFile))
            return;
        RandomFile options(optionsFile, FolderRecordLength);
        const std::string stored = Mid(options.get(FolderRecord), FolderValueStart, FolderValueWidth);
        if (UCase(RTrim(stored)) == UCase(RTrim(DataPath)))
            return;
        options.put(FolderRecord, "Path =" + Fixed(DataPath, FolderValueWidth) + "\r\n");
        options.close();
        RandomFile shortRecords(optionsFile, ShortFolderRecordLength);
        shortRecords.put(ShortFolderRecord, "Path =" + Fixed(DataPath, ShortFolderValueWidth) + Space(16) + "\r\n");
    } catch (const std::exception&) {
        // The folder is only remembered for the next start; the opening goes on.
    }
}

// 0 when the file opened, otherwise the run-time error number.
int16_t OpenForAppending(int number, const std::filesystem::path& file)
{
    try {
        OpenNumbered(number, file, FileMode::Append);
        return 0;
    } catch (const std::exception& error) {
        return ErrorNumberOf(error);
    }
}

bool CannotWriteHere(int16_t error) { return error == PathAccessError || error == FileNotFoundError; }

// The data folder cannot take the work files (the database is on a CD or the
// folder is read-only): they go to the private work folder instead.
void MoveWorkFolder()
{
    ReadOnlyState = 2;
    ui().msgBox(MSG[490], vbOKOnly);
    FindTempFolder();
}

std::filesystem::path AuditLogFile() { return FindFile(WorkPath, "KWAUDIT.TXT"); }

void EnsureTodayStamp()
{
    if (TodayStamp.empty())
        TodayStamp = SystemDateStamp();
}

// A log over the limit is renamed KWAUDIT + the day's date + .TXT and a new
// one is begun. When that name is taken (a second time on the same day) the
// log goes on growing in the same file.
void SetAsideLargeAuditLog()
{
    std::error_code error;
    const std::filesystem::path log = AuditLogFile();
    const auto size = std::filesystem::file_size(log, error);
    if (error || size <= AuditLogLimit)
        return;
    CloseNumbered(AuditFileNumber);
    EnsureTodayStamp();
    const std::filesystem::path setAside = FindFile(WorkPath, "KWAUDIT" + Trim(TodayStamp) + ".TXT");
    if (!std::filesystem::exists(setAside, error))
        std::filesystem::rename(log, setAside, error);
    OpenForAppending(AuditFileNumber, AuditLogFile());
}

void TestWorkFolder()
{
    CloseNumbered(AuditFileNumber);
    const std::filesystem::path testFile = FindFile(WorkPath, "kwtestcd.xxx");
    const int16_t error = OpenForAppending(AuditFileNumber, testFile);
    if (CannotWriteHere(error)) {
        MoveWorkFolder();
    } else if (error == 0) {
        CloseNumbered(AuditFileNumber);
        std::error_code ignored;
        std::filesystem::remove(testFile, ignored);
    }
    CloseNumbered(AuditFileNumber);
}

void CreateAttachmentFolder(int16_t mode, const char* standardName, const std::string& chosenName)
{
    std::error_code ignored;
    if (mode == 1)
        std::filesystem::create_directory(DataPath + standardName, ignored);
    else if (mode == 2 && !Trim(chosenName).empty())
        std::filesystem::create_directory(DataPath + RTrim(chosenName), ignored);
}

void ReadFlagNames()
{
    for (int group = 1; group <= FlagGroupCount; ++group)
        FlagNames[group].clear();
    try {
        CloseNumbered(OptionsFileNumber);
        const std::filesystem::path flagFile = FindFile(WorkPath, "FlagName.KW");
        RandomFile names(flagFile, FlagRecordLength);
        std::error_code error;
        const auto length = std::filesystem::file_size(flagFile, error);
        if (error || length < FlagFileLength)
            for (int record = 1; record <= FlagRecordCount; ++record)
                names.put(record, Fixed(std::to_string(record), 5) + "=" + Space(124) + "\r\n");
        for (int group = 1; group <= FlagGroupCount; ++group)
            FlagNames[group] = Trim(Mid(names.get(group), FolderValueStart, FolderValueWidth));
    } catch (const std::exception&) {
        // The flag groups stay unnamed.
    }
}

std::optional<std::filesystem::path> WelcomePicture()
{
    for (const std::string& folder : {DataPath, ProgramPath}) {
        const auto picture = FindExistingFile(folder, "KWscreen.jpg");
        if (picture && FileExists(*picture))
            return picture;
    }
    return std::nullopt;
}

void ShowWelcome()
{
    if (const auto picture = WelcomePicture()) {
        OnMainWindow([&](MainWindowView& view) { view.showWelcomePicture(*picture); });
        DoEvents(4);
        ScreenPictureShown = 1;
        return;
    }
    OnMainWindow([](MainWindowView& view) { view.showMessagePanel(); });
    ScreenPictureShown = 0;
}

void SettleOpenedDatabase()
{
    RememberDataFolder();
    StoredDataPath = DataPath;
    OnMainWindow([](MainWindowView& view) {
        view.printOnOpenPicture(" ");
        view.printOnOpenPicture(ShortWords[143]);
        view.setCaption(ShortWords[145] + "  " + DataPath);
    });
    FindNextNumbers();
    OnMainWindow([](MainWindowView& view) { view.enableTimer1(); });

    WorkPath = DataPath;
    if (ReadOnlyState != 0)
        FindTempFolder();
    if (AuditOption == 1)
        OpenAuditLog();
    else
        TestWorkFolder();

    CreateAttachmentFolder(TextFolderMode, "Text", TextFolderName);
    CreateAttachmentFolder(PictureFolderMode, "Picture", PictureFolderName);
    CreateAttachmentFolder(MediaFolderMode, "Media", MediaFolderName);
    ReadFlagNames();

    OnMainWindow([](MainWindowView& view) { view.hideOpenPanelX(); });
    DoEvents(2);
    ShowWelcome();
}

} // namespace

void OpenAuditLog()
{
    CloseNumbered(AuditFileNumber);
    if (CannotWriteHere(OpenForAppending(AuditFileNumber, AuditLogFile()))) {
        MoveWorkFolder();
        CloseNumbered(AuditFileNumber);
        OpenForAppending(AuditFileNumber, AuditLogFile());
    }
    if (OpenedFile(AuditFileNumber))
        SetAsideLargeAuditLog();
}

void OpenFiles()
{
    ProcTrace trace("-OpenFiles", ALLNEEDW);
    FilesOpen = false;
    DataPathShow.clear();

    TriedFolders tried;
    tried.add(DataPath);
    Attempt attempt = Attempt::TryAnotherFolder;
    while (attempt == Attempt::TryAnotherFolder) {
        OptionsJustCreated = 0;
        ReadOnlyState = 0;
        ResetMainWindow();
        PreparePersonOpen();
        attempt = OpenPersonFile(tried);
    }
    if (attempt == Attempt::Finished)
        return;

    const int16_t personStatus = BtrStatus;
    const std::optional<int16_t> otherFailure = OpenOtherFiles();
    KeyNumber = B_MODE_NORMAL;
    if (attempt == Attempt::PersonFileFailed || otherFailure) {
        RefuseIncompleteDatabase(attempt == Attempt::PersonFileFailed ? personStatus : *otherFailure);
        return;
    }
    FilesOpen = true;
    SettleOpenedDatabase();
}

void CloseFiles()
{
    ProcTrace trace("-CloseFiles", ALLNEEDW);
    if (OptionsJustCreated == OptionsJustCreatedCode) {
        OptionsJustCreated = 0;
    } else if (!FilesOpen) {
        // Nothing is open: an opening was cancelled, refused or never made.
        if (SignalCode == CreationCancelled)
            SignalCode = 0;
    } else {
        bool failureReported = false;
        for (DbFile file : AllDbFiles) {
            const int16_t status = CallRecordManager(B_CLOSE, MainSet.access(file));
            if (status == B_OK || failureReported)
                continue;
            ReportOpenFailure(file, status);
            failureReported = true;
        }
        FilesOpen = false;
    }
    CloseNumbered(AuditFileNumber);
}

} // namespace kw
