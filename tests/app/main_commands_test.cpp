// The main window's commands that show a window: what the window sees of the
// shared globals at the moment it is shown, how it is shown, and what the
// command leaves behind.

#include "app/main_window.h"
#include "app/window_commands.h"
#include "platform/window_openers.h"
#include "common/error_report_capture.h"
#include "common/error_trap.h"
#include "common/globals.h"
#include "common/messages.h"
#include "platform/codepage.h"
#include "platform/kw_error.h"
#include "platform/window_registry.h"
#include "record/access_state.h"
#include "record/open_close.h"
#include "support/qt_app.h"
#include "support/scripted_ui.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kw {
namespace {

struct QtAppFirst {
    QtAppFirst() { test::EnsureApp(); }
};

// The globals a window reads, as it saw them when it was shown.
struct Seen {
    std::string window;
    ShowRequest request;
    std::string reportKind;
    int16_t programLocation = 0;
    int32_t startPerson = 0;
    int32_t passedPerson = 0;
    std::string outputMode;
    int16_t listKind = 0;
    std::string listTitle;
    int16_t relateClosePermit = 0;
    int32_t signalCode = 0;
    int16_t quietNotFound = 0;
    int16_t xrerange = 0;
    std::string returnText;
    bool screenBusy = false;
    bool mainWindowBusy = false;
};

// Every code a command may set starts at a value no command sets, so a code
// left alone shows as that value.
constexpr int16_t Before = 7;
const std::string BeforeText = "before";

void PresetCodes()
{
    ReportKind = BeforeText;
    ProgramLocation = Before;
    StartPerson = Before;
    PassedPerson = Before;
    OutputMode = BeforeText;
    ListKind = Before;
    ListTitle = BeforeText;
    RelateClosePermit = Before;
    SignalCode = Before;
    QuietNotFound = Before;
    xrerange = Before;
    ReturnText = BeforeText;
}

class MainCommands : public ::testing::Test {
protected:
    MainCommands() { PresetCodes(); }
    ~MainCommands() override
    {
        PresetCodes();
        ReportKind.clear();
        OutputMode.clear();
        ListTitle.clear();
        ReturnText.clear();
        ProgramLocation = StartPerson = PassedPerson = ListKind = RelateClosePermit = SignalCode = 0;
        QuietNotFound = xrerange = 0;
    }

    // Runs the command of `item` with a recording opener for its window; what
    // the window saw, once per showing.
    std::vector<Seen> run(const std::string& item, const std::function<void()>& whileShown = {})
    {
        const WindowCommand* command = FindWindowCommand(item);
        EXPECT_NE(command, nullptr) << item;
        if (!command)
            return {};
        std::vector<Seen> seen;
        ScopedWindowOpener opener(command->window, [&](const ShowRequest& request) {
            seen.push_back(snapshot(command->window, request));
            if (whileShown)
                whileShown();
        });
        main.runCommand(*command);
        return seen;
    }

    Seen snapshot(const std::string& window, const ShowRequest& request) const
    {
        return {window,      request,    ReportKind,        ProgramLocation, StartPerson,
                PassedPerson, OutputMode, ListKind,          ListTitle,       RelateClosePermit,
                SignalCode,   QuietNotFound, xrerange,       ReturnText,      QApplication::overrideCursor() != nullptr,
                main.cursor().shape() == Qt::WaitCursor};
    }

    void setCaption(const std::string& item, const std::string& caption)
    {
        main.menuItem(item)->setText(toQt(caption));
    }

