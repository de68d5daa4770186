#include "dialogs/error_report_form.h"

#include "common/error_trap.h"
#include "common/globals.h"
#include "common/messages.h"
#include "common/error_report_capture.h"
#include "common/language_fixture.h"
#include "platform/geometry.h"
#include "platform/printer_device.h"
#include "platform/window_registry.h"
#include "record/access_state.h"
#include "support/qt_app.h"
#include "support/scripted_ui.h"

#include <QApplication>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <gtest/gtest.h>

namespace kw {
namespace {

using Texts = std::vector<std::string>;

class ErrorReport : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::EnsureApp();
        TraceStack = TraceStackState{};
        ReportOpen = false;
        LanguageLoaded = 0;
        ProgramLocation = 0;
        SignalCode = 0;
        FileBeingOpened.clear();
        CreatedFileName.clear();
        DataPath = "/home/kw/data/";
        WorkPath = DataPath;
    }

    static void Enter(const char* file, const char* proc) { TraceProc(4, 0, "", file, proc); }
    static std::vector<int> SelectedRows(const QListWidget& list)
    {
        std::vector<int> rows;
        for (int row = 0; row < list.count(); ++row)
            if (list.item(row)->isSelected())
                rows.push_back(row);
        return rows;
    }

    test::ScopedScriptedUi ui;
};

TEST_F(ErrorReport, StackRowsMarkOriginAndTrap)
{
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, const char*>> stack;
        std::pair<const char*, const char*> reporter;
        Texts rows;
        std::vector<int> marked;
    };
    const Case cases[] = {
        {"caught by the caller",
         {{"APP", "-Main"}, {"KWMAIN", "+Command1_Click"}, {"EDITFORM", "-ReadStuff"}},
         {"KWMAIN", "+Command1_Click"},
         {" \t \t \tAPP(Main)", " \t>>\t+\tKWMAIN(Command1_Click)", ">>\t \t \tEDITFORM(ReadStuff)"},
         {1, 2}},
        {"reported where it happened",
         {{"APP", "-Main"}, {"EDITFORM", "+Form_Load"}},
         {"EDITFORM", "+Form_Load"},
         {" \t \t \tAPP(Main)", ">>\t>>\t+\tEDITFORM(Form_Load)"},
         {1}},
        {"reporter no longer on the stack",
         {{"APP", "-Main"}, {"EDITFORM", "-Fill"}},
         {"EDITFORM", "+Form_Load"},
         {" \t \t \tAPP(Main)", ">>\t \t \tEDITFORM(Fill)"},
         {1}},
        {"empty stack", {}, {"EDITFORM", "+Form_Load"}, {}, {}},
    };
    for (const auto& c : cases) {
        TraceStack = TraceStackState{};
        for (const auto& [file, proc] : c.stack)
            Enter(file, proc);
        test::ReportSeen seen;
        std::vector<int> dataSeen;
        std::vector<int> selectedAfterClicks;
        std::string headings;
        test::CloseNextReport(*ui, seen, [&](ErrorReportForm& form) {
            headings = fromQt(form.txtStack->text());
            for (int row = 0; row < form.lstStack->count(); ++row)
                dataSeen.push_back(form.ItemData(row));
            // The user tries to change the selection: first row on, every row off.
            if (form.lstStack->count() > 0) {
                form.lstStack->item(0)->setSelected(!form.lstStack->item(0)->isSelected());
                form.lstStack->clearSelection();
            }
            selectedAfterClicks = SelectedRows(*form.lstStack);
        });
        ShowError(13, "Type mismatch.", c.reporter.first, c.reporter.second);

        EXPECT_EQ(seen.rows, c.rows) << c.what;
        std::vector<int> expectedData(c.rows.size(), 0);
        for (int row : c.marked)
            expectedData[row] = -1;
        EXPECT_EQ(dataSeen, expectedData) << c.what;
        EXPECT_EQ(selectedAfterClicks, c.marked) << c.what;
        EXPECT_EQ(headings, "Origin\tTrap\t \tProcedure") << c.what;
    }
    EXPECT_FALSE(ReportOpen);
    EXPECT_FALSE(windows().isLoaded("ErrorReportForm"));
}

TEST_F(ErrorReport, LongStackScrollsToTheTrapRow)
{
    for (int i = 1; i <= 40; ++i)
        Enter("M", i == 20 ? "+Catcher" : "-P");
    struct Case {
        const char* reporter;
        int firstVisible;
    };
    for (const Case c : {Case{"+Catcher", 19}, Case{"-Elsewhere", 0}}) {
        int firstVisible = -1;
        test::ReportSeen seen;
        test::CloseNextReport(*ui, seen, [&](ErrorReportForm& form) {
            firstVisible = form.lstStack->indexAt(QPoint(1, 1)).row();
        });
        ShowError(13, "Type mismatch.", "M", c.reporter);
        EXPECT_EQ(firstVisible, c.firstVisible) << c.reporter;
    }
}

