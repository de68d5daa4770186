#include "record/open_close.h"

#include "common/globals.h"
#include "common/messages.h"
#include "common/options.h"
#include "platform/btrieve.h"
#include "platform/file_lookup.h"
#include "platform/runtime.h"
#include "platform/window_registry.h"
#include "record/access_state.h"
#include "record/btr_reports.h"
#include "record/data_folder.h"
#include "record/database_creation.h"
#include "record/record_call.h"
#include "support/qt_app.h"
#include "support/recording_main_view.h"
#include "support/scoped_home.h"
#include "support/scripted_ui.h"
#include "support/temp_database.h"

#include <QDate>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace kw {
namespace {

namespace fs = std::filesystem;

// The English texts of the messages an opening shows, for the time of a test.
class EnglishOpeningMessages {
public:
    EnglishOpeningMessages() : saved_(MSG)
    {
        MSG[490] = "The database is on a CD-Rom so you will not be able to make changes";
        MSG[6229] = "There is not a KW6 database in that folder,";
        MSG[6230] = "do you want to create a new empty KW6 database?";
        MSG[6231] = "";
        MSG[6270] = "Pick OK, then pick File, Open database and open a folder for";
        MSG[6271] = "the data files.";
    }
    ~EnglishOpeningMessages() { MSG = saved_; }

private:
    std::vector<std::string> saved_;
};

std::string ReadAll(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& file, const std::string& content)
{
    std::ofstream(file, std::ios::binary) << content;
}

std::string Record(const std::string& content, std::size_t length, int64_t number)
{
    return content.substr(static_cast<std::size_t>(number - 1) * length, length);
}

bool IsBtrErrReportOf(const std::string& message, const std::string& file)
{
    return message.rfind("file: " + file + " ", 0) == 0;
}

bool Shows(const std::vector<std::string>& effects, const std::string& effect)
{
    return std::find(effects.begin(), effects.end(), effect) != effects.end();
}

// An open, empty database; reopen() closes it and opens it again as the program would.
class OpenFilesTest : public ::testing::Test {
protected:
    void reopen()
    {
        CloseFiles();
        ui->messages.clear();
        view.effects.clear();
        OpenFiles();
    }
    fs::path data(const std::string& name) const { return db.data() / name; }