    QtAppFirst app;
    test::ScopedScriptedUi ui;
    KWMain main;
};

// ---- Report kinds and windows ----------------------------------------------------------------

struct KindCase {
    const char* item;
    const char* window;
    const char* reportKind; // nullptr: left as it was
    bool programLocationZero;
    bool modal = false;
};

// Every command that serves a report sets its kind before the window is shown,
// and the program location with it; the others leave both alone.
TEST_F(MainCommands, EachCommandShowsItsWindowWithItsReportKind)
{
    const KindCase cases[] = {
        {"boxchart", "BOXform", "B", true},
        {"family4", "BOXform", "4", true},
        {"descendant", "DescForm", "D", true},
        {"register", "RegisterFRM", "R", true},
        {"indent", "RegisterFRM", "I", true},
        {"CountOfD", "CountD", "m", true},
        {"DescMarrRecordsmnu", "RegFrench", "regfrench", true},
        {"Anchart", "AncestForm", "a", true},
        {"collapsed", "Colla", "Z", true},
        {"colboxmnu", "CollaBox", "collapsebox", true},
        {"Ahnen", "RegisterFRM", "L", true},
        {"Ahnencustom", "CustomForm", "l", true},
        {"AncBoxMNU", "AncBox", "5", true},
        {"AncFanMNU", "AncFan", "fan", true},
        {"alpharep", "CustomForm", "A", true},
        {"numerrep", "CustomForm", "N", true},
        {"refrep", "CustomForm", "r", true},
        {"birthday", "CustomForm", "b", true},
        {"missingRpt", "MISSFORM", "M", true},
        {"missingSourcesrpt", "MissSource", "Msource", true},
        {"surnameMNU", "Surname", "S", true},
        {"alpha", "Numberl", nullptr, false},
        {"alphafirst", "Numberl", nullptr, false},
        {"number", "Numberl", nullptr, false},
        {"reforder", "Numberl", nullptr, false},
        {"secondarymnu", "Numberl", "secondary", false},
        {"Location", "LocationForm", nullptr, false},
        {"locevents", "PlacEven", "P", true},
        {"sources", "SourcePrint", nullptr, false},
        {"Group", "GrpForm", "G", true},
        {"IndividualMNU", "GrpForm", "single", true},
        {"computeMNU", "RELATEW", "X", true},
        {"reasonablemnu", "ReasonFRM", "3", true},
        {"graphMNU", "GraphFRM", "g", true},
        {"PictureSum", "PicPrnt", nullptr, false},
        {"AllRelativesMNU", "AllRelate", "allrelate", true},
        {"Qualmenu", "QualFRM", nullptr, true},
        {"locationchange", "LocChange", nullptr, false},
        {"Delloc", "DeleteFRM", "7", false},
        {"sourcechange", "SourcePrint", nullptr, false},
        {"CombineSourceMNU", "DeleteFRM", "9", false},
        {"delesour", "DeleteFRM", "8", false},
        {"RepChangeMNU", "RepoFRM", nullptr, false},
        {"RepoDupMNU", "DeleteFRM", "&", false},
        {"RepoDelMNU", "DeleteFRM", "%", false},
        {"DeleteREPOX", "DeleteFRM", "deleterepolinks", false},
        {"GeneralTodoMNU", "GeneralFRM", "GENtodo", true},
        {"convertdate", "ConvertDateFRM", nullptr, false},
        {"convert", "ConvertForm", "convert", false},
        {"gimport", "GEDCOMIN", "Gg", false},
        {"gedexport", "GEDCOMOUT", "GG", false},
        {"split", "SplitFRM", "split", false},
        {"merge", "mergeFRM", nullptr, false},
        {"optionm", "OptionsFRM", nullptr, false},
        {"GlobalSRMNU", "GlobalForm", "global", false},
        {"GlobalREFMNU", "GlobRefForm", " ", false},
        {"GlobalEventmnu", "GlobEvenForm", nullptr, false},
        {"GlobalNoteMNU", "NoteUtilityFRM", "globalchangenotes", false},
        {"GlobalDesc2Name", "GlobalOtherName", " ", false},
        {"GlobalMarriageMNU", "GlobalMarriageSort", "globalmarriagesort", false},
        {"RemoveCRcmd", "NoteUtilityFRM", "removecrlf", false},
        {"RemoveCRENDcmd", "NoteUtilityFRM", "removecrlfEND", false},
        {"AddSourMNU", "AddSour", "<", false},
        {"importcommaMNU", "CommaDel", "comma", false},
        {"convertlastmnu", "LastFirstForm", nullptr, false},
        {"FlagMNU", "FlagFRM", "flag", false},
        {"LimitEventsmnu", "Approved", nullptr, false, true},
        {"infiniteloopmnu", "InfiniteLoopFRM", nullptr, false, true},
        {"PalmMNU", "SplitFRM", "palm", false},
        {"CompareMNU", "msgboxj11FRM", "Compare", false},
        {"FindDupMNU", "msgboxj11SameFRM", "CompareSame", true},
        {"Command5", "msgboxj11SameFRM", "CompareSame", true},
    };
    for (const KindCase& c : cases) {
        PresetCodes();
        const std::vector<Seen> seen = run(c.item);
        ASSERT_EQ(seen.size(), 1u) << c.item;
        EXPECT_EQ(seen[0].window, c.window) << c.item;
        EXPECT_EQ(seen[0].reportKind, c.reportKind ? c.reportKind : BeforeText) << c.item;
        EXPECT_EQ(seen[0].programLocation, c.programLocationZero ? 0 : Before) << c.item;
        EXPECT_EQ(seen[0].request.modal, c.modal) << c.item;
        EXPECT_FALSE(QApplication::overrideCursor()) << c.item << " leaves the hourglass";
        EXPECT_NE(main.cursor().shape(), Qt::WaitCursor) << c.item;
    }
}

// The codes besides the report kind: each command sets its own and no other.
TEST_F(MainCommands, CommandsSetTheirOtherCodesBeforeTheWindowShows)
{
    struct Case {
        const char* item;
        int32_t startPerson;
        int32_t passedPerson;
        const char* outputMode;
        int16_t relateClosePermit;
        int32_t signalCode;
        int16_t xrerange;
    };
    const Case cases[] = {
        {"boxchart", 0, Before, "before", Before, Before, Before},
        {"family4", 0, Before, "before", Before, Before, Before},
        {"collapsed", 0, Before, "P", Before, Before, Before},
        {"colboxmnu", 0, Before, "P", Before, Before, Before},
        {"Anchart", Before, 0, "before", Before, Before, Before},
        {"computeMNU", Before, Before, "before", 0, 0, Before},
        {"gedexport", Before, Before, "before", Before, 44, Before},
        {"GlobalEventmnu", Before, Before, "before", Before, Before, 1},
        {"descendant", Before, Before, "before", Before, Before, Before},
        {"Location", Before, Before, "before", Before, Before, Before},
    };
    for (const Case& c : cases) {
        PresetCodes();
        const std::vector<Seen> seen = run(c.item);
        ASSERT_EQ(seen.size(), 1u) << c.item;
        EXPECT_EQ(seen[0].startPerson, c.startPerson) << c.item;
        EXPECT_EQ(seen[0].passedPerson, c.passedPerson) << c.item;
        EXPECT_EQ(seen[0].outputMode, c.outputMode) << c.item;
        EXPECT_EQ(seen[0].relateClosePermit, c.relateClosePermit) << c.item;
        EXPECT_EQ(seen[0].signalCode, c.signalCode) << c.item;
        EXPECT_EQ(seen[0].xrerange, c.xrerange) << c.item;
        EXPECT_EQ(seen[0].listKind, Before) << c.item;
    }
}

TEST_F(MainCommands, TheConvert45HandlerOnlyClearsTheSignalCode)
{
    main.runCommand(*FindWindowCommand("convert45"));
    EXPECT_EQ(SignalCode, 0);
    EXPECT_EQ(ReportKind, BeforeText);
    EXPECT_FALSE(main.menuItem("convert45")->isEnabled());
}

// ---- Person lists ----------------------------------------------------------------------------

// A stand-in for the person list window that notes the list kind it held when it closed.
class ListWindow : public QWidget {
public:
    explicit ListWindow(std::vector<int16_t>& kindsAtClose) : kindsAtClose_(kindsAtClose)
    {
        windows().add("Numberl", this);
    }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        kindsAtClose_.push_back(ListKind);
        event->accept();
    }

private:
    std::vector<int16_t>& kindsAtClose_;
};

