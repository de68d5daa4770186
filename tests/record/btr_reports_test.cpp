#include "record/btr_reports.h"

#include "common/globals.h"
#include "common/messages.h"
#include "platform/btrieve.h"
#include "platform/runtime.h"
#include "record/access_state.h"
#include "record/open_close.h"
#include "support/qt_app.h"
#include "support/scripted_ui.h"
#include "support/temp_database.h"
#include "platform/window_openers.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace kw {
namespace {

// A data folder, and the box BtrErr shows for one status.
class BtrErrTest : public ::testing::Test {
protected:
    std::string reportFor(int16_t status, int16_t file = 3, int32_t record = 1234)
    {
        ErrorFile = file;
        xcode = record;
        test::ScopedScriptedUi ui;
        BtrErr(status);
        EXPECT_EQ(ui->beeps, 1);
        if (ui->messages.size() != 1)
            return "(" + std::to_string(ui->messages.size()) + " boxes)";
        EXPECT_EQ(ui->messages[0].title, "Data Base Error");
        EXPECT_EQ(ui->messages[0].style, vbOKOnly);
        return ui->messages[0].text;
    }

    test::TempDataFolder folder;
};

TEST_F(BtrErrTest, NamesTheFileTheStatusAndTheRecord)
{
    EXPECT_EQ(reportFor(4), "file: KWMARR.DT6 Key Value Not Found, Btrieve error  4\rxcode= 1234");
    EXPECT_EQ(reportFor(94, 10, -3), "file: KWMESSG.DT6 Invalid Priviledges, Btrieve error  94\rxcode=-3");
}

TEST_F(BtrErrTest, StatusTexts)
{
    const std::pair<int16_t, const char*> cases[] = {
        {0, "Undefined Btrieve error"},  {-1, "Undefined Btrieve error"}, {99, "Undefined Btrieve error"},
        {1001, "Undefined Btrieve error"}, {1006, "Undefined Btrieve error"}, {1013, "Undefined Btrieve error"},
        {1015, "Undefined Btrieve error"}, {33, "Not defined"},           {66, "Not defined"},
        {73, "Not defined"},             {75, "Not defined"},             {79, "Not defined"},
        {89, "Not defined"},             {27, "Invalid Key Length"},      {29, "Invalid Key Length"},
        {1, "Invalid Operation"},        {8, "Invalid Postioning"},       {20, " Record Manager Inactive - wbtrv32.dll did not load."},
        {58, "Compression Buffer Too Short "}, {74, "Automatic Transaction Abort"}, {98, "Internal Transaction"},
        {1002, "Btrieve Memory allocation"}, {1014, "Stopping with some files still open"},
    };
    for (const auto& [status, text] : cases)
        EXPECT_EQ(reportFor(status, 1, 0),
                  "file: KWPERSON.DT6 " + std::string(text) + ", Btrieve error " + Str(status) + "\rxcode= 0")
            << status;
}

TEST_F(BtrErrTest, UnlistedFileCodesGiveABlankName)
{
    for (int16_t code : {0, 2, 11, -1})
        EXPECT_EQ(reportFor(5, code), "file:   Duplicate Key Value, Btrieve error  5\rxcode= 1234") << code;
}

TEST_F(BtrErrTest, ReadOnlyMarkerTurnsTheFirstStatus46IntoTheReadOnlyNote)
{
    MSG[491] = "The database is 'Read Only' so you will not be able to make changes";
    std::ofstream(folder.data() / "READONLY.OK") << "x";

    {
        test::ScopedScriptedUi ui;
        BtrErr(B_READ_ONLY);
        EXPECT_EQ(ui->beeps, 1);
        ASSERT_EQ(ui->messages.size(), 1u);
        EXPECT_EQ(ui->messages[0].text, MSG[491]);
        EXPECT_EQ(ui->messages[0].title, "");
    }
    EXPECT_EQ(ReadOnlyState, 1);
    EXPECT_EQ(reportFor(B_READ_ONLY),
              "file: KWMARR.DT6  File has Read Only attribute so changes are not allowed. , Btrieve error  46\rxcode= 1234");
    EXPECT_EQ(ReadOnlyState, 1);
}

TEST_F(BtrErrTest, Status46WithoutMarkerShowsTheBoxAndThenMarksReadOnly)
{
    ReadOnlyState = 0;
    EXPECT_NE(reportFor(B_READ_ONLY).find("Btrieve error  46"), std::string::npos);
    EXPECT_EQ(ReadOnlyState, 1);

    ReadOnlyState = 2;
    EXPECT_NE(reportFor(B_READ_ONLY).find("Btrieve error  46"), std::string::npos);
    EXPECT_EQ(ReadOnlyState, 2);
}

TEST_F(BtrErrTest, Status35IsSilentOnceHelpWasShown)
{
    BtrProblemShown = 0;
    EXPECT_EQ(reportFor(35), "file: KWMARR.DT6 Directory name invalid, Btrieve error  35\rxcode= 1234");

    BtrProblemShown = 1;
    test::ScopedScriptedUi ui;
    BtrErr(B_DIRECTORY_INVALID);
    EXPECT_EQ(ui->beeps, 1);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(BtrErrTest, ChangesNeitherTheStatusNorTheFileCode)
{
    BtrStatus = 12;
    ErrorFile = 4;
    test::ScopedScriptedUi ui;
    BtrErr(BtrStatus);
    EXPECT_EQ(BtrStatus, 12);
    EXPECT_EQ(ErrorFile, 4);
}

// ---- BtrHelp ----------------------------------------------------------------------

class BtrHelpTest : public ::testing::Test {
protected:
    BtrHelpTest() : savedLanguageFile_(LanguageFile) { LanguageFile = "ENGLISH.KWW"; }
    ~BtrHelpTest() override { LanguageFile = savedLanguageFile_; }

    // A language file whose line n reads "Ln".
    void writeLanguageFile(int lineCount, const std::string& name = "English.kww")
    {
        std::ofstream out(folder.program() / name, std::ios::binary);
        for (int n = 1; n <= lineCount; ++n)
            out << "L" << n << "\r\n";
    }

    std::vector<std::string> texts(const test::ScriptedUi& ui)
    {
        std::vector<std::string> shown;
        for (const auto& m : ui.messages)
            shown.push_back(m.text);
        return shown;
    }

    test::TempDataFolder folder;

private:
    std::string savedLanguageFile_;
};

TEST_F(BtrHelpTest, ShowsTheFiveHelpLinesInTwoBoxesWhateverTheStatus)
{
    writeLanguageFile(2300);
    for (int16_t status : {2, 12, 94}) {
        BtrProblemShown = 0;
        BtrStatus = status;
        test::ScopedScriptedUi ui;
        BtrHelp();
        EXPECT_EQ(texts(*ui), (std::vector<std::string>{"L2220\rL2221", "L2222\rL2223\rL2224"})) << status;
        EXPECT_EQ(BtrProblemShown, 1);
    }
}

TEST_F(BtrHelpTest, AShortLanguageFileGivesEmptyLines)
{
    writeLanguageFile(2221);
    BtrStatus = 2;
    test::ScopedScriptedUi ui;
    BtrHelp();
    EXPECT_EQ(texts(*ui), (std::vector<std::string>{"L2220\rL2221", "\r\r"}));
}

TEST_F(BtrHelpTest, WithoutALanguageFileItSaysSoAndStaysReadyToHelp)
{
    BtrStatus = 2;
    test::ScopedScriptedUi ui;
    BtrHelp();
    EXPECT_EQ(texts(*ui), std::vector<std::string>{"Get BTRHELP from Olwen Tolland."});
    EXPECT_EQ(BtrProblemShown, 0);
}

TEST_F(BtrHelpTest, Status35NamesAnAccentedFolderInsteadOfTheExplanation)
{
    writeLanguageFile(2224);
    MSG[91] = "Folder name contains accented letters";
    struct Case {
        std::string dataPath;
        std::string dataPathShow;
        std::string shown;
    };
    const Case cases[] = {
        {"/home/Ren\xe9/data/", "", "/home/Ren\xe9/data/"},
        {"/home/rene/data/", "/home/Ren\xe9/Data", "/home/Ren\xe9/Data"},
        {"/home/Ren\xe9/data/", "/home/Ren\xe9/Data", "/home/Ren\xe9/Data"},
    };
    for (const Case& c : cases) {
        DataPath = c.dataPath;
        DataPathShow = c.dataPathShow;
        BtrProblemShown = 0;
        BtrStatus = B_DIRECTORY_INVALID;
        test::ScopedScriptedUi ui;
        BtrHelp();
        EXPECT_EQ(texts(*ui), std::vector<std::string>{"Stat error 35\r" + c.shown + "\r" + MSG[91]});
        EXPECT_EQ(BtrProblemShown, 1);
    }
}

TEST_F(BtrHelpTest, Status35WithAPlainFolderOpensTheExplanationWindow)
{
    writeLanguageFile(2224);
    DataPath = "/home/rene/\x80" "data/"; // code 128 itself is no accent
    BtrStatus = B_DIRECTORY_INVALID;
    test::ScopedScriptedUi ui;
    bool shown = false;
    ScopedWindowOpener explanation("msgboxj15FRM", [&](const ShowRequest& request) { shown = request.modal; });
    BtrHelp();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_EQ(BtrProblemShown, 1);
}

} // namespace
} // namespace kw
