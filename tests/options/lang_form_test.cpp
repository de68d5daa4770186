#include "options/lang_form.h"

#include "common/globals.h"
#include "common/language_fixture.h"
#include "common/options.h"
#include "platform/geometry.h"
#include "platform/window_registry.h"
#include "support/qt_app.h"
#include "support/scripted_ui.h"

#include <QCheckBox>
#include <QListWidget>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace kw {
namespace {

using test::LanguageFolder;

class LangFormTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { test::EnsureApp(); }

    LangFormTest()
    {
        folder_.write("ENGLISH.KWW", {"1", "2", "3", "English"});
        folder_.write("Deutsch.kww", {"1", "2", "3", "Deutsch", "5"});
        folder_.write("LANGUAGE.KWW", {"1", "2", "3", "not a language"});
        folder_.write("WORKFILE.KWW", {"1", "2", "3", "not a language"});
        folder_.write("NORSK.KWW", {"Norsk"});
        folder_.write("notes.txt", {"1", "2", "3", "not a language file"});
        LanguageButtonsOn = 1;
    }

    std::vector<std::string> entries(const LangForm& form) const
    {
        std::vector<std::string> texts;
        for (int row = 0; row < form.List1->count(); ++row)
            texts.push_back(form.List1->item(row)->text().toStdString());
        return texts;
    }

    test::ScopedScriptedUi ui_;
    LanguageFolder folder_{"DEUTSCH.KWW"};
};

TEST_F(LangFormTest, TheListHoldsTheLanguageFilesOfTheProgramFolder)
{
    LangForm form;
    const std::vector<std::string> expected{
        "Deutsch" + std::string(7, ' ') + "\tDeutsch",
        "ENGLISH" + std::string(7, ' ') + "\tEnglish",
        "NORSK" + std::string(10, ' ') + "\tNorsk", // a file shorter than four lines shows its last line
    };
    EXPECT_EQ(entries(form), expected);
}

TEST_F(LangFormTest, TheCurrentLanguageIsSelectedWhenTheWindowOpens)
{
    struct Case {
        const char* languageFile;
        int row;
    };
    for (const Case c : {Case{"DEUTSCH.KWW", 0}, Case{"norsk.kww", 2}, Case{"ENGLISH.KWW", 1}, Case{"X.KWW", 0}}) {
        LanguageFile = c.languageFile;
        LangForm form;
        EXPECT_EQ(form.List1->currentRow(), c.row) << c.languageFile;
    }
}

TEST_F(LangFormTest, SelectingAnEntryChoosesItsLanguageAndHelpFile)
{
    LangForm form;
    form.List1->setCurrentRow(2);
    form.SelectCMD_Click();
    EXPECT_EQ(LanguageFile, "NORSK.KWW");
    EXPECT_EQ(HelpFile, "NORSK.HLP");
    EXPECT_EQ(ui_->beeps, 0);
    EXPECT_FALSE(std::filesystem::exists(folder_.folder() / "KWOPTION.P6"));
}

TEST_F(LangFormTest, CancelChangesNothing)
{
    HelpFile = "DEUTSCH.HLP";
    LangForm form;
    form.List1->setCurrentRow(1);
    form.Check1->setChecked(false);
    form.CancelCMD_Click();
    EXPECT_EQ(LanguageFile, "DEUTSCH.KWW");
    EXPECT_EQ(HelpFile, "DEUTSCH.HLP");
    EXPECT_EQ(LanguageButtonsOn, 1);
}

TEST_F(LangFormTest, AChangedButtonChoiceIsWrittenAndTheChosenLanguageKept)
{
    ReadOptions(); // the options file of this program folder
    LanguageButtonsOn = 1;
    SaveOptions();
    LangForm form;
    form.List1->setCurrentRow(1);
    form.Check1->setChecked(false);
    form.SelectCMD_Click();
    EXPECT_EQ(LanguageButtonsOn, 0);
    EXPECT_EQ(LanguageFile, "ENGLISH.KWW");
    std::ifstream in(folder_.folder() / "KWOPTION.P6", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(bytes.substr(4 * 11, 11), "Langb=0  \r\n");
}

TEST_F(LangFormTest, WithoutLanguageFilesSelectBeeps)
{
    for (const char* file : {"ENGLISH.KWW", "Deutsch.kww", "NORSK.KWW"})
        std::filesystem::remove(folder_.folder() / file);
    LangForm form;
    EXPECT_EQ(form.List1->count(), 0);
    form.SelectCMD_Click();
    EXPECT_EQ(ui_->beeps, 1);
    EXPECT_EQ(LanguageFile, ".KWW");
    EXPECT_EQ(HelpFile, "KW6W.HLP");
}

TEST_F(LangFormTest, AnEntryNamesTheBaseNameBeforeADotInItsFirstNineCharacters)
{
    folder_.write("LONGNAME1.KWW", {"1", "2", "3", "Long"});
    folder_.write("ABCDEFGH.KWW", {"1", "2", "3", "Eight"});
    EXPECT_EQ(LanguageListEntry(folder_.folder() / "LONGNAME1.KWW"), "LONGNAME1.KWW" + std::string(7, ' ') + "\tLong");
    EXPECT_EQ(LanguageListEntry(folder_.folder() / "ABCDEFGH.KWW"), "ABCDEFGH" + std::string(7, ' ') + "\tEight");
    EXPECT_EQ(LanguageListEntry(folder_.folder() / "MISSING.KWW"), "MISSING" + std::string(7, ' ') + "\tproblem");
}

TEST_F(LangFormTest, TheWindowTakesTheMainWindowsSizeAtTheTopLeft)
{
    QWidget main;
    windows().add("KWMain", &main);
    struct Case {
        double width, height;
        double formWidth, formHeight;
        bool pictureCentred;
    };
    for (const Case c : {Case{8000, 6000, 9600, 7200, false}, Case{12000, 9000, 12000, 9000, true}}) {
        SetTwips(&main, 900, 600, c.width, c.height);
        LangForm form;
        EXPECT_EQ(TwipsLeft(&form), 0);
        EXPECT_EQ(TwipsTop(&form), 0);
        EXPECT_EQ(TwipsWidth(&form), c.formWidth);
        EXPECT_EQ(TwipsHeight(&form), c.formHeight);
        if (c.pictureCentred) {
            EXPECT_EQ(TwipsLeft(form.Picture1), (c.formWidth - TwipsWidth(form.Picture1)) / 2 - 500);
        }
    }
}

} // namespace
} // namespace kw