TEST_F(MainCommands, APersonListCommandClosesTheOpenListBeforeItSetsTheNewKindAndTitle)
{
    struct Case {
        const char* item;
        std::string caption;
        int16_t listKind;
        const char* reportKind;
    };
    const Case cases[] = {
        {"alpha", "Alpha&betical display", 1, nullptr},
        {"alphafirst", "Alphabetical display (first name)", 5, nullptr},
        {"number", "N&umerical display", 2, nullptr},
        {"reforder", "Reference &order display", 3, nullptr},
        {"secondarymnu", "Personnes avec &parents", 6, "secondary"},
    };
    for (const Case& c : cases) {
        PresetCodes();
        setCaption(c.item, c.caption);
        std::vector<int16_t> kindsAtClose;
        new ListWindow(kindsAtClose);
        bool listOpenAtShow = true;
        const std::vector<Seen> seen = run(c.item, [&] { listOpenAtShow = windows().isLoaded("Numberl"); });
        ASSERT_EQ(seen.size(), 1u) << c.item;
        EXPECT_EQ(kindsAtClose, std::vector<int16_t>{Before}) << c.item << ": the open list closed with its own kind";
        EXPECT_FALSE(listOpenAtShow) << c.item;
        EXPECT_EQ(seen[0].listKind, c.listKind) << c.item;
        EXPECT_EQ(seen[0].listTitle, c.caption) << c.item << ": the caption as the item holds it";
        EXPECT_EQ(seen[0].reportKind, c.reportKind ? c.reportKind : BeforeText) << c.item;
        EXPECT_EQ(seen[0].programLocation, Before) << c.item;
    }
}

