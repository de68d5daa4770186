#include "options/options_form.h"

#include "common/globals.h"
#include "common/language_fixture.h"
#include "support/qt_app.h"
#include "support/scripted_ui.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kw {
namespace {

using test::LanguageFolder;
using test::NumberedLines;

// Lines "L1" ... with "---" at the separator lines of the dialog's two blocks
// (where the file reaches them).
std::vector<std::string> LanguageLines(int count, const std::string& prefix = "L")
{
    std::vector<std::string> lines;
    for (int i = 1; i <= count; ++i)
        lines.push_back(i == 2264 || i == 3588 ? "---" : prefix + std::to_string(i));
    return lines;
}

class OptionsTextsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { test::EnsureApp(); }

    test::ScopedScriptedUi ui_;
    LanguageFolder folder_;
};

QString Q(const std::string& text) { return QString::fromStdString(text); }

TEST_F(OptionsTextsTest, ACompleteFileGivesTheCaptionsOfBothBlocks)
{
    folder_.write("Test.kww", LanguageLines(3616));
    OptionsFRM form;
    form.SavedFlag = -1;
    EXPECT_TRUE(ui_->messages.empty());
    EXPECT_EQ(form.windowTitle(), Q("L2265"));
    const char* tabs[] = {"L2266", "L3611", "L2268", "L3612", "L2270"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(form.SSIndexTab1->tabText(i), Q(tabs[i])) << i;
    EXPECT_EQ(form.SSIndexTab1->currentIndex(), 0);
    EXPECT_EQ(form.DateFrame->title(), Q("L2271"));
    EXPECT_EQ(form.DateOpt[5]->text(), Q("L2277"));
    EXPECT_EQ(form.EOption[6]->text(), Q("L2330"));
    EXPECT_EQ(form.Label3->text(), Q("L2293 L2294"));
    EXPECT_EQ(form.OptionEditor[0]->text(), Q("L3602"));
    EXPECT_EQ(form.OptionEditor[5]->text(), Q("L2342"));
    EXPECT_EQ(form.OPTpicture[0]->text(), Q("L3594"));
    EXPECT_EQ(form.OPTtext[3]->text(), Q("L3597"));
    EXPECT_EQ(form.Frame1->title(), Q("L3596"));
    EXPECT_EQ(form.OptionLine(3608), "L3608");
    EXPECT_EQ(form.OptionLine(2352), "L2352");
}

TEST_F(OptionsTextsTest, AFileWithoutTheSeparatorKeepsTheEnglishTexts)
{
    struct Case {
        const char* what;
        std::vector<std::string> lines;
    };
    std::vector<std::string> wrongSeparator = LanguageLines(3616);
    wrongSeparator[2263] = "L2264";
    const Case cases[] = {{"no separator at 2264", wrongSeparator}, {"a file of 2000 lines", NumberedLines(2000)}};
    for (const Case& c : cases) {
        folder_.write("Test.kww", c.lines);
        ui_->messages.clear();
        ui_->beeps = 0;
        OptionsFRM form;
        form.SavedFlag = -1;
        ASSERT_EQ(ui_->messages.size(), 1u) << c.what;
        EXPECT_EQ(ui_->messages[0].text, "Language file damaged.") << c.what;
        EXPECT_EQ(ui_->beeps, 1) << c.what;
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Options")) << c.what;
        EXPECT_EQ(form.SSIndexTab1->tabText(0), QStringLiteral("Tab 0")) << c.what;
        EXPECT_EQ(form.DateFrame->title(), QStringLiteral("Da&te format")) << c.what;
    }
}

TEST_F(OptionsTextsTest, TheSecondBlockComesFromTheEnglishFileWhenTheLanguageLacksIt)
{
    folder_.write("ENGLISH.KWW", LanguageLines(3616, "E"));
    struct Case {
        const char* what;
        std::vector<std::string> lines;
    };
    std::vector<std::string> blankSeparator = LanguageLines(3616);
    blankSeparator[3587] = "--- ";
    const Case cases[] = {{"ends after the first block", LanguageLines(2354)},
                          {"ends inside the second block", LanguageLines(3600)},
                          {"separator with a blank", blankSeparator}};
    for (const Case& c : cases) {
        folder_.write("Test.kww", c.lines);
        ui_->messages.clear();
        OptionsFRM form;
        form.SavedFlag = -1;
        EXPECT_TRUE(ui_->messages.empty()) << c.what;
        EXPECT_EQ(form.Frame1->title(), Q("E3596")) << c.what;
        EXPECT_EQ(form.DateFrame->title(), Q("L2271")) << c.what;
    }
}

TEST_F(OptionsTextsTest, AMissingOrShortEnglishFileLeavesEveryEnglishText)
{
    folder_.write("Test.kww", LanguageLines(2354));
    struct Case {
        int englishLines; // 0: no English file
        const char* message;
    };
    for (const Case c : {Case{0, "ENGLISH.KWW file missing or damaged"}, Case{3600, "English.kww file damaged"}}) {
        std::filesystem::remove(folder_.folder() / "ENGLISH.KWW");
        if (c.englishLines > 0)
            folder_.write("ENGLISH.KWW", LanguageLines(c.englishLines, "E"));
        ui_->messages.clear();
        OptionsFRM form;
        form.SavedFlag = -1;
        ASSERT_EQ(ui_->messages.size(), 1u);
        EXPECT_EQ(ui_->messages[0].text, c.message);
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Options"));
        EXPECT_EQ(form.DateFrame->title(), QStringLiteral("Da&te format"));
    }
}

TEST_F(OptionsTextsTest, MonthExamplesReplaceTheDayOfTheLine)
{
    struct Case {
        const char* line2287;
        const char* month1;
        const char* month2;
    };
    const Case cases[] = {
        {"Small lett 24 mai 1954", "Small lett   1 mai 1954", "Small lett 01 mai 1954"},
        {"Small 28 mai 1954", "Small   1 mai 1954", "Small 01 mai 1954"},
        {"24 mai 1954", "24 mai 1954", "Lower case     04 May 1954"},
        {"mai 1954", "mai 1954", "Lower case     04 May 1954"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = LanguageLines(3616);
        lines[2286] = c.line2287;
        folder_.write("Test.kww", lines);
        OptionsFRM form;
        form.SavedFlag = -1;
        EXPECT_EQ(form.OptionMonth[1]->text(), Q(c.month1)) << c.line2287;
        EXPECT_EQ(form.OptionMonth[2]->text(), Q(c.month2)) << c.line2287;
    }
}

TEST_F(OptionsTextsTest, EmptyAndBlankLinesLeaveTheEnglishTexts)
{
    std::vector<std::string> lines = LanguageLines(3616);
    lines[2343] = "   ";  // 2344: not blank is required
    lines[2349] = "   ";  // 2350: only an empty line is passed over
    lines[3601] = "";     // 3602: line 2337 stays
    lines[2270] = "";     // 2271
    folder_.write("Test.kww", lines);
    OptionsFRM form;
    form.SavedFlag = -1;
    EXPECT_EQ(form.OptionCHK[11]->text(), QStringLiteral("Do not use MS Sans Serif font for screen"));
    EXPECT_EQ(form.sortlab->text(), QStringLiteral("   "));
    EXPECT_EQ(form.OptionEditor[0]->text(), Q("L2337"));
    EXPECT_EQ(form.DateFrame->title(), QStringLiteral("Da&te format"));
}

TEST_F(OptionsTextsTest, WithoutALanguageNoFileIsRead)
{
    LanguageLoaded = 0;
    OptionsFRM form;
    form.SavedFlag = -1;
    EXPECT_TRUE(ui_->messages.empty());
    EXPECT_EQ(form.SSIndexTab1->tabText(4), QStringLiteral("Tab 4"));
}

} // namespace
} // namespace kw