TEST_F(ErrorReport, ErrorsWhileOpenBecomeCascadeRowsAndTheWindowGrowsOnce)
{
    Enter("APP", "-Main");
    std::vector<double> heights;
    Texts cascade;
    std::string cascadeHeadings;
    double leftBefore = 0;
    double leftAfter = 0;
    double topAfter = 0;
    double screenHeight = 0;
    test::ReportSeen seen;
    test::CloseNextReport(*ui, seen, [&](ErrorReportForm& form) {
        screenHeight = PixelsToTwips(form.screen()->geometry().height());
        leftBefore = TwipsLeft(&form);
        heights.push_back(TwipsHeight(&form));
        ShowError(91, "Object variable not set.", "EDITFORM", "-Timer1_Timer");
        heights.push_back(TwipsHeight(&form));
        ShowError(5, "Illegal function call.", "KWMAIN", "+Form_Resize");
        heights.push_back(TwipsHeight(&form));
        for (int row = 0; row < form.lstCascade->count(); ++row)
            cascade.push_back(fromQt(form.lstCascade->item(row)->text()));
        cascadeHeadings = fromQt(form.txtCascade->text());
        leftAfter = TwipsLeft(&form);
        topAfter = TwipsTop(&form);
    });
    ShowError(13, "Type mismatch.", "APP", "-Main");

    EXPECT_EQ(cascade, (Texts{"91\t \tEDITFORM(Timer1_Timer)", "5\t+\tKWMAIN(Form_Resize)"}));
    EXPECT_EQ(cascadeHeadings, "Error\t \tProcedure");
    ASSERT_EQ(heights.size(), 3u);
    EXPECT_GT(heights[1], heights[0]);
    EXPECT_EQ(heights[2], heights[1]);
    EXPECT_EQ(leftAfter, leftBefore);
    EXPECT_EQ(topAfter, (screenHeight - heights[1]) / 2);
    EXPECT_EQ(seen.rows.size(), 1u) << "the stack list is not changed by cascaded errors";
    EXPECT_TRUE(ui->messages.empty()) << "cascaded errors give no advice";
}

TEST_F(ErrorReport, CaptionsComeFromTheLanguageBlock)
{
    struct Captions {
        std::string print, note, stack1, stack2, error, close;
    };
    const Captions design{"Print",
                          "(Note:  If the mouse pointer is an hourglass, you may still close all screens)",
                          "Procedure",
                          "Stack",
                          "Error:",
                          "&Close"};
    struct Case {
        const char* what;
        int lines;
        bool separator;
        int16_t loaded;
        Captions shown;
    };
    const Case cases[] = {
        {"whole block", 2195, true, 1, {"L2172", "L2175", "L2178", "L2179", "L2180", "Lukk"}},
        {"block cut short", 2176, true, 1, {"L2172", "L2175", "", "", "", "Lukk"}},
        {"no separator", 2195, false, 1, design},
        {"language file not loaded", 2195, true, 0, design},
    };
    ShortWords[172] = "Lukk";
    for (const auto& c : cases) {
        test::LanguageFolder folder;
        Texts lines = test::NumberedLines(c.lines);
        if (c.separator)
            lines[2170 - 1] = "---";
        folder.write("TEST.KWW", lines);
        LanguageLoaded = c.loaded;

        ErrorReportForm form;
        const Captions shown{fromQt(form.cmdPrint->text()),  fromQt(form.Label1->text()),
                             fromQt(form.lblStack1->text()), fromQt(form.lblStack2->text()),
                             fromQt(form.lblError->text()),  fromQt(form.cmdClose->text())};
        EXPECT_EQ(shown.print, c.shown.print) << c.what;
        EXPECT_EQ(shown.note, c.shown.note) << c.what;
        EXPECT_EQ(shown.stack1, c.shown.stack1) << c.what;
        EXPECT_EQ(shown.stack2, c.shown.stack2) << c.what;
        EXPECT_EQ(shown.error, c.shown.error) << c.what;
        EXPECT_EQ(shown.close, c.shown.close) << c.what;
    }
    EXPECT_EQ(ui->beeps, 4) << "the window beeps when it loads";
}