// ---- Texts handed over in ReturnText -------------------------------------------------------

TEST(ReturnTextFromCaption, DropsTheAcceleratorMarkAndKeepsFiftyCharactersAfterIt)
{
    const std::string longTail(60, 'x');
    const std::pair<std::string, std::string> cases[] = {
        {"&Combine Duplicate", " Combine Duplicate"},
        {"Combine &Duplicate", "Combine Duplicate"},
        {"Delete unused", "Delete unused"},
        {"A&&B", "A&B"},
        {"Ab&", "Ab"},
        {"", ""},
        {"Ab&" + longTail, "Ab" + std::string(50, 'x')},
        {"&" + longTail, " " + longTail},
    };
    for (const auto& [caption, expected] : cases)
        EXPECT_EQ(ReturnTextFromCaption(caption), expected) << caption;
}

TEST_F(MainCommands, TheRepositoryCommandsHandTheirOwnCaptionToTheWindow)
{
    for (const char* item : {"RepoDupMNU", "RepoDelMNU", "DeleteREPOX"}) {
        setCaption(item, "Supprimer les &liens");
        const std::vector<Seen> seen = run(item);
        ASSERT_EQ(seen.size(), 1u) << item;
        EXPECT_EQ(seen[0].returnText, "Supprimer les liens") << item;
    }
}

TEST_F(MainCommands, TheGeneralToDoCommandHandsOnTheWitnessListCaption)
{
    setCaption("WitListMNU", "Liste des &temoins");
    setCaption("GeneralTodoMNU", "&Other caption");
    const std::vector<Seen> seen = run("GeneralTodoMNU");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].returnText, "Liste des temoins");
}

TEST_F(MainCommands, OtherCommandsLeaveReturnTextAlone)
{
    for (const char* item : {"Delloc", "Group", "FindDupMNU"}) {
        const std::vector<Seen> seen = run(item);
        ASSERT_EQ(seen.size(), 1u) << item;
        EXPECT_EQ(seen[0].returnText, BeforeText) << item;
    }
}

// ---- QuietNotFound around the showing -------------------------------------------------------

