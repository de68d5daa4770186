#include "app/main_window.h"

#include "common/file_utils.h"
#include "common/globals.h"
#include "common/messages.h"
#include "common/options.h"
#include "platform/codepage.h"
#include "platform/file_lookup.h"
#include "platform/geometry.h"
#include "platform/picture_box.h"
#include "platform/runtime.h"
#include "platform/window_registry.h"
#include "record/access_state.h"
#include "record/data_folder.h"
#include "record/next_numbers.h"
#include "record/database_creation.h"
#include "record/open_close.h"
#include "support/qt_app.h"
#include "support/scoped_home.h"
#include "support/scripted_ui.h"
#include "support/temp_database.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kw {
namespace {

namespace fs = std::filesystem;

const std::string CreateQuestion = "Do you want to create a new folder called ";
const std::string CreateFailure = "The folder could not be created: ";

// Makes an empty database in the folder and closes it again.
void MakeDatabaseIn(const fs::path& folder)
{
    fs::create_directories(folder);
    const std::string current = DataPath;
    DataPath = FolderText(folder);
    CreatingDatabase = 1;
    PreparePersonOpen();
    CreateFiles();
    ASSERT_TRUE(FilesOpen) << folder;
    CloseFiles();
    DataPath = current;
    DataPathShow.clear();
}

void OpenDatabaseIn(const fs::path& folder)
{
    DataPath = FolderText(folder);
    OpenDataFolder();
    ASSERT_TRUE(FilesOpen) << folder;
}

void WriteFile(const fs::path& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary) << bytes;
}

// What was open when a window was asked to close.
struct CloseSeen {
    bool databaseOpen = false;
    std::string folder;
};

// A window of the kind that edits the open database; a refusing one keeps itself open.
class EditingWindow : public QWidget {
public:
    EditingWindow(bool refuses, CloseSeen* seen) : refuses_(refuses), seen_(seen) {}

protected:
    void closeEvent(QCloseEvent* event) override
    {
        if (seen_)
            *seen_ = {FilesOpen, DataPath};
        if (refuses_)
            event->ignore();
    }

private:
    bool refuses_;
    CloseSeen* seen_;
};

// A main window over a temporary folder holding the open database "data",
// a second database "other", and the user's home (with the default data
// folder) inside it.
class OpenDatabaseTest : public ::testing::Test {
protected:
    OpenDatabaseTest() : savedCaptions_(MainCaptions), savedMessages_(MSG)
    {
        test::EnsureApp();
        MainCaptions[266] = CreateQuestion;
        MainCaptions[267] = CreateFailure;
    }
    ~OpenDatabaseTest() override
    {
        CloseFiles();
        MainCaptions = savedCaptions_;
        MSG = savedMessages_;
        FirstStartMark = 0;
    }

    void SetUp() override
    {
        main = std::make_unique<KWMain>();
        MakeDatabaseIn(other());
        MakeDatabaseIn(folder.data());
        OpenDatabaseIn(folder.data());
        ui->messages.clear();
    }
    void TearDown() override { main.reset(); }

    std::string current() const { return FolderText(folder.data()); }
    fs::path other() const { return folder.root() / "other"; }
    std::string defaultFolder() const { return DefaultDataFolder(); }
    bool opened(const std::string& path) const { return FilesOpen && DataPath == path; }
    std::vector<std::string> shownTexts()
    {
        std::vector<std::string> texts;
        for (const test::ShownMessage& message : ui->messages)
            texts.push_back(message.text);
        return texts;
    }
    void readList() { main->openlistdatabase_Click(); }
    std::vector<std::string> listed() const
    {
        std::vector<std::string> entries;
        for (int item = 0; item < main->Combo1->count(); ++item)
            entries.push_back(fromQt(main->Combo1->itemText(item)));
        return entries;
    }

    test::ScopedScriptedUi ui;
    test::TempDataFolder folder;
    test::ScopedHome home{folder.root() / "home"};
    std::unique_ptr<KWMain> main;

private:
    std::vector<std::string> savedCaptions_;
    std::vector<std::string> savedMessages_;
};

// ---- Creating a data folder ------------------------------------------------------------