TEST_F(ErrorReport, AdviceFollowsTheReport)
{
    MSG[1203] = "WP1";
    MSG[1204] = "WP2";
    MSG[1205] = "WP3";
    MSG[1276] = "Font";
    MSG[1277] = "Margins";
    MSG[1278] = "Paper";
    MSG[6132] = "Cannot create";
    MSG[6133] = "Check the folder";
    PersonRec.FullName() = "John [Smith]";
    const std::string name = "John [Smith]" + std::string(88, ' ');
    const std::string gedcom =
        "This error will happen if the gedcom file does not have a carriage return after each line.\r"
        "A line feed alone is not enough.\rLoad gedcom file into your word processor and then pick File, Save AS, "
        "and set file type to ascii or text with carriage returns.";

    struct Case {
        int16_t error;
        int16_t location;
        std::string fileBeingOpened;
        std::string workPath;
        int32_t signal;
        Texts messages;
        int16_t locationAfter;
        int32_t signalAfter;
    };
    const Case cases[] = {
        {5, 12, "", "", 0, {"Illegal function happened at program location  12\rName was: " + name}, 0, 0},
        {5, 0, "", "", 0, {}, 0, 0},
        {384, 7, "", "", 0, {"The form error happened at program location  7"}, 0, 0},
        {6, 0, "", "", 0, {}, 0, 0},
        {6, 1778, "", "", 0, {"Overflow happened at program location  1778"}, 0, 0},
        {9, 3, "", "", 0, {"'Out of Range' error happened at program location  3\rName was: " + name}, 0, 0},
        {52, 4, "", "", 0, {"'Bad File Name' error happened at program location  4"}, 0, 0},
        {68, 5, "", "", 0, {"'Device Unavailable' error happened at program location  5"}, 0, 0},
        {76, 3000, "", "", 0, {"WP1\rWP2\rWP3"}, 0, 0},
        {76, 8, "", "/tmp/kw/", 0,
         {"'Path not found' error happened at program location  8", "TempPath = /tmp/kw/"}, 0, 0},
        {76, 8, "", "", 0, {"'Path not found' error happened at program location  8"}, 0, 0},
        {76, 0, "", "", 0, {}, 0, 0},
        {53, 3000, "", "", 0, {"WP1\rWP2\rWP3"}, 0, 0},
        {53, 0, "", "", 0, {"'File not found' error happened at program location  0"}, 0, 0},
        {53, 21, "/d/a.txt", "", 0,
         {"File name is: /d/a.txt\r'File not found' error happened at program location  21"}, 0, 0},
        {14, 0, "", "", 22222, {gedcom}, 0, 0},
        {14, 0, "", "", 0, {}, 0, 0},
        {380, 9, "", "", 0, {"Font Margins Paper"}, 9, 0},
        {75, -444, "", "", 0, {"Cannot create /out/r.rtf\rCheck the folder"}, 0, 0},
    };
    CreatedFileName = "/out/r.rtf";
    for (const auto& c : cases) {
        const std::string what = "error " + std::to_string(c.error) + " at " + std::to_string(c.location);
        ui->messages.clear();
        ProgramLocation = c.location;
        FileBeingOpened = c.fileBeingOpened;
        WorkPath = c.workPath.empty() ? DataPath : c.workPath;
        SignalCode = c.signal;
        test::ReportSeen seen;
        test::CloseNextReport(*ui, seen);

        ShowError(c.error, "Some error.", "M", "-A");

        Texts shown;
        for (const auto& message : ui->messages) {
            shown.push_back(message.text);
            EXPECT_EQ(message.style, vbOKOnly) << what;
            EXPECT_EQ(message.title, "") << what;
        }
        EXPECT_EQ(shown, c.messages) << what;
        EXPECT_EQ(ProgramLocation, c.locationAfter) << what;
        EXPECT_EQ(SignalCode, c.signalAfter) << what;
    }
}

TEST_F(ErrorReport, ObjectUnloadedIsNeverReported)
{
    ProgramLocation = 5;
    ShowError(364, "Object was unloaded.", "M", "-A");
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_EQ(ui->beeps, 0);
    EXPECT_EQ(ProgramLocation, 5);
}

TEST_F(ErrorReport, PrintsTheReportThroughThePrinter)
{
    QTemporaryDir dir;
    const std::string pdf = (std::filesystem::path(dir.path().toStdString()) / "report.pdf").string();
    Printer().SetPdfOutput(pdf);
    Enter("APP", "-Main");
    Enter("EDITFORM", "-Save");
    const std::string description(80, 'x');
    test::ReportSeen seen;
    test::CloseNextReport(*ui, seen, [](ErrorReportForm& form) { form.cmdPrint_Click(); });
    ProgramLocation = 3000;

    ShowError(53, description, "APP", "-Main");
    Printer().SetPdfOutput("");

    Texts printed;
    for (const auto& text : Printer().PrintedTexts())
        printed.push_back(text.text);
    const std::string today = QDate::currentDate().toString(Qt::ISODate).toStdString();
    EXPECT_EQ(printed, (Texts{today, "error   53 " + std::string(50, 'x'), " ", " \t>>\t \tAPP(Main)",
                              ">>\t \t \tEDITFORM(Save)"}));
    EXPECT_TRUE(std::filesystem::exists(pdf));
}

TEST_F(ErrorReport, ArrowPointerWhileOpenAndPrintingWindowClosed)
{
    QWidget* printing = new QWidget;
    windows().add("printing", printing);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Qt::CursorShape whileOpen = Qt::WaitCursor;
    test::ReportSeen seen;
    test::CloseNextReport(*ui, seen,
                          [&](ErrorReportForm&) { whileOpen = QApplication::overrideCursor()->shape(); });

    ShowError(482, "Printer error.", "M", "-A");

    EXPECT_EQ(whileOpen, Qt::ArrowCursor);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QApplication::restoreOverrideCursor();
    EXPECT_FALSE(windows().isLoaded("printing"));
}

} // namespace
} // namespace kw