TEST_F(MainCommands, QuietNotFoundIsClearedOnceTheWindowIsUpOrSetBeforeIt)
{
    struct Case {
        const char* item;
        int16_t seen;
        int16_t after;
    };
    const Case cases[] = {
        {"GlobalSRMNU", Before, 0},   {"GlobalREFMNU", Before, 0}, {"GlobalDesc2Name", Before, 0},
        {"AddSourMNU", Before, 0},    {"convertlastmnu", Before, 0}, {"CompareMNU", Before, 0},
        {"FindDupMNU", Before, 0},    {"PalmMNU", 1, 1},           {"merge", Before, Before},
    };
    for (const Case& c : cases) {
        PresetCodes();
        const std::vector<Seen> seen = run(c.item);
        ASSERT_EQ(seen.size(), 1u) << c.item;
        EXPECT_EQ(seen[0].quietNotFound, c.seen) << c.item;
        EXPECT_EQ(QuietNotFound, c.after) << c.item;
    }
}

// ---- Mouse pointer ---------------------------------------------------------------------------

TEST_F(MainCommands, TheHourglassShowsWhileTheWindowLoadsWhereTheCommandAsksForIt)
{
    struct Case {
        const char* item;
        bool screenBusy;
        bool mainWindowBusy;
    };
    const Case cases[] = {
        {"Group", true, false},         {"alpha", true, false},      {"gimport", true, false},
        {"GeneralTodoMNU", true, false}, {"FindDupMNU", true, false}, {"graphMNU", false, false},
        {"Location", false, false},     {"sources", false, false},   {"PictureSum", false, true},
        {"Qualmenu", false, true},      {"optionm", false, true},    {"merge", false, false},
    };
    for (const Case& c : cases) {
        const std::vector<Seen> seen = run(c.item);
        ASSERT_EQ(seen.size(), 1u) << c.item;
        EXPECT_EQ(seen[0].screenBusy, c.screenBusy) << c.item;
        EXPECT_EQ(seen[0].mainWindowBusy, c.mainWindowBusy) << c.item;
        EXPECT_FALSE(QApplication::overrideCursor()) << c.item;
        EXPECT_NE(main.cursor().shape(), Qt::WaitCursor) << c.item;
    }
}

// ---- New instances ---------------------------------------------------------------------------

TEST_F(MainCommands, SplitAndFlagAlwaysAskForANewWindowAndSplitClosesTheOpenOneFirst)
{
    QPointer<QWidget> openSplit = new QWidget;
    windows().add("SplitFRM", openSplit);
    bool splitOpenAtShow = true;
    const std::vector<Seen> split = run("split", [&] { splitOpenAtShow = windows().isLoaded("SplitFRM"); });
    ASSERT_EQ(split.size(), 1u);
    EXPECT_TRUE(split[0].request.newInstance);
    EXPECT_FALSE(splitOpenAtShow);
    EXPECT_TRUE(openSplit.isNull());

    QPointer<QWidget> openFlag = new QWidget;
    windows().add("FlagFRM", openFlag);
    const std::vector<Seen> flag = run("FlagMNU");
    ASSERT_EQ(flag.size(), 1u);
    EXPECT_TRUE(flag[0].request.newInstance);
    EXPECT_FALSE(openFlag.isNull()) << "the earlier flag window stays as it is";
    delete openFlag.data();

    const std::vector<Seen> palm = run("PalmMNU");
    ASSERT_EQ(palm.size(), 1u);
    EXPECT_FALSE(palm[0].request.newInstance);
}

// ---- The ancestor chart's guard --------------------------------------------------------------

TEST_F(MainCommands, ASecondAncestorChartClickWhileTheFirstRunsOnlyBeepsAndSays263)
{
    MainCaptions[263] = "The ancestor chart is starting.";
    int16_t busyWhileShown = -1;
    int shown = 0;
    const WindowCommand& anchart = *FindWindowCommand("Anchart");
    ScopedWindowOpener opener("AncestForm", [&](const ShowRequest&) {
        ++shown;
        busyWhileShown = main.MenuBusy;
        ReportKind = "changed by the window";
        main.runCommand(anchart);
    });
    main.runCommand(anchart);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(busyWhileShown, AncestorChartBusy);
    EXPECT_EQ(ui->beeps, 1);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "The ancestor chart is starting.");
    EXPECT_EQ(ui->messages[0].style, vbOKOnly);
    EXPECT_EQ(ui->messages[0].title, "");
    EXPECT_EQ(ReportKind, "changed by the window") << "the refused click changes no code";
    EXPECT_EQ(main.MenuBusy, 0);
    EXPECT_FALSE(QApplication::overrideCursor());
    MainCaptions[263].clear();
}

