#include "common/error_trap.h"

#include "common/globals.h"
#include "common/messages.h"
#include "common/options.h"
#include "error_report_capture.h"
#include "support/qt_app.h"
#include "support/scripted_ui.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <limits>
#include <new>

namespace kw {
namespace {

using Texts = std::vector<std::string>;

const std::string OutOfSyncTitle = "- Error report (internal) -";

class ErrorTrap : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::EnsureApp();
        TraceStack = TraceStackState{};
        SortMethod = 0;
        ProgramLocation = 0;
        DataPath = "/home/kw/data/";
        DataPathShow.clear();
        LanguageLoaded = 0;
    }

    static void Enter(const char* proc) { TraceProc(4, 0, "", "M", proc); }
    static void Leave(const char* proc) { TraceProc(5, 0, "", "M", proc); }
    static void EnterAll(std::initializer_list<const char*> procs)
    {
        for (const char* proc : procs)
            Enter(proc);
    }
    // Entries in slots 1..Depth.
    static Texts Stack()
    {
        return Texts(TraceStack.Entries.begin() + 1, TraceStack.Entries.begin() + 1 + TraceStack.Depth);
    }

    test::ScopedScriptedUi ui;
    test::ScopedErrorReportWindow reportWindow;
};

TEST_F(ErrorTrap, EntryTextJoinsKindFileAndName)
{
    EXPECT_EQ(StackEntryText("ALLNEEDW", "-CloseFiles"), "-ALLNEEDW(CloseFiles)");
    EXPECT_EQ(StackEntryText("KWMAIN", "+changelang_Click"), "+KWMAIN(changelang_Click)");
}

TEST_F(ErrorTrap, BalancedPushesAndPopsChangeOnlyTheDepth)
{
    std::vector<int> depths;
    Enter("-A");
    depths.push_back(TraceStack.Depth);
    Enter("-B");
    depths.push_back(TraceStack.Depth);
    Leave("-B");
    depths.push_back(TraceStack.Depth);
    Leave("-A");
    depths.push_back(TraceStack.Depth);
    Leave("-A"); // a pop on the empty stack is silent

    EXPECT_EQ(depths, (std::vector<int>{1, 2, 1, 0}));
    EXPECT_EQ(TraceStack.Depth, 0);
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_EQ(SortMethod, 0);
}

TEST_F(ErrorTrap, ExitWithoutHandlerRemovesWhatAnErrorLeftAbove)
{
    EnterAll({"-A", "-B", "-C"});
    TraceProc(7, 0, "", "M", "-B");
    EXPECT_EQ(Stack(), Texts{"-M(A)"});
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(ErrorTrap, PopOfAnEntryBelowTheTopIsReportedAndRepaired)
{
    EnterAll({"-A", "-B", "-C"});
    Leave("-B");

    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "\n\nProcedure stack is out of sync.  \nLast Push:\n-M(C)\n\nThis Pop:\n-M(B)\n"
                                    "A re-sync will be attempted.");
    EXPECT_EQ(ui->messages[0].style, vbOKOnly | vbExclamation);
    EXPECT_EQ(ui->messages[0].title, OutOfSyncTitle);
    EXPECT_EQ(ui->beeps, 1);
    EXPECT_EQ(Stack(), Texts{"-M(A)"});
    EXPECT_EQ(TraceStack.Entries.size(), 2u);
    EXPECT_EQ(SortMethod, 9);
}

TEST_F(ErrorTrap, LaterOutOfSyncEventsAddTheAdministratorHint)
{
    MSG[1066] = "Please tell";
    MSG[1067] = "your administrator.";
    MSG[1068] = "Data folder:";
    struct Case {
        std::string shown;
        std::string folderInHint;
    };
    for (const Case& c : {Case{"", "/home/kw/data/"}, Case{"/home/kw/Our Data/", "/home/kw/Our Data/"}}) {
        DataPathShow = c.shown;
        SortMethod = 9;
        TraceStack = TraceStackState{};
        ui->messages.clear();
        EnterAll({"-A", "-B"});
        Leave("-A");
        ASSERT_EQ(ui->messages.size(), 1u);
        EXPECT_EQ(ui->messages[0].text, "Please tell your administrator.\nData folder:\n" + c.folderInHint +
                                            "\n\nProcedure stack is out of sync.  \nLast Push:\n-M(B)\n\n"
                                            "This Pop:\n-M(A)\nA re-sync will be attempted.");
        EXPECT_EQ(TraceStack.Depth, 0);
    }
}