TEST_F(OpenDatabaseTest, CreateMakesTheTypedFolderBelowTheHighlightedOneAndOpensANewDatabaseThere)
{
    main->openfile_Click();
    main->setDir1Path(folder.root().string());
    main->NewDirTXT->setText(QStringLiteral("  Family  "));
    ui->answerMsgBox(vbYes);
    main->CreateCMD_Click();

    // The question names the folder in the letter case it is made in.
    const std::string created = FolderText(folder.root() / "Family");
    EXPECT_EQ(shownTexts(), std::vector<std::string>{CreateQuestion + " " + created});
    EXPECT_TRUE(opened(created));
    EXPECT_TRUE(FindExistingFile(created, "KWPERSON.DT6"));
    EXPECT_EQ(CreatingDatabase, 0);
    EXPECT_FALSE(main->OpenPanelX->isVisibleTo(main.get()));
}

TEST_F(OpenDatabaseTest, CreateCases)
{
    fs::create_directories(folder.root() / "empty");
    WriteFile(folder.root() / "plainfile", "x");
    struct Case {
        const char* name;
        std::string typed;
        std::vector<int> answers;
        std::string expectedOpen;  // empty: the old database stays open
        std::string firstQuestion; // the first text shown, empty for none
        int beeps;
    };
    const std::string empty = FolderText(folder.root() / "empty");
    const Case cases[] = {
        {"an empty box beeps and does nothing", "   ", {}, "", "", 1},
        // The record layer then asks whether to make a database in it.
        {"an existing folder is opened without the creation question", "empty", {vbYes}, empty, "\r", 0},
        {"an existing database folder opens at once", other().string(), {}, FolderText(other()), "", 0},
        {"No to the creation question keeps the open database", "newone", {vbNo}, "",
         CreateQuestion + " " + FolderText(folder.root() / "newone"), 0},
        {"a folder that cannot be made shows why; the open database stays", "plainfile/sub", {vbYes}, "",
         CreateQuestion + " " + FolderText(folder.root() / "plainfile" / "sub"), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(opened(current()));
        ui->messages.clear();
        ui->beeps = 0;
        main->openfile_Click();
        main->setDir1Path(folder.root().string());
        main->NewDirTXT->setText(toQt(c.typed));
        for (int answer : c.answers)
            ui->answerMsgBox(answer);
        main->CreateCMD_Click();

        EXPECT_TRUE(opened(c.expectedOpen.empty() ? current() : c.expectedOpen)) << DataPath;
        EXPECT_EQ(ui->beeps, c.beeps);
        if (c.firstQuestion.empty())
            EXPECT_TRUE(ui->messages.empty());
        else if (c.firstQuestion == "\r")
            EXPECT_EQ(ui->messages.at(0).text.rfind(empty + "\r", 0), 0u) << ui->messages.at(0).text;
        else
            EXPECT_EQ(ui->messages.at(0).text, c.firstQuestion);
        if (c.expectedOpen != current()) {
            CloseFiles();
            OpenDatabaseIn(folder.data());
        }
    }
    // The failed creation said why, after its lead-in.
    EXPECT_EQ(ui->messages.size(), 2u);
    EXPECT_EQ(ui->messages.back().text.rfind(CreateFailure, 0), 0u);
    EXPECT_GT(ui->messages.back().text.size(), CreateFailure.size());
}

TEST_F(OpenDatabaseTest, CreateMakesAtMostFourParentLevelsBelowTheRoot)
{
    const fs::path root = folder.root();
    const fs::path belowRoot = root.relative_path();
    if (std::distance(belowRoot.begin(), belowRoot.end()) > 3)
        GTEST_SKIP() << "the temporary folder lies too deep for this case";
    const fs::path wanted = root / "a" / "b" / "c" / "d" / "e" / "new";
    main->openfile_Click();
    main->NewDirTXT->setText(toQt(wanted.string()));
    ui->answerMsgBox(vbYes);
    main->CreateCMD_Click();

    EXPECT_TRUE(opened(current()));
    EXPECT_FALSE(fs::exists(wanted));
    ASSERT_EQ(ui->messages.size(), 2u);
    EXPECT_EQ(ui->messages[1].text.rfind(CreateFailure, 0), 0u);
    // Levels one to four below the root were made, the fifth was not.
    std::vector<fs::path> levels;
    for (fs::path walked = wanted.parent_path(); walked.has_relative_path(); walked = walked.parent_path())
        levels.insert(levels.begin(), walked);
    EXPECT_TRUE(fs::is_directory(levels[3]));
    EXPECT_FALSE(fs::exists(levels[4]));
}

// ---- Opening a named folder or creating it -----------------------------------------------

TEST_F(OpenDatabaseTest, OpenOrCreateDirDecisions)
{
    enum Folder { Missing, Other, Default, Fallback };
    const auto path = [&](Folder which) {
        switch (which) {
        case Missing:
            return FolderText(folder.root() / "gone");
        case Other:
            return FolderText(other());
        case Default:
            return defaultFolder();
        case Fallback:
            return current();
        }
        return std::string();
    };
    struct Case {
        const char* name;
        Folder asked;
        Folder stored;
        bool defaultHasDatabase;
        std::vector<int> answers;
        std::vector<Folder> questions; // the folders the creation question names, in order
        Folder opened;
    };
    const Case cases[] = {
        {"Yes creates the missing folder", Missing, Missing, false, {vbYes}, {Missing}, Missing},
        {"No opens the stored folder when it is another", Missing, Other, false, {vbNo}, {Missing}, Other},
        {"No on the default folder opens the fallback", Default, Default, false, {vbNo}, {Default}, Fallback},
        {"No opens the default folder when it exists", Missing, Missing, true, {vbNo}, {Missing}, Default},
        {"a second question names the default folder; Yes creates it", Missing, Missing, false, {vbNo, vbYes},
         {Missing, Default}, Default},
        {"No twice opens the fallback", Missing, Missing, false, {vbNo, vbNo}, {Missing, Default}, Fallback},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder.root() / "gone");
        fs::remove_all(fs::path(defaultFolder()).parent_path());
        CloseFiles();
        if (c.defaultHasDatabase)
            MakeDatabaseIn(defaultFolder());
        ui->messages.clear();
        DataPath = path(c.asked);
        DataPathShow.clear();
        StoredDataPath = path(c.stored);
        main->FallbackPath = path(Fallback);
        for (int answer : c.answers)
            ui->answerMsgBox(answer);
        main->OpenOrCreateDir();

        std::vector<std::string> expected;
        for (Folder asked : c.questions)
            expected.push_back(CreateQuestion + " " + path(asked));
        EXPECT_EQ(shownTexts(), expected);
        EXPECT_TRUE(opened(path(c.opened))) << DataPath;
        EXPECT_EQ(CreatingDatabase, 0);
    }
}