TEST_F(MainCommands, TheAncestorChartCommandRunsWhileTheEditCommandStarts)
{
    main.MenuBusy = EditCommandBusy;
    int16_t busyWhileShown = -1;
    ASSERT_EQ(run("Anchart", [&] { busyWhileShown = main.MenuBusy; }).size(), 1u);
    EXPECT_EQ(busyWhileShown, AncestorChartBusy);
    EXPECT_EQ(main.MenuBusy, EditCommandBusy) << "the Edit command that is still starting keeps its mark";
    EXPECT_EQ(ui->beeps, 0);
}

TEST_F(MainCommands, AMinimisedAncestorChartComesBackInItsNormalSize)
{
    QWidget chart;
    windows().add("AncestForm", &chart);
    chart.setWindowState(Qt::WindowMinimized);
    ASSERT_EQ(run("Anchart").size(), 1u);
    EXPECT_FALSE(chart.windowState() & Qt::WindowMinimized);

    QWidget descendant;
    windows().add("DescForm", &descendant);
    descendant.setWindowState(Qt::WindowMinimized);
    ASSERT_EQ(run("descendant").size(), 1u);
    EXPECT_TRUE(descendant.windowState() & Qt::WindowMinimized) << "only the ancestor chart restores its window";
}

// ---- Errors ----------------------------------------------------------------------------------

TEST_F(MainCommands, AnErrorInATrappedCommandIsReportedUnderItsNameAndEndsIt)
{
    test::ReportSeen report;
    test::CloseNextReport(*ui, report);
    const int16_t depth = TraceStack.Depth;
    ScopedWindowOpener opener("AncestForm", [](const ShowRequest&) {
        ProcTrace inner("+Form_Load", "ANCESTFO");
        throw KwError(5, "Invalid procedure call");
    });
    main.runCommand(*FindWindowCommand("Anchart"));
    EXPECT_EQ(report.number, "5");
    const auto names = [](const std::string& row) { return row.find("KWMAIN(Anchart_Click)") != std::string::npos; };
    EXPECT_TRUE(std::any_of(report.rows.begin(), report.rows.end(), names)) << testing::PrintToString(report.rows);
    EXPECT_EQ(TraceStack.Depth, depth);
    EXPECT_EQ(main.MenuBusy, 0);
    EXPECT_FALSE(QApplication::overrideCursor());
}

TEST_F(MainCommands, AnErrorInASkippingCommandIsPassedOverAndTheCommandGoesOn)
{
    const int16_t depth = TraceStack.Depth;
    bool unloaded = false;
    QPointer<QWidget> list = new QWidget;
    windows().add("Numberl", list);
    ScopedWindowOpener opener("BOXform", [](const ShowRequest&) {
        ProcTrace inner("+Form_Load", "BOXFORM");
        throw KwError(5, "Invalid procedure call");
    });
    main.runCommand(*FindWindowCommand("family4"));
    unloaded = list.isNull();
    EXPECT_FALSE(unloaded) << "family4 leaves the person list alone";
    EXPECT_EQ(ReportKind, "4");
    EXPECT_EQ(TraceStack.Depth, depth);
    EXPECT_FALSE(QApplication::overrideCursor());
    EXPECT_TRUE(ui->messages.empty());
    delete list.data();
}

// ---- Menu items and openers ------------------------------------------------------------------

