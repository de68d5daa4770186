#include "app/command_line.h"
#include "app/frame_window.h"
#include "app/help_file.h"
#include "app/main_window.h"
#include "app/single_instance.h"
#include "app/start_geometry.h"
#include "platform/window_openers.h"
#include "common/custom_wording.h"
#include "common/event_names.h"
#include "common/globals.h"
#include "common/language_change.h"
#include "common/language_file.h"
#include "common/language_tables.h"
#include "common/messages.h"
#include "common/options.h"
#include "platform/codepage.h"
#include "platform/control_kit.h"
#include "platform/file_lookup.h"
#include "platform/geometry.h"
#include "platform/picture_box.h"
#include "platform/printer_device.h"
#include "platform/runtime.h"
#include "platform/window_registry.h"
#include "record/next_numbers.h"
#include "record/open_close.h"
#include "support/qt_app.h"
#include "support/scripted_ui.h"
#include "support/temp_database.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLockFile>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace kw {
namespace {

namespace fs = std::filesystem;

const fs::path ShippedEnglish = fs::path(KW6_RESOURCES) / "English.kww";

constexpr const char* EnglishSecondCopyNotice =
    "ZO6 Duzarud is already running.\rHold ALT and press TAB a few times to get back into the running program.";
constexpr const char* DanishSecondCopyNotice = "KW6 er startet.\rTryk ALT ned og med TAB blader frem til Kinwell";

// ---- Sizes at start ------------------------------------------------------------------------

TEST(StartGeometry, TheFrameFollowsTheWindowSizeOptionWhenTheScreenAllows)
{
    struct Case {
        int16_t mode;
        double screenWidth;
        double screenHeight;
        double customWidth;
        double customHeight;
        StartFrame expected;
    };
    using enum FrameState;
    const Case cases[] = {
        {1, 19200, 10800, 0, 0, {Maximized, 19200, 10800}},
        {2, 9000, 6000, 0, 0, {Normal, 9600, 7200}},
        {3, 11900, 9000, 0, 0, {Unchanged, 11900, 9000}},
        {3, 11915, 9000, 0, 0, {Normal, 12000, 9000}},
        {4, 15360, 11520, 0, 0, {Normal, 15360, 11100}},
        {4, 15360, 10800, 0, 0, {Normal, 15360, 10512}},
        {4, 15000, 11520, 0, 0, {Unchanged, 15000, 11520}},
        {5, 19200, 10800, 2000, 8000, {Unchanged, 19200, 10800}},
        {5, 19200, 10800, 12000, 99000, {Unchanged, 19200, 10800}},
        {5, 19200, 10800, 12000, 1000, {Unchanged, 19200, 10800}},
        {5, 11500, 9000, 12000, 8000, {Unchanged, 11500, 9000}},
        {5, 11600, 9000, 12000, 8000, {Normal, 12000, 8000}},
        {0, 19200, 10800, 0, 0, {Unchanged, 19200, 10800}},
        {6, 19200, 10800, 0, 0, {Unchanged, 19200, 10800}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StartFrameFor(c.mode, c.screenWidth, c.screenHeight, c.customWidth, c.customHeight), c.expected)
            << "mode " << c.mode << " screen " << c.screenWidth << " x " << c.screenHeight;
}

TEST(StartGeometry, ANarrowScreenHidesTheWindowSizesItCannotShow)
{
    struct Case {
        double screenWidth;
        std::vector<std::string> hidden;
    };
    const Case cases[] = {
        {9600, {"set640", "set800", "set1024", "set1440"}},
        {12000, {"set1024", "set1440"}},
        {15360, {"set1440"}},
        {21600, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> hidden;
        for (const char* item : {"set640", "set800", "set1024", "set1280", "set1440"})
            if (IsPresetItemHiddenAtStart(item, c.screenWidth))
                hidden.push_back(item);
        EXPECT_EQ(hidden, c.hidden) << c.screenWidth;
    }
}

TEST(StartGeometry, HalfOfRoundsToEvenThenDropsTheRemainder)
{
    struct Case {
        double difference;
        int half;
    };
    const Case cases[] = {{4200, 2100}, {4201, 2100}, {4202.5, 2101}, {4203.5, 2102}, {4200.5, 2100},
                          {-801, -400}, {-800.5, -400}, {-3, -1},     {0.5, 0},       {1.5, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(HalfOf(c.difference), c.half) << c.difference;
}

struct QtAppFirst {
    QtAppFirst() { test::EnsureApp(); }
};

class StartPanels : public ::testing::Test {
protected:
    QtAppFirst app;
    KWMain main;
};

TEST_F(StartPanels, SplashMessageAndFirstUsePanelsStandCentredWiderPanelsGoNegative)
{
    struct Case {
        double width;
        double about;
        double message;
        double firstUse;
    };
    // The splash panel is 7,800 twips wide, the first-use panel 8,895.
    const Case cases[] = {{12001, 1900, 1800, 1253}, {7000, -600, -700, -1247}};
    for (const Case& c : cases) {
        SetTwips(&main, 0, 0, c.width, 9000);
        main.placeStartPanels();
        EXPECT_EQ(TwipsLeft(main.AboutPanel), c.about) << c.width;
        EXPECT_EQ(TwipsTop(main.AboutPanel), 1360);
        EXPECT_EQ(TwipsLeft(main.MainMessage), c.message) << c.width;
        EXPECT_EQ(TwipsTop(main.MainMessage), 1400);
        EXPECT_EQ(TwipsLeft(main.firsttimeuser), c.firstUse) << c.width;
        EXPECT_EQ(TwipsWidth(main.PanelBottom), c.width);
        EXPECT_EQ(TwipsTop(main.PanelBottom), 9000 - 1085);
        EXPECT_EQ(TwipsTop(main.Command6), 9000 - 1085 - 480);
        EXPECT_EQ(TwipsTop(main.Command10), 9000 - 1085 - 460);
        EXPECT_EQ(TwipsWidth(main.Label9), TwipsWidth(main.Picture1));
    }
}

TEST_F(StartPanels, TheOpenDatabasePanelStandsOnTheStatisticsPanel)
{
    SetTwips(&main, 0, 0, 12001, 9000);
    main.placeStatisticsPanels();
    EXPECT_EQ(TwipsLeft(main.mainpanel), 1350);
    EXPECT_EQ(TwipsTop(main.mainpanel), 1360);
    EXPECT_EQ(TwipsLeft(main.OpenPanelX), 1350);
    EXPECT_EQ(TwipsTop(main.OpenPanelX), 1360);
}

// ---- Command line ----------------------------------------------------------------------------

TEST(CommandLinePersonTest, OnlyANumberOfAPersonInUseOpensTheEditScreen)
{
    struct Case {
        const char* commandLine;
        std::optional<int32_t> person;
    };
    // The highest person number is 50.
    const Case cases[] = {
        {"#12", 12},         {"# 12", 12},       {"#1 2", 12},     {"#50", 50},    {"#51", std::nullopt},
        {"#0", std::nullopt}, {"#abc", std::nullopt}, {"#-3", std::nullopt}, {"#12.5", 12},   {"#13.5", 14},
        {"x#7", 7},          {"", std::nullopt},  {"12", std::nullopt}, {"#12345678901", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CommandLinePerson(c.commandLine, 51), c.person) << c.commandLine;
    EXPECT_EQ(CommandLinePersonText("#1234567890123"), "123456789");
    EXPECT_EQ(CommandLinePersonText("no number"), "");
}

// ---- Help and timers -------------------------------------------------------------------------

TEST(Help, OpensTheHtmlHelpOfTheProgramFolderOrSaysThatNoneIsInstalled)
{
    QtAppFirst app;
    test::TempDataFolder folder;
    struct Case {
        std::string helpFile;
        std::vector<std::string> present;
        std::optional<std::string> opened;
    };
    const Case cases[] = {
        {"KW6W.CHM", {"kw6w.htm"}, "kw6w.htm"},
        {"DEUTSCH.CHM", {"DEUTSCH.html", "KW6W.htm"}, "DEUTSCH.html"},
        {"KW6W.CHM", {"KW6W.CHM"}, std::nullopt},
        {"kw6w.chm", {}, std::nullopt},
    };
    for (const Case& c : cases) {
        for (const auto& entry : fs::directory_iterator(folder.program()))
            fs::remove(entry.path());
        for (const std::string& name : c.present)
            std::ofstream(folder.program() / name) << "<html></html>";
        HelpFile = c.helpFile;
        test::ScopedScriptedUi ui;
        KWMain main;
        main.menuItem("tablecontents")->trigger();
        if (c.opened) {
            ASSERT_EQ(ui->openedDocuments.size(), 1u) << c.helpFile;
            EXPECT_EQ(ui->openedDocuments[0].filename(), *c.opened);
            EXPECT_TRUE(ui->messages.empty());
        } else {
            EXPECT_TRUE(ui->openedDocuments.empty()) << c.helpFile;
            ASSERT_EQ(ui->messages.size(), 1u);
            EXPECT_EQ(ui->messages[0].text.rfind("No help file is installed.", 0), 0u);
        }
    }
    HelpFile.clear();
}

TEST(Help, F1ReachesTheHelpFromEveryWindow)
{
    QtAppFirst app;
    KWMain main;
    QAction* contents = main.menuItem("tablecontents");
    EXPECT_TRUE(contents->isEnabled());
    EXPECT_EQ(contents->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(contents->shortcutContext(), Qt::ApplicationShortcut);
}

TEST(Help, AClickOnTheProgramLineOfTheAboutPanelTellsWhereTheProgramFileLies)
{
    QtAppFirst app;
    test::ScopedScriptedUi ui;
    KWMain main;
    main.ExeFolder = "/opt/kw6/";
    const QPointingDevice mouse(QStringLiteral("test mouse"), 1, QInputDevice::DeviceType::Mouse,
                                QPointingDevice::PointerType::Generic, QInputDevice::Capability::Position, 1, 3);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier, &mouse);
    QCoreApplication::sendEvent(main.info, &release);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "/opt/kw6/" + fs::path(QCoreApplication::applicationFilePath().toStdString())
                                                      .filename()
                                                      .string());
}

TEST(Timers, Timer3UnloadsTheRelationshipWindowItWasStartedFor)
{
    QtAppFirst app;
    KWMain main;
    auto* relationship = new QWidget;
    windows().add("RELATEW", relationship);
    RelateClosePermit = 0;
    main.Timer3->start();
    main.Timer3_Timer();
    EXPECT_FALSE(windows().isLoaded("RELATEW"));
    EXPECT_EQ(RelateClosePermit, 5555);
    EXPECT_FALSE(main.Timer3->isActive());
    EXPECT_EQ(main.Timer3->interval(), 2000);
    RelateClosePermit = 0;
}

// ---- The whole start-up ----------------------------------------------------------------------

// A program folder, a data folder holding a database of three persons and a
// home folder of their own; the lock file of the running copy lies there too.
class StartUp : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedFolder_ = fs::current_path();
        savedHome_ = std::getenv("HOME") ? std::getenv("HOME") : "";
        setenv("HOME", db.root().c_str(), 1);
        for (int32_t person = 1; person <= 3; ++person)
            db.insertPerson(person, "Person" + std::to_string(person) + " [Smith]");
        CloseFiles();
        // The opening above noted its folder in a new options file; the program starts without one.
        fs::remove(db.program() / "KWOPTION.P6");
        InstanceLockFile = db.root() / "running.lock";
        CommandLine.clear();
        FirstStartMark = 0;
        OptionsJustCreated = 0;
        LanguageOffered = 0;
        editCommands = 0;
        editScreen.emplace("EditForm", [this](const ShowRequest&) {
            ++editCommands;
            editPerson = CurrentPerson;
        });
    }

    void TearDown() override
    {
        frame.reset();
        CloseNumbered(LanguageFileNumber);
        editScreen.reset();
        InstanceLockFile.clear();
        CommandLine.clear();
        Printer().SetPdfOutput("");
        SignalCode = 0;
        FirstStartMark = 0;
        OptionsJustCreated = 0;
        fs::current_path(savedFolder_);
        setenv("HOME", savedHome_.c_str(), 1);
    }

    void installEnglish() const { fs::copy_file(ShippedEnglish, db.program() / "English.kww"); }

    // An options file that names the language file and the database folder,
    // with the changes `adjust` makes.
    void writeOptions(const std::string& languageFile, const std::function<void()>& adjust = {})
    {
        const std::string dataFolder = DataPath;
        ReadOptions();
        StoredDataPath = dataFolder;
        LanguageFile = languageFile;
        ShortcutButtonsOption = 1;
        if (adjust)
            adjust();
        SaveOptions();
        FirstStartMark = 0;
        OptionsJustCreated = 0;
    }

    KWMain& start()
    {
        frame = std::make_unique<MDIForm1>();
        // Shown without a window on the screen: no pointer device is made for it, which would
        // outlive the test application.
        frame->setAttribute(Qt::WA_DontShowOnScreen);
        KWMain* main = AddMainWindow(*frame);
        main->Timer2->setInterval(0);
        main->Form_Load();
        return *main;
    }

    std::vector<std::string> messageTexts()
    {
        std::vector<std::string> texts;
        for (const auto& message : ui->messages)
            texts.push_back(message.text);
        return texts;
    }

    bool anyMessageStartsWith(const std::string& start)
    {
        for (const auto& text : messageTexts())
            if (text.rfind(start, 0) == 0)
                return true;
        return false;
    }

    QtAppFirst app;
    test::ScopedScriptedUi ui;
    test::TempDatabase db;
    std::unique_ptr<MDIForm1> frame;
    int editCommands = 0;
    int32_t editPerson = 0; // the person the edit screen was last shown on
    std::optional<ScopedWindowOpener> editScreen;

private:
    fs::path savedFolder_;
    std::string savedHome_;
};

TEST_F(StartUp, WithoutALanguageFileTheProgramSaysWhichFileItNeedsAndEnds)
{
    KWMain& main = start();
    const std::string program = ProgramPath;
    EXPECT_EQ(messageTexts(),
              (std::vector<std::string>{"error finding ENGLISH.KWW53", "error finding " + program + "ENGLISH.KWW53",
                                        "Can not find required file called: English.kww   It is installed by DIZURUV6"}));
    EXPECT_EQ(ui->beeps, 1);
    EXPECT_TRUE(main.programEnded());
    EXPECT_TRUE(LanguageFile.empty());
    EXPECT_EQ(LanguageLoaded, 0);
    EXPECT_FALSE(frame->isVisible());
    EXPECT_FALSE(FilesOpen);
}

TEST_F(StartUp, ALanguageFileCutShortIsReportedAndTheStartGoesOn)
{
    const auto lines = ReadFileLines(ShippedEnglish, 1, 100);
    ASSERT_TRUE(lines);
    SequentialFile shortFile(db.program() / "ENGLISH.KWW", FileMode::Output);
    for (const std::string& line : *lines)
        shortFile.printLine(line);
    shortFile.close();
    writeOptions("ENGLISH.KWW");
    Printer().SetPdfOutput((db.root() / "printer.pdf").string());
    KWMain& main = start();
    EXPECT_EQ(messageTexts(), std::vector<std::string>{"error loading language file.  Error=62"});
    EXPECT_FALSE(main.programEnded());
    EXPECT_EQ(LanguageLoaded, 1);
    EXPECT_TRUE(FilesOpen);
}

TEST_F(StartUp, WithoutAnOptionsFileItStartsAsOnFirstUse)
{
    installEnglish();
    KWMain& main = start();
    EXPECT_FALSE(main.programEnded());
    EXPECT_EQ(FirstStartMark, FirstStartCode);
    EXPECT_TRUE(fs::exists(db.program() / "KWOPTION.P6"));
    EXPECT_EQ(LanguageFile, "ENGLISH.KWW");
    EXPECT_EQ(HelpFile, "KW6W.CHM");
    EXPECT_EQ(ReportTextFile, "ENGLISH.R6");
    EXPECT_EQ(WordingFile, "ENGLISH-CustomWording.DTA");
    EXPECT_EQ(LanguageLoaded, 1);
    EXPECT_FALSE(FilesOpen);
    EXPECT_TRUE(main.OpenPanelX->isVisibleTo(&main));
    EXPECT_TRUE(frame->isVisible());
    for (const char* menu : {"file", "Descend", "ancestor", "Lists", "otherrep", "help"})
        EXPECT_TRUE(main.menuItem(menu)->isEnabled()) << menu;
    if (PrinterDevice::Printers().empty()) {
        EXPECT_TRUE(anyMessageStartsWith("Kinwell can not find your default printer.\rYou will not be able to Preview"));
    }
}

TEST_F(StartUp, ASecondCopyTellsTheUserInTheLanguageOfTheOptionsAndEnds)
{
    installEnglish();
    struct Case {
        const char* languageFile;
        const char* notice;
    };
    const Case cases[] = {{"DANSK.KWW", DanishSecondCopyNotice}, {"Dansk.kww", EnglishSecondCopyNotice}};
    const auto firstCopy = LockSingleInstance(InstanceLockFile);
    ASSERT_NE(firstCopy, nullptr);
    for (const Case& c : cases) {
        writeOptions(c.languageFile);
        ui->messages.clear();
        KWMain& main = start();
        EXPECT_EQ(messageTexts(), std::vector<std::string>{c.notice}) << c.languageFile;
        EXPECT_TRUE(main.programEnded());
        EXPECT_EQ(OpenedFile(LanguageFileNumber), nullptr) << "the language file is left alone";
        EXPECT_FALSE(FilesOpen);
        EXPECT_FALSE(frame->isVisible());
    }
}

TEST_F(StartUp, OpensTheDatabaseOfTheOptionsAndShowsTheProgramReady)
{
    installEnglish();
    writeOptions("ENGLISH.KWW");
    Printer().SetPdfOutput((db.root() / "printer.pdf").string());
    KWMain& main = start();
    EXPECT_FALSE(main.programEnded());
    EXPECT_TRUE(FilesOpen);
    EXPECT_EQ(NCODEMAX, 4);
    EXPECT_EQ(WorkPath, DataPath);
    EXPECT_FALSE(main.firsttimeuser->isVisibleTo(&main));
    EXPECT_TRUE(main.MainMessage->isVisibleTo(&main));
    EXPECT_EQ(ScreenPictureShown, 0);
    EXPECT_EQ(SignalCode, 0);
    EXPECT_FALSE(main.Timer2->isActive());
    EXPECT_EQ(frame->windowTitle().toStdString(), ShortWords[145] + " 6.6");
    for (const char* menu : {"file", "Descend", "ancestor", "Lists", "otherrep", "help"})
        EXPECT_TRUE(main.menuItem(menu)->isEnabled()) << menu;
    EXPECT_TRUE(main.menuItem("Editmnu")->isEnabled()) << "enabled at the end of the start-up when the edit screen can be shown";
    EXPECT_TRUE(main.menuItem("surnameMNU")->isVisible());
    EXPECT_EQ(main.Command3D[1]->isEnabled(), main.menuItem("boxchart")->isEnabled()) << "as its menu item";
    EXPECT_FALSE(anyMessageStartsWith("Kinwell can not find your default printer."));
    EXPECT_EQ(PFontSize, 12);
    EXPECT_EQ(PFontName, Printer().FontName());
    EXPECT_EQ(editCommands, 0);
}

TEST_F(StartUp, TheFrameTakesTheWindowSizeOfTheOptionsAndTheScreenHidesTheSizesTooLargeForIt)
{
    installEnglish();
    const auto [screenWidth, screenHeight] = ScreenTwips();
    ASSERT_GT(screenWidth, 11900) << "the cases need a screen wider than 11,900 twips";
    ASSERT_LT(screenWidth, 15000) << "the cases need a screen narrower than 15,000 twips";
    struct Case {
        int16_t mode;
        bool maximized;
        double width;
        double height;
    };
    const Case cases[] = {
        {1, true, screenWidth, screenHeight},
        {2, false, 9600, 7200},
        {3, false, 12000, 9000},
        {4, false, screenWidth, screenHeight},
    };
    for (const Case& c : cases) {
        writeOptions("ENGLISH.KWW", [&c] { StartSize = c.mode; });
        KWMain& main = start();
        EXPECT_EQ(frame->isMaximized(), c.maximized) << c.mode;
        if (!c.maximized) {
            EXPECT_EQ(TwipsWidth(frame.get()), c.width) << c.mode;
            EXPECT_EQ(TwipsHeight(frame.get()), c.height) << c.mode;
        }
        EXPECT_TRUE(main.menuItem("set640")->isVisible());
        EXPECT_EQ(main.menuItem("set800")->isVisible(), screenWidth >= 12000);
        EXPECT_FALSE(main.menuItem("set1024")->isVisible());
        EXPECT_FALSE(main.menuItem("set1440")->isVisible());
        frame.reset();
        CloseFiles();
    }
}

TEST_F(StartUp, AnEmptyDatabaseShowsTheFirstTimeUserPanelInPlaceOfTheShortcutButtons)
{
    installEnglish();
    const fs::path empty = db.root() / "empty";
    fs::create_directory(empty);
    writeOptions("ENGLISH.KWW", [&empty] { StoredDataPath = empty.string() + "/"; });
    Printer().SetPdfOutput((db.root() / "printer.pdf").string());
    ui->answerMsgBox(vbYes); // create a database in the folder of the options
    KWMain& main = start();
    EXPECT_TRUE(FilesOpen);
    EXPECT_EQ(NCODEMAX, 1);
    EXPECT_TRUE(main.firsttimeuser->isVisibleTo(&main));
    ASSERT_FALSE(main.firsttimeuser->lines().empty());
    EXPECT_EQ(main.firsttimeuser->lines()[0].text, "  " + MSG[704]);
    EXPECT_FALSE(main.Command3D[0]->isVisibleTo(&main));
}

TEST_F(StartUp, TheCommandLineOpensAPersonOrNamesTheDatabaseThatOpens)
{
    installEnglish();
    struct Case {
        std::string commandLine;
        int16_t editAtStart;
        int editCommands;
        int32_t person;
        bool folderMessage;
    };
    const std::string personFile = DataPath + "KWPERSON.DT6";
    const Case cases[] = {
        {"#2", 0, 1, 2, false},
        {"# 3", 1, 2, 3, false},
        {"#4", 0, 0, 0, false},
        {"#0", 1, 1, 0, false},
        {"#abc", 0, 0, 0, false},
        {UCase(personFile), 0, 0, 0, false},
        {"/elsewhere/KWPERSON.DT6", 0, 0, 0, true},
        {"\"" + personFile + "\"", 0, 0, 0, true},
    };
    for (const Case& c : cases) {
        writeOptions("ENGLISH.KWW", [&c] { StartInEditScreen = c.editAtStart; });
        StartPersonNumber = 0;
        StartPersonOption = 0;
        editCommands = 0;
        ui->messages.clear();
        CommandLine = c.commandLine;
        start();
        EXPECT_EQ(editCommands, c.editCommands) << c.commandLine;
        if (c.person != 0) {
            EXPECT_EQ(StartPersonOption, 4) << c.commandLine;
            EXPECT_EQ(StartPersonNumber, c.person) << c.commandLine;
            EXPECT_EQ(editPerson, c.person) << c.commandLine;
        }
        EXPECT_EQ(anyMessageStartsWith("You have clicked on the file:\r" + c.commandLine + "\r"), c.folderMessage)
            << c.commandLine;
        frame.reset();
        CloseFiles();
    }
}

TEST_F(StartUp, TheDropDownFileLimitsTheEventsOfferedWhenItsFirstLineSaysSo)
{
    installEnglish();
    struct Case {
        std::string firstLine;
        bool birthOnly;
    };
    const Case cases[] = {{"These events will show on the Edit screen", true}, {"Some other list", false}};
    for (const Case& c : cases) {
        SequentialFile dropDown(db.program() / "DropDown.KW", FileMode::Output);
        dropDown.printLine(c.firstLine);
        dropDown.printLine("1");
        dropDown.close();
        writeOptions("ENGLISH.KWW");
        KWMain& main = start();
        EXPECT_EQ(DropDownLimited, 1) << c.firstLine;
        EXPECT_EQ(EventShown[1], 1);
        EXPECT_EQ(EventShown[2], c.birthOnly ? 0 : 1) << c.firstLine;
        EXPECT_EQ(EventShown[345], 1) << "custom events stay offered";
        EXPECT_TRUE(main.menuItem("LimitEventsmnu")->isVisible());
        frame.reset();
        CloseFiles();
    }
    ShowAllEvents();
    DropDownLimited = 0;
}

TEST_F(StartUp, AWelcomePictureOfTheProgramFolderTakesThePlaceOfTheMessagePanel)
{
    installEnglish();
    QPixmap picture(40, 30);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(QString::fromStdString((db.program() / "KWscreen.jpg.jpg").string()), "JPG"));
    writeOptions("ENGLISH.KWW");
    KWMain& main = start();
    EXPECT_EQ(ScreenPictureShown, 1);
    EXPECT_TRUE(main.PictureBig->isVisibleTo(&main));
    EXPECT_FALSE(main.MainMessage->isVisibleTo(&main));
    ScreenPictureShown = 0;
}

// True when nothing else of the main window covers the middle of the panel.
bool StandsInFront(const KWMain& main, const QWidget* panel)
{
    const QWidget* shown = main.childAt(panel->mapTo(&main, panel->rect().center()));
    return shown && (shown == panel || panel->isAncestorOf(shown));
}

// A first start, also one that ended before a data folder was chosen, makes
// the default data folder and asks for the folder in the Open database panel;
// Cancel then opens the default folder.
TEST_F(StartUp, AFirstStartMakesTheDefaultFolderAndAsksForTheDataFolder)
{
    installEnglish();
    struct Case {
        const char* name;
        bool optionsWithoutFolder;
    };
    const Case cases[] = {{"no options file", false}, {"options that name no data folder", true}};
    const fs::path defaultFolder = db.root() / "Kinwell 6" / "Data";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(db.root() / "Kinwell 6");
        fs::remove(db.program() / "KWOPTION.P6");
        if (c.optionsWithoutFolder)
            writeOptions("ENGLISH.KWW", [] { StoredDataPath.clear(); });
        Printer().SetPdfOutput((db.root() / "printer.pdf").string());
        ui->messages.clear();
        KWMain& main = start();

        EXPECT_EQ(messageTexts(), std::vector<std::string>{});
        EXPECT_EQ(FirstStartMark, FirstStartCode);
        EXPECT_TRUE(fs::is_directory(defaultFolder));
        EXPECT_FALSE(FilesOpen);
        ASSERT_TRUE(main.OpenPanelX->isVisible());
        EXPECT_TRUE(StandsInFront(main, main.OpenPanelX));
        EXPECT_EQ(fromQt(main.Label11->text()), "Pick a folder for the Kinwell 6 data files");
        // Only the panel's own texts show: no caption of another window's link over them.
        for (const QLabel* label : main.OpenPanelX->findChildren<QLabel*>())
            if (label->isVisibleTo(main.OpenPanelX))
                EXPECT_NE(fromQt(label->text()), MSG[6236]) << label->objectName().toStdString();

        ui->answerMsgBox(vbYes); // an empty database in the default folder
        main.Command2_Click();
        EXPECT_TRUE(FilesOpen);
        EXPECT_EQ(DataPath, FolderText(defaultFolder));
        frame.reset();
        CloseFiles();
    }
}

TEST_F(StartUp, ADefaultFolderThatCannotBeMadeIsReportedOnceWithTheReason)
{
    installEnglish();
    // A home that is a plain file: nothing can be made below it, whoever runs the test.
    const fs::path home = db.root() / "home-file";
    std::ofstream(home) << "x";
    setenv("HOME", home.c_str(), 1);
    Printer().SetPdfOutput((db.root() / "printer.pdf").string());
    KWMain& main = start();

    const std::string folder = FolderText(home / "Kinwell 6" / "Data");
    ASSERT_EQ(messageTexts().size(), 1u);
    EXPECT_EQ(messageTexts()[0].rfind("The folder " + folder + " can not hold the data files: ", 0), 0u)
        << messageTexts()[0];
    EXPECT_NE(messageTexts()[0].find(std::error_code(ENOTDIR, std::generic_category()).message()), std::string::npos);
    EXPECT_TRUE(main.OpenPanelX->isVisible());

    main.Command2_Click();
    EXPECT_EQ(messageTexts().size(), 1u) << "nothing more is tried in that folder";
    EXPECT_FALSE(FilesOpen);
    EXPECT_EQ(FirstStartMark, 0);
}

TEST_F(StartUp, WithoutAPrinterTheNoticeSaysThatReportsStillGoToAPdfFile)
{
    if (!PrinterDevice::Printers().empty())
        GTEST_SKIP() << "a printer is installed";
    installEnglish();
    writeOptions("ENGLISH.KWW");
    Printer().SetPdfOutput("");
    KWMain& main = start();
    std::vector<std::string> notices;
    for (const std::string& text : messageTexts())
        if (text.rfind("Kinwell can not find your default printer.\r", 0) == 0)
            notices.push_back(text);
    ASSERT_EQ(notices.size(), 1u);
    // The printer device can always write a PDF file: the notice says so.
    EXPECT_NE(notices[0].find("reports can still be printed to a PDF file"), std::string::npos) << notices[0];
    EXPECT_FALSE(main.programEnded());
    EXPECT_TRUE(FilesOpen);
}

// The main window is the active one again when a window it showed closes:
// the frame's caption comes back and the first-time-user panel goes once
// the database has people.
TEST_F(StartUp, ClosingTheImportRestoresTheCaptionAndRechecksTheFirstTimeUserPanel)
{
    installEnglish();
    const fs::path empty = db.root() / "empty";
    fs::create_directory(empty);
    writeOptions("ENGLISH.KWW", [&empty] { StoredDataPath = empty.string() + "/"; });
    Printer().SetPdfOutput((db.root() / "printer.pdf").string());
    ui->answerMsgBox(vbYes);
    KWMain& main = start();
    ASSERT_TRUE(main.firsttimeuser->isVisibleTo(&main));
    const ScopedWindowOpener import("GEDCOMIN", [this](const ShowRequest&) {
        SetCaption(frame.get(), "KW Gedcom Import     /somewhere/");
        NCODEMAX = 2158;
    });
    main.menuItem("gimport")->trigger();

    EXPECT_EQ(frame->windowTitle().toStdString(), ShortWords[145] + " 6.6");
    EXPECT_FALSE(main.firsttimeuser->isVisibleTo(&main));
    EXPECT_TRUE(main.Command3D[1]->isVisibleTo(&main));
}

} // namespace
} // namespace kw