TEST_F(OpenDatabaseTest, AFailedCreationOpensTheFallbackAndLeavesNoCreationPending)
{
    WriteFile(folder.root() / "plainfile", "x");
    CloseFiles();
    DataPath = FolderText(folder.root() / "plainfile" / "sub");
    main->FallbackPath = current();
    ui->answerMsgBox(vbYes);
    main->OpenOrCreateDir();

    ASSERT_EQ(ui->messages.size(), 2u);
    EXPECT_EQ(ui->messages[1].text.rfind(CreateFailure, 0), 0u);
    EXPECT_TRUE(opened(current()));
    EXPECT_EQ(CreatingDatabase, 0);
}

// ---- The Open database panel -----------------------------------------------------------

TEST_F(OpenDatabaseTest, ThePanelStartsOnTheOpenFolderOrElseOnTheProgramFolder)
{
    struct Case {
        std::string dataPath;
        std::string listed;
    };
    const Case cases[] = {{current(), current()},
                          {"", ProgramPath},
                          {"relative/folder/", ProgramPath},
                          {FolderText(folder.root() / "gone" / "deeper"), FolderText(folder.root())}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dataPath);
        DataPath = c.dataPath;
        main->mainpanel->show();
        main->openfile_Click();
        EXPECT_EQ(main->Dir1Path(), c.listed);
        EXPECT_TRUE(main->OpenPanelX->isVisibleTo(main.get()));
        EXPECT_FALSE(main->mainpanel->isVisibleTo(main.get()));
        EXPECT_FALSE(main->CreateCMD->isEnabled());
        EXPECT_EQ(main->HelpContextID, 4400);
    }
    DataPath = current();
}