TEST(WindowCommandItems, AnItemIsEnabledExactlyWhenItsWindowCanBeShown)
{
    QtAppFirst app;
    {
        KWMain main;
        EXPECT_FALSE(main.menuItem("boxchart")->isEnabled());
        EXPECT_FALSE(main.menuItem("Editmnu")->isEnabled());
        EXPECT_FALSE(main.control("Command5")->isEnabled());
        EXPECT_TRUE(main.menuItem("gimport")->isEnabled());
        EXPECT_TRUE(main.menuItem("optionm")->isEnabled());
        EXPECT_TRUE(main.menuItem("printersetup")->isEnabled());
    }
    ScopedWindowOpener box("BOXform", [](const ShowRequest&) {});
    ScopedWindowOpener duplicates("msgboxj11SameFRM", [](const ShowRequest&) {});
    KWMain main;
    EXPECT_TRUE(main.menuItem("boxchart")->isEnabled());
    EXPECT_TRUE(main.menuItem("family4")->isEnabled());
    EXPECT_TRUE(main.control("Command5")->isEnabled());
}

TEST(WindowCommandItems, TheMenuItemAndTheButtonRunTheirCommand)
{
    QtAppFirst app;
    test::ScopedScriptedUi ui;
    std::vector<std::string> kinds;
    ScopedWindowOpener box("BOXform", [&kinds](const ShowRequest&) { kinds.push_back(ReportKind); });
    ScopedWindowOpener duplicates("msgboxj11SameFRM", [&kinds](const ShowRequest&) { kinds.push_back(ReportKind); });
    KWMain main;
    main.menuItem("family4")->trigger();
    main.menuItem("boxchart")->trigger();
    static_cast<QPushButton*>(main.control("Command5"))->click();
    EXPECT_EQ(kinds, (std::vector<std::string>{"4", "B", "CompareSame"}));
    ReportKind.clear();
    ProgramLocation = 0;
    QuietNotFound = 0;
}

TEST(WindowCommandItems, Command1RunsTheOpenDatabaseCommand)
{
    QtAppFirst app;
    test::ScopedScriptedUi ui;
    int opened = 0;
    KWMain main;
    QObject::connect(main.menuItem("openfile"), &QAction::triggered, [&opened] { ++opened; });
    main.Command1->click();
    EXPECT_EQ(opened, 1);
}

TEST(WindowCommandItems, EveryRowNamesAnItemOrButtonOfTheMainWindow)
{
    QtAppFirst app;
    KWMain main;
    for (const auto table : {ReportCommands(), FileCommands()})
        for (const WindowCommand& command : table) {
            EXPECT_TRUE(main.menuItem(command.item) || main.control(command.item)) << command.item;
            EXPECT_EQ(FindWindowCommand(command.item), &command) << command.item << " has one row";
        }
}

TEST(WindowCommandItems, PrinterSetUpShowsThePrinterDialog)
{
    QtAppFirst app;
    test::ScopedScriptedUi ui;
    KWMain main;
    ui->answerPrinter(false);
    main.menuItem("printersetup")->trigger();
    EXPECT_TRUE(ui->allAnswersUsed());
}

TEST(WindowOpeners, ATestOpenerStandsInForTheWindowOnlyWhileItLives)
{
    EXPECT_FALSE(HasWindowOpener("BOXform"));
    EXPECT_TRUE(HasWindowOpener("GEDCOMIN"));
    {
        int shown = 0;
        ScopedWindowOpener box("BOXform", [&shown](const ShowRequest&) { ++shown; });
        EXPECT_TRUE(HasWindowOpener("BOXform"));
        OpenWindow("BOXform", {});
        EXPECT_EQ(shown, 1);
        {
            ScopedWindowOpener inner("BOXform", [&shown](const ShowRequest&) { shown += 10; });
            OpenWindow("BOXform", {});
        }
        OpenWindow("BOXform", {});
        EXPECT_EQ(shown, 12);
    }
    EXPECT_FALSE(HasWindowOpener("BOXform"));
    OpenWindow("BOXform", {}); // a window that is not part of the program: nothing
}

} // namespace
} // namespace kw