    EnglishOpeningMessages english;
    test::ScopedScriptedUi ui;
    test::RecordingMainView view;
    test::TempDatabase db;
    test::ScopedHome home{db.root() / "home"};
};

TEST_F(OpenFilesTest, AnOpeningSettlesTheMainWindowTheFoldersAndTheFlagNames)
{
    ShortWords[143] = "Database opened";
    ShortWords[145] = "Family database:";
    StartPerson = PendingEditPerson = LastShownPerson = xcode = 5;
    SaveOptions();
    reopen();

    EXPECT_TRUE(FilesOpen);
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_EQ(StoredDataPath, DataPath);
    EXPECT_EQ(WorkPath, DataPath);
    EXPECT_EQ(ReadOnlyState, 0);
    EXPECT_EQ(KeyNumber, 0);
    EXPECT_EQ(StartPerson + PendingEditPerson + LastShownPerson, 0);
    const std::vector<std::string> effects = {"resetForOpening", "setOpenPictureCurrentY 200", "printOnOpenPicture",
                                              "printOnOpenPicture", "setCaption", "enableTimer1", "hideOpenPanelX",
                                              "showMessagePanel"};
    EXPECT_EQ(view.effects, effects);
    EXPECT_EQ(view.openPictureLines, (std::vector<std::string>{" ", "Database opened"}));
    EXPECT_EQ(view.caption, "Family database:  " + DataPath);
    EXPECT_EQ(ScreenPictureShown, 0);

    const std::string flags = ReadAll(data("FlagName.KW"));
    ASSERT_EQ(flags.size(), 1320u);
    EXPECT_EQ(Record(flags, 132, 1), "1    =" + std::string(124, ' ') + "\r\n");
    EXPECT_EQ(Record(flags, 132, 10), "10   =" + std::string(124, ' ') + "\r\n");
    for (int group = 1; group <= 5; ++group)
        EXPECT_EQ(FlagNames[group], "");

    const std::string options = ReadAll(db.program() / "KWOPTION.P6");
    EXPECT_EQ(Record(options, 132, 15), "Path =" + Fixed(DataPath, 124) + "\r\n");
    EXPECT_EQ(Record(options, 66, 13), "Path =" + Fixed(DataPath, 42) + std::string(16, ' ') + "\r\n");
    EXPECT_FALSE(FindExistingFile(db.data(), "kwtestcd.xxx"));
    EXPECT_EQ(OpenedFile(11), nullptr);
    ShortWords[143].clear();
    ShortWords[145].clear();
}

TEST_F(OpenFilesTest, TheOptionsFileIsRewrittenOnlyWhenTheFolderChanged)
{
    const fs::path optionsFile = db.program() / "KWOPTION.P6";
    SaveOptions();
    reopen();
    std::string options = ReadAll(optionsFile);
    // Record 13 changed behind the program's back, record 15 naming the folder in other letters.
    options.replace(12 * 66, 66, "Path =elsewhere" + std::string(49, ' ') + "\r\n");
    options.replace(14 * 132 + 6, 124, Fixed(LCase(DataPath), 124));
    WriteFile(optionsFile, options);
    reopen();
    EXPECT_EQ(ReadAll(optionsFile), options);

    options.replace(14 * 132 + 6, 124, Fixed("/another/folder/", 124));
    WriteFile(optionsFile, options);
    reopen();
    options = ReadAll(optionsFile);
    EXPECT_EQ(Record(options, 132, 15), "Path =" + Fixed(DataPath, 124) + "\r\n");
    EXPECT_EQ(Record(options, 66, 13), "Path =" + Fixed(DataPath, 42) + std::string(16, ' ') + "\r\n");
}

TEST_F(OpenFilesTest, AMissingOptionsFileIsLeftForTheNextStart)
{
    const fs::path optionsFile = db.program() / "KWOPTION.P6";
    fs::remove(optionsFile);
    reopen();
    EXPECT_TRUE(FilesOpen);
    EXPECT_FALSE(fs::exists(optionsFile)) << "one record alone would leave a file too short to read";
}

TEST_F(OpenFilesTest, AnOpeningUnloadsTheSelectionWindowAndTheEditScreen)
{
    test::EnsureApp();
    for (const char* name : {"SelectF", "EditForm"})
        windows().add(name, new QWidget);
    SelectResult = 12;
    reopen();
    EXPECT_FALSE(windows().isLoaded("SelectF"));
    EXPECT_FALSE(windows().isLoaded("EditForm"));
    EXPECT_EQ(SelectResult, 0);
}

TEST_F(OpenFilesTest, APartlyFailedOpeningLeavesNoDatabaseOpen)
{
    struct Case {
        std::vector<const char*> missing;
        const char* reported; // the one file reported
    };
    const Case cases[] = {
        {{"kwmarr.dt6"}, "KWMARR.DT6"},
        // A run of files failing alike is reported once.
        {{"kwlocate.dt6", "kwsource.dt6", "kwmail.dt6"}, "KWLOCATE.DT6"},
    };
    for (const Case& c : cases) {
        test::TempDatabase fresh;
        CloseFiles();
        for (const char* file : c.missing)
            for (const char* suffix : {"", "-wal", "-shm"})
                fs::remove(fresh.data() / (std::string(file) + suffix));
        fs::remove(fresh.data() / "FlagName.KW");
        ui->messages.clear();
        view.effects.clear();
        BtrProblemShown = 0;

        OpenFiles();
        EXPECT_FALSE(FilesOpen) << c.reported;
        EXPECT_EQ(BtrStatus, B_FILE_NOT_FOUND) << c.reported;
        std::vector<std::string> reports;
        for (const auto& m : ui->messages)
            if (m.text.rfind("file: ", 0) == 0)
                reports.push_back(m.text);
        ASSERT_EQ(reports.size(), 1u) << c.reported;
        EXPECT_TRUE(IsBtrErrReportOf(reports[0], c.reported)) << reports[0];
        EXPECT_NE(ui->messages.back().text.find("has not been opened"), std::string::npos);
        EXPECT_EQ(ErrorFile, c.reported == std::string("KWMARR.DT6") ? 3 : 4);

        // The files that did open are closed again; nothing after the opening ran.
        KeyNumber = 0;
        EXPECT_EQ(CallRecordManager(B_GET_FIRST, MainSet.access(DbFile::Person)), B_FILE_NOT_OPEN);
        EXPECT_EQ(CallRecordManager(B_GET_FIRST, MainSet.access(DbFile::Note)), B_FILE_NOT_OPEN);
        EXPECT_FALSE(Shows(view.effects, "setCaption"));
        EXPECT_FALSE(Shows(view.effects, "enableTimer1"));
        EXPECT_FALSE(fs::exists(fresh.data() / "FlagName.KW"));

        // Closing an unopened database is no failure.
        ui->messages.clear();
        CloseFiles();
        EXPECT_TRUE(ui->messages.empty());
    }
}

TEST_F(OpenFilesTest, CloseFilesReportsOnlyItsFirstFailure)
{
    for (DbFile file : {DbFile::Marriage, DbFile::Location})
        CallRecordManager(B_CLOSE, MainSet.access(file));
    CloseFiles();
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(IsBtrErrReportOf(ui->messages[0].text, "KWMARR.DT6")) << ui->messages[0].text;
    EXPECT_EQ(ErrorFile, 3);
    EXPECT_FALSE(FilesOpen);
}

TEST_F(OpenFilesTest, CloseFilesRightAfterANewOptionsFileClosesOnlyTheAuditLog)
{
    AuditOption = 1;
    reopen();
    ASSERT_NE(OpenedFile(11), nullptr);
    OptionsJustCreated = 12345;
    CloseFiles();
    EXPECT_EQ(OptionsJustCreated, 0);
    EXPECT_EQ(OpenedFile(11), nullptr);
    EXPECT_TRUE(ui->messages.empty());
    KeyNumber = 0;
    EXPECT_EQ(CallRecordManager(B_GET_FIRST, MainSet.access(DbFile::Person)), B_END_OF_FILE);
}

TEST_F(OpenFilesTest, AnAuditLogOverTwoMillionBytesIsSetAsideUnderTheDate)
{
    AuditOption = 1;
    TodayStamp = "20240102   ";
    WriteFile(data("KWAUDIT.TXT"), std::string(2'000'000, 'a'));
    reopen();
    EXPECT_EQ(fs::file_size(data("KWAUDIT.TXT")), 2'000'000u);
    EXPECT_FALSE(fs::exists(data("KWAUDIT20240102.TXT")));
    ASSERT_NE(OpenedFile(11), nullptr);
    EXPECT_EQ(OpenedFile(11)->path(), data("KWAUDIT.TXT"));

    WriteFile(data("KWAUDIT.TXT"), std::string(2'000'001, 'b'));
    reopen();
    EXPECT_EQ(fs::file_size(data("KWAUDIT20240102.TXT")), 2'000'001u);
    EXPECT_EQ(fs::file_size(data("KWAUDIT.TXT")), 0u);
    EXPECT_NE(OpenedFile(11), nullptr);

    // A second time on the same day the name is taken: the log goes on in the same file.
    WriteFile(data("KWAUDIT.TXT"), std::string(2'000'001, 'c'));
    reopen();
    EXPECT_EQ(fs::file_size(data("KWAUDIT.TXT")), 2'000'001u);
    EXPECT_EQ(ReadAll(data("KWAUDIT20240102.TXT")), std::string(2'000'001, 'b'));
    EXPECT_NE(OpenedFile(11), nullptr);

    // Without a date yet, today's is taken.
    TodayStamp.clear();
    reopen();
    const std::string today = QDate::currentDate().toString("yyyyMMdd").toStdString();
    EXPECT_EQ(TodayStamp, today + "   ");
    EXPECT_EQ(fs::file_size(data("KWAUDIT" + today + ".TXT")), 2'000'001u);
    EXPECT_TRUE(ui->messages.empty());
    CloseFiles();
    EXPECT_EQ(OpenedFile(11), nullptr);
}

TEST_F(OpenFilesTest, AWorkFolderThatCannotBeWrittenMovesToThePrivateWorkFolder)
{
    for (int16_t audit : {0, 1}) {
        AuditOption = audit;
        // A folder under the name of the file to write makes the write fail as on a CD.
        const fs::path blocker = data(audit == 1 ? "KWAUDIT.TXT" : "kwtestcd.xxx");
        fs::create_directory(blocker);
        reopen();
        ASSERT_EQ(ui->messages.size(), 1u) << audit;
        EXPECT_EQ(ui->messages[0].text, MSG[490]);
        EXPECT_EQ(ReadOnlyState, 2);
        EXPECT_NE(WorkPath, DataPath);
        EXPECT_EQ(WorkPath.rfind((db.root() / "home").string(), 0), 0u) << WorkPath;
        EXPECT_EQ(WorkPath.back(), '/');
        EXPECT_TRUE(fs::is_directory(WorkPath));
        EXPECT_TRUE(fs::exists(fs::path(WorkPath) / "FlagName.KW"));
        if (audit == 1) {
            ASSERT_NE(OpenedFile(11), nullptr);
            EXPECT_EQ(OpenedFile(11)->path(), fs::path(WorkPath) / "KWAUDIT.TXT");
        }
        fs::remove(blocker);
    }
}

TEST_F(OpenFilesTest, FlagGroupNamesComeFromAFullFlagNameFile)
{
    std::string names;
    for (int record = 1; record <= 10; ++record) {
        const std::string value = record <= 5 ? "  Group " + std::to_string(record) : "";
        names += Fixed(std::to_string(record), 5) + "=" + Fixed(value, 124) + "\r\n";
    }
    WriteFile(data("FlagName.KW"), names);
    reopen();
    EXPECT_EQ(FlagNames[1], "Group 1");
    EXPECT_EQ(FlagNames[5], "Group 5");

    // A file too short to hold the ten records is written anew, blank.
    WriteFile(data("FlagName.KW"), names.substr(0, 1299));
    reopen();
    EXPECT_EQ(fs::file_size(data("FlagName.KW")), 1320u);
    EXPECT_EQ(FlagNames[1], "");
}

TEST_F(OpenFilesTest, AttachmentFoldersAreCreatedByTheirModes)
{
    TextFolderMode = 1;
    PictureFolderMode = 2;
    PictureFolderName = "Photos ";
    MediaFolderMode = 2;
    MediaFolderName = "  ";
    fs::create_directory(data("Text"));
    reopen();
    EXPECT_TRUE(fs::is_directory(data("Text")));
    EXPECT_TRUE(fs::is_directory(data("Photos")));
    EXPECT_FALSE(fs::exists(data("Media")));
    EXPECT_FALSE(fs::exists(data("Picture")));
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(OpenFilesTest, TheWelcomePictureOfTheDataFolderComesFirst)
{
    WriteFile(db.program() / "KWscreen.jpg", "picture");
    reopen();
    EXPECT_EQ(view.welcomePicture, db.program() / "KWscreen.jpg");
    EXPECT_EQ(ScreenPictureShown, 1);

    WriteFile(data("kwscreen.JPG"), "picture");
    reopen();
    EXPECT_EQ(view.welcomePicture, data("kwscreen.JPG"));
    EXPECT_TRUE(view.welcomePictureShown);
}

// A data folder without a database, and the user's answer to the question.
class NoDatabaseHere : public ::testing::Test {
protected:
    NoDatabaseHere() { StoredDataPath = DataPath; }
    ~NoDatabaseHere() override { CloseFiles(); }

    std::string question(const std::string& folder) const
    {
        return folder + "\r" + MSG[6229] + " " + MSG[6230] + " " + MSG[6231];
    }

    EnglishOpeningMessages english;
    test::ScopedScriptedUi ui;
    test::RecordingMainView view;
    test::TempDataFolder folder;
    test::ScopedHome home{folder.root() / "home"};
};

TEST_F(NoDatabaseHere, YesCreatesADatabaseThere)
{
    ui->answerMsgBox(vbYes);
    OpenFiles();
    ASSERT_FALSE(ui->messages.empty());
    EXPECT_EQ(ui->messages[0].text, question(DataPath));
    EXPECT_EQ(ui->messages[0].style, vbYesNoCancel);
    EXPECT_TRUE(FilesOpen);
    EXPECT_EQ(CreatingDatabase, 0);
    EXPECT_TRUE(FindExistingFile(folder.data(), "KWPERSON.DT6"));
    EXPECT_TRUE(FindExistingFile(folder.data(), "KWFIXFLE.SAV"));
}

TEST_F(NoDatabaseHere, CancelHandsOverToTheOpenDatabaseCommand)
{
    ui->answerMsgBox(vbCancel);
    OpenFiles();
    EXPECT_EQ(SignalCode, 43564);
    EXPECT_TRUE(Shows(view.effects, "pressCommand1"));
    EXPECT_FALSE(FilesOpen);
    EXPECT_FALSE(FindExistingFile(folder.data(), "KWPERSON.DT6"));

    ui->messages.clear();
    CloseFiles();
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_EQ(SignalCode, 0);
}

TEST_F(NoDatabaseHere, NoOpensTheFolderOfTheLastOpening)
{
    const fs::path last = folder.root() / "last";
    fs::create_directory(last);
    const std::string empty = DataPath;
    DataPath = FolderText(last);
    CreatingDatabase = 1;
    PreparePersonOpen();
    CreateFiles();
    CloseFiles();

    StoredDataPath = DataPath;
    DataPath = empty;
    ui->answerMsgBox(vbNo);
    OpenFiles();
    EXPECT_TRUE(FilesOpen);
    EXPECT_EQ(DataPath, FolderText(last));
    EXPECT_EQ(StoredDataPath, FolderText(last));
    EXPECT_EQ(ui->messages.size(), 1u);
}

TEST_F(NoDatabaseHere, NoTriesTheDefaultFolderUnderTheHomeFolderOnce)
{
    const std::string defaultFolder = FolderText(folder.root() / "home" / "Kinwell 6" / "Data");
    ui->answerMsgBox(vbNo);
    ui->answerMsgBox(vbNo);
    OpenFiles();

    EXPECT_TRUE(fs::is_directory(defaultFolder));
    EXPECT_EQ(DataPath, defaultFolder);
    ASSERT_EQ(ui->messages.size(), 3u);
    EXPECT_EQ(ui->messages[1].text, question(defaultFolder));
    EXPECT_EQ(ui->messages[2].text, MSG[6270] + " " + MSG[6271]);
    EXPECT_EQ(ui->beeps, 1);
    EXPECT_FALSE(FilesOpen);
    EXPECT_FALSE(FindExistingFile(defaultFolder, "KWPERSON.DT6"));
}

} // namespace
} // namespace kw