TEST_F(OpenDatabaseTest, OkOpensTheHighlightedFolderAndForgetsTheOldDatabasesState)
{
    BackupPersonCount = 12;
    LastCitationAbbrev = "Census";
    LastCitationPage = "p. 4";
    SignalCode = 43434;
    main->openfile_Click();
    main->setDir1Path(other().string());
    main->OkOpenCMD_Click();

    EXPECT_TRUE(opened(FolderText(other())));
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_FALSE(main->OpenPanelX->isVisibleTo(main.get()));
    EXPECT_EQ(BackupPersonCount, 0);
    EXPECT_EQ(LastCitationAbbrev, "");
    EXPECT_EQ(LastCitationPage, "");
    EXPECT_EQ(SignalCode, 0);
    EXPECT_EQ(WorkPath, DataPath);
    EXPECT_EQ(main->HelpContextID, 100);
}

TEST_F(OpenDatabaseTest, OkAndCancelShowTheFirstUseHintsWhileTheDatabaseLeftHasNoPerson)
{
    struct Case {
        const char* name;
        int32_t nextPerson;
        bool hints;
    };
    const Case cases[] = {{"no person", 1, true}, {"one person", 2, false}};
    const int16_t savedButtons = ShortcutButtonsOption;
    ShortcutButtonsOption = 1;
    for (const Case& c : cases) {
        for (const bool ok : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (ok ? ", OK" : ", Cancel"));
            main->firsttimeuser->hide();
            main->ShowShortcutButtons();
            main->openfile_Click();
            main->setDir1Path(current());
            NCODEMAX = c.nextPerson;
            nmarrmax = 1;
            ok ? main->OkOpenCMD_Click() : main->Command2_Click();
            EXPECT_EQ(main->firsttimeuser->isVisibleTo(main.get()), c.hints);
            EXPECT_EQ(main->Command3D[0]->isVisibleTo(main.get()), !c.hints);
        }
    }
    ShortcutButtonsOption = savedButtons;
}

TEST_F(OpenDatabaseTest, CancelKeepsTheOpenDatabase)
{
    main->openfile_Click();
    main->setDir1Path(other().string());
    main->Command2_Click();

    EXPECT_TRUE(opened(current()));
    EXPECT_FALSE(main->OpenPanelX->isVisibleTo(main.get()));
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(OpenDatabaseTest, TheNewFolderBoxEnablesCreateAndTheFolderListEnablesOk)
{
    main->openfile_Click();
    main->NewDirTXT_GotFocus();
    EXPECT_TRUE(main->CreateCMD->isEnabled());
    EXPECT_FALSE(main->OkOpenCMD->isEnabled());
    main->NewDirTXT_LostFocus();
    EXPECT_TRUE(main->OkOpenCMD->isEnabled());
    main->NewDirTXT_GotFocus();
    main->Dir1_GotFocus();
    EXPECT_TRUE(main->OkOpenCMD->isEnabled());
}

TEST_F(OpenDatabaseTest, PanelsStandCentredAndTheListKeepsToTheLeftEdgeOfANarrowWindow)
{
    struct Case {
        double width; // twips
        double openPanelLeft;
        double listLeft;
    };
    const Case cases[] = {
        {12000, (12000 - 7800) / 2 - 200, (12000 - 8925) / 2.0},
        {10005, (10005 - 7800) / 2 - 200, (10005 - 8925) / 2.0},
        {9990, (9990 - 7800) / 2 - 200, 30},
        {7500, (7500 - 7800) / 2 - 200, 30},
    };
    SetTwipsTop(main->mainpanel, 1500);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        SetTwipsWidth(main.get(), c.width);
        main->openfile_Click();
        EXPECT_DOUBLE_EQ(TwipsLeft(main->OpenPanelX), c.openPanelLeft);
        readList();
        EXPECT_DOUBLE_EQ(TwipsLeft(main->Panel3D1), c.listLeft);
        EXPECT_DOUBLE_EQ(TwipsTop(main->Panel3D1), 1500);
        EXPECT_FALSE(main->OpenPanelX->isVisibleTo(main.get()));
    }
}