TEST_F(ErrorTrap, PopOfAProcedureNotOnTheStackLeavesTheStack)
{
    EnterAll({"-A", "-B"});
    Leave("-X");
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_NE(ui->messages[0].text.find("Last Push:\n-M(B)\n\nThis Pop:\n-M(X)\n"), std::string::npos);
    EXPECT_EQ(Stack(), (Texts{"-M(A)", "-M(B)"}));
}

TEST_F(ErrorTrap, RecursionMatchesTheHighestEntry)
{
    EnterAll({"-A", "-B", "-A"});
    TraceProc(6, 0, "", "M", "-A");
    EXPECT_EQ(TraceStack.Depth, 3);
    Leave("-A");
    EXPECT_EQ(Stack(), (Texts{"-M(A)", "-M(B)"}));
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(ErrorTrap, SlotsGrowInStepsOfEightAndShrinkOnCutBack)
{
    // Slots 1..8 take the first eight entries; the ninth needs more.
    for (int i = 1; i <= 8; ++i)
        Enter("-P");
    EXPECT_EQ(TraceStack.Entries.size(), 9u);
    Enter("-Q");
    EXPECT_EQ(TraceStack.Entries.size(), 17u);
    Leave("-Q");
    EXPECT_EQ(TraceStack.Entries.size(), 17u) << "a normal pop keeps the capacity";

    TraceStack = TraceStackState{};
    EnterAll({"-A", "-B", "-C", "-D"});
    TraceProc(6, 0, "", "M", "-B");
    EXPECT_EQ(Stack(), (Texts{"-M(A)", "-M(B)"}));
    EXPECT_EQ(TraceStack.Entries.size(), 3u);
    Leave("-B");
    Leave("-A");
    Enter("-E");
    EXPECT_EQ(TraceStack.Entries.size(), 9u) << "a push on the empty stack starts afresh";
}

TEST_F(ErrorTrap, PushBeyondTheLastCountReplacesTheTop)
{
    for (int i = 0; i < std::numeric_limits<int16_t>::max(); ++i)
        Enter("-P");
    Enter("-Extra");

    EXPECT_EQ(TraceStack.Depth, std::numeric_limits<int16_t>::max());
    EXPECT_EQ(TraceStack.Entries[TraceStack.Depth], "-M(Extra)");
    ASSERT_EQ(ui->messages.size(), 1u);
    const std::string dashes(50, '-');
    EXPECT_EQ(ui->messages[0].text, "Error report\n" + dashes +
                                        "\nError: 6\n\nExplanation: Overflow\n\nProcedure: ProcStack\n\n\n\n"
                                        "Application\n" + dashes +
                                        "\nError: N/A\n\nExplanation: N/A\n\nProcedure: -M(Extra)");
    EXPECT_EQ(ui->messages[0].title, "- Error report Internal Error -");
    EXPECT_EQ(ui->beeps, 1);
}

TEST_F(ErrorTrap, InternalErrorNamesTheApplicationErrorWhenThereIsOne)
{
    ReportInternalError(-1, "Odd", "ShowError", 53, "File not found.", "EDITFORM", "+Form_Load");
    ASSERT_EQ(ui->messages.size(), 1u);
    const std::string& text = ui->messages[0].text;
    EXPECT_NE(text.find("Error:-1\n\nExplanation: Odd\n\nProcedure: ShowError\n"), std::string::npos);
    EXPECT_NE(text.find("Error: 53\n\nExplanation: File not found.\n\nProcedure: +EDITFORM(Form_Load)"),
              std::string::npos);
}

TEST_F(ErrorTrap, ListingGivesTheStackTheTopAndTheNamedEntry)
{
    struct Case {
        std::vector<const char*> stack;
        const char* named;
        std::string joined, top, found;
    };
    const Case cases[] = {
        {{}, "-A", "", "", ""},
        {{"-A", "-B"}, "-A", "-M(A),-M(B)", "-M(B)", "-M(A)"},
        {{"-A", "-B"}, "-X", "-M(A),-M(B)", "-M(B)", ""},
    };
    for (const auto& c : cases) {
        TraceStack = TraceStackState{};
        for (const char* proc : c.stack)
            Enter(proc);
        std::string text = "old";
        std::string file = "M";
        std::string proc = c.named;
        TraceProc(8, 0, text, file, proc);
        EXPECT_EQ(text, c.joined) << c.named;
        EXPECT_EQ(file, c.top) << c.named;
        EXPECT_EQ(proc, c.found) << c.named;
    }
}

TEST_F(ErrorTrap, ReportWithoutTextGetsTheStandardDescription)
{
    struct Case {
        int16_t number;
        std::string given, shown;
    };
    const Case cases[] = {
        {53, "", ErrorDescription(53) + "."},
        {13, "Own words", "Own words"},
    };
    for (const auto& c : cases) {
        test::ReportSeen seen;
        test::CloseNextReport(*ui, seen);
        ProgramLocation = 3000; // keeps the advice for 53 to the word-processor messages
        TraceProc(1, c.number, c.given, "M", "-A");
        EXPECT_EQ(seen.number, std::to_string(c.number));
        EXPECT_EQ(seen.text, c.shown);
    }
    EXPECT_EQ(ErrorDescription(53), "File not found");
}

// An error thrown two procedures down, caught by the handler of the outer one.
void ReadWithoutHandler(const std::exception_ptr& error)
{
    ProcTrace trace("-ReadStuff", "EDITFORM");
    std::rethrow_exception(error);
}

bool ClickWithHandler(const std::exception_ptr& error)
{
    ProcTrace trace("+Command1_Click", "KWMAIN", ProcTrace::WithHandler);
    return RunTrapped(trace, [&] { ReadWithoutHandler(error); });
}

TEST_F(ErrorTrap, ErrorPassingThroughAProcedureWithoutHandlerIsReportedWhereItCameFrom)
{
    Enter("-Main");
    test::ReportSeen seen;
    test::CloseNextReport(*ui, seen);

    EXPECT_FALSE(ClickWithHandler(std::make_exception_ptr(KwError(13, "Type mismatch here"))));

    EXPECT_EQ(seen.rows, (Texts{" \t \t \tM(Main)", " \t>>\t+\tKWMAIN(Command1_Click)", ">>\t \t \tEDITFORM(ReadStuff)"}));
    EXPECT_EQ(seen.text, "Type mismatch here");
    EXPECT_EQ(Stack(), Texts{"-M(Main)"});
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(ErrorTrap, OtherExceptionsAreReportedWithARunTimeNumber)
{
    struct Case {
        std::exception_ptr error;
        std::string number;
    };
    const Case cases[] = {
        {std::make_exception_ptr(KwError(70, "Denied")), "70"},
        {std::make_exception_ptr(std::bad_alloc()), "7"},
        {std::make_exception_ptr(std::out_of_range("index")), "9"},
        {std::make_exception_ptr(std::runtime_error("odd")), "51"},
    };
    for (const auto& c : cases) {
        test::ReportSeen seen;
        test::CloseNextReport(*ui, seen);
        EXPECT_FALSE(ClickWithHandler(c.error));
        EXPECT_EQ(seen.number, c.number);
        EXPECT_EQ(TraceStack.Depth, 0);
    }
}

TEST_F(ErrorTrap, GuardsPopOnNormalExit)
{
    {
        ProcTrace outer("+Form_Load", "EDITFORM", ProcTrace::WithHandler);
        {
            ProcTrace inner("-Fill", "EDITFORM");
            EXPECT_EQ(Stack(), (Texts{"+EDITFORM(Form_Load)", "-EDITFORM(Fill)"}));
        }
        EXPECT_EQ(TraceStack.Depth, 1);
        EXPECT_TRUE(RunTrapped(outer, [] {}));
    }
    EXPECT_EQ(TraceStack.Depth, 0);
    EXPECT_TRUE(ui->messages.empty());
}

// A trapped error in a test that did not ask for its report fails that test,
// so no error passes unseen.
TEST(ErrorTrapInTests, AReportNoTestAskedForFailsTheTest)
{
    EXPECT_NONFATAL_FAILURE(
        {
            const ProcTrace trace("+Broken_Click", "KWMAIN", ProcTrace::WithHandler);
            RunTrapped(trace, [] { throw KwError(5, "Invalid procedure call"); });
        },
        "unexpected error report: error 5");
}

} // namespace
} // namespace kw