// ---- The database opened at start ----------------------------------------------------------

TEST_F(OpenDatabaseTest, FirstStartShowsThePanelOnTheDefaultFolderAndCancelOpensIt)
{
    MSG[1055] = "Pick a folder for the Kinwell 6 data files";
    CloseFiles();
    FirstStartMark = FirstStartCode;
    main->OpenStartDatabase();

    EXPECT_FALSE(FilesOpen);
    EXPECT_TRUE(fs::is_directory(defaultFolder()));
    EXPECT_EQ(DataPath, defaultFolder());
    EXPECT_EQ(main->FallbackPath, defaultFolder());
    EXPECT_EQ(main->Dir1Path(), defaultFolder());
    EXPECT_TRUE(main->OpenPanelX->isVisibleTo(main.get()));
    EXPECT_EQ(fromQt(main->Label11->text()), MSG[1055]);
    EXPECT_TRUE(ui->messages.empty());

    // The default folder holds no database yet: the record layer offers one.
    ui->answerMsgBox(vbYes);
    main->Command2_Click();
    EXPECT_TRUE(opened(defaultFolder()));
    EXPECT_EQ(FirstStartMark, 0);
    EXPECT_EQ(ui->messages.size(), 1u);
}

TEST_F(OpenDatabaseTest, StartOpensTheStoredFolderUnlessTheFrameIsUnloading)
{
    struct Case {
        const char* name;
        int32_t signal;
        bool opens;
    };
    const Case cases[] = {{"a normal start", 0, true}, {"the frame unloading", 8888, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CloseFiles();
        DataPath = FolderText(other());
        SignalCode = c.signal;
        main->OpenStartDatabase();
        EXPECT_EQ(opened(FolderText(other())), c.opens);
        if (c.opens) {
            EXPECT_EQ(main->FallbackPath, ProgramPath);
        }
    }
    SignalCode = 0;
    EXPECT_TRUE(ui->messages.empty());
}

// ---- The list of databases -----------------------------------------------------------------

TEST_F(OpenDatabaseTest, TheListShowsTheLinesOfKwpathTxtOrExplainsThatThereAreNone)
{
    MainCaptions[310] = "explanation one";
    MainCaptions[311] = "explanation two";
    MainCaptions[312] = "explanation three";
    struct Case {
        const char* name;
        std::optional<std::string> file;
        std::vector<std::string> entries;
    };
    const Case cases[] = {
        {"no file", std::nullopt, {}},
        {"a file of three bytes counts as missing", "C:\n", {}},
        {"duplicates and an empty line are kept in file order", "/b/\r\n\r\n/a/\r\n/b/\r\n", {"/b/", "", "/a/", "/b/"}},
        {"blanks stay until an entry is opened", "  /c/  \r\n", {"  /c/  "}},
    };
    const fs::path file = fs::path(ProgramPath) / "KWPATH.TXT";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(file);
        if (c.file)
            WriteFile(file, *c.file);
        readList();

        EXPECT_EQ(listed(), c.entries);
        EXPECT_EQ(fromQt(main->Combo1->currentText()), current());
        EXPECT_TRUE(main->Panel3D1->isVisibleTo(main.get()));
        EXPECT_EQ(main->HelpContextID, 4160);
        const bool explained = c.entries.empty();
        EXPECT_EQ(main->NoKWPATHfile->isVisibleTo(main.get()), explained);
        if (explained) {
            std::vector<std::string> lines;
            for (const PictureBox::Line& line : main->NoKWPATHfile->lines())
                lines.push_back(line.text);
            EXPECT_EQ(lines, (std::vector<std::string>{"explanation one", "explanation two", "explanation three"}));
        }
    }
}

TEST_F(OpenDatabaseTest, ListOkOpensTheTrimmedEntryAndRemembersTheFolderLeftAsFallback)
{
    readList();
    main->Combo1->setEditText(toQt("   " + other().string() + "  "));
    main->Command3_Click();

    EXPECT_TRUE(opened(FolderText(other())));
    EXPECT_EQ(main->FallbackPath, current());
    EXPECT_FALSE(main->Panel3D1->isVisibleTo(main.get()));
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(OpenDatabaseTest, ListCancelKeepsTheOpenDatabase)
{
    readList();
    main->Combo1->setEditText(toQt(other().string()));
    main->Command4_Click();

    EXPECT_TRUE(opened(current()));
    EXPECT_FALSE(main->Panel3D1->isVisibleTo(main.get()));
}

TEST_F(OpenDatabaseTest, EditCreatesAnEmptyListFileOpensItAndShowsTheListAgain)
{
    const fs::path file = fs::path(ProgramPath) / "KWPATH.TXT";
    ASSERT_FALSE(fs::exists(file));
    main->EditList_Click();

    ASSERT_TRUE(fs::exists(file));
    EXPECT_EQ(fs::file_size(file), 0u);
    EXPECT_EQ(ui->openedDocuments, std::vector<fs::path>{file});
    EXPECT_EQ(ReturnText, "KWPATH.TXT");
    EXPECT_TRUE(main->Panel3D1->isVisibleTo(main.get()));

    // An existing list is left as it is.
    WriteFile(file, "/x/\r\n");
    main->EditList_Click();
    EXPECT_EQ(fs::file_size(file), 5u);
    EXPECT_EQ(listed(), std::vector<std::string>{"/x/"});
}

// ---- Windows that edit the open database ---------------------------------------------------

TEST_F(OpenDatabaseTest, EditingWindowsCloseBeforeAnotherDatabaseOpensAndOneThatRefusesStopsTheSwitch)
{
    struct Entry {
        const char* name;
        std::vector<int> answers;
        std::string opens;
        std::function<void()> run;
    };
    const std::string created = FolderText(folder.root() / "created");
    const Entry entries[] = {
        {"OK of the Open database panel", {}, FolderText(other()),
         [&] {
             main->openfile_Click();
             main->setDir1Path(other().string());
             main->OkOpenCMD_Click();
         }},
        {"OK of the list of databases", {}, FolderText(other()),
         [&] {
             readList();
             main->Combo1->setEditText(toQt(other().string()));
             main->Command3_Click();
         }},
        {"Create on an existing folder", {}, FolderText(other()),
         [&] {
             main->openfile_Click();
             main->NewDirTXT->setText(toQt(other().string()));
             main->CreateCMD_Click();
         }},
        {"Create of a new folder", {vbYes}, created,
         [&] {
             main->openfile_Click();
             main->NewDirTXT->setText(toQt(created));
             main->CreateCMD_Click();
         }},
    };
    for (const Entry& entry : entries) {
        for (const bool refuses : {true, false}) {
            SCOPED_TRACE(std::string(entry.name) + (refuses ? ", a window refuses" : ", windows close"));
            fs::remove_all(created);
            CloseSeen seen;
            auto* preview = new EditingWindow(false, nullptr);
            auto* editing = new EditingWindow(refuses, &seen);
            windows().add("PREVIEW", preview);
            windows().add("SourceEdit", editing);
            QPointer<EditingWindow> guard(editing);
            for (int answer : entry.answers)
                ui->answerMsgBox(answer);
            entry.run();

            EXPECT_TRUE(seen.databaseOpen);
            EXPECT_EQ(seen.folder, current());
            if (refuses) {
                EXPECT_TRUE(opened(current())) << DataPath;
                EXPECT_TRUE(windows().isLoaded("SourceEdit"));
                EXPECT_FALSE(fs::exists(created));
                delete editing;
            } else {
                EXPECT_TRUE(opened(entry.opens)) << DataPath;
                EXPECT_TRUE(guard.isNull());
                CloseFiles();
                OpenDatabaseIn(folder.data());
            }
            // The frame's close order meets the window open before it first.
            EXPECT_FALSE(windows().isLoaded("PREVIEW"));
        }
    }
}

} // namespace
} // namespace kw
