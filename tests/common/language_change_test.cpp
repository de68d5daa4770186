#include "common/language_change.h"

#include "common/error_trap.h"
#include "common/globals.h"
#include "common/language_file.h"
#include "common/language_tables.h"
#include "common/messages.h"
#include "common/options.h"
#include "language_fixture.h"
#include "platform/runtime.h"
#include "platform/window_registry.h"
#include "support/qt_app.h"
#include "support/recording_main_view.h"
#include "support/scripted_ui.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace kw {
namespace {

using Lines = std::vector<std::string>;

constexpr unsigned Red = 0x0000FF;

// A complete language file whose line 4 names the language.
Lines LanguageLines(const std::string& name)
{
    Lines lines = test::NumberedLines(7662);
    lines[3] = name;
    return lines;
}

class LanguageChange : public ::testing::Test {
protected:
    void SetUp() override
    {
        LanguageButtonsOn = 1;
        FirstStartMark = 0;
        LanguageOffered = 0;
        folder.write("ENGLISH.KWW", LanguageLines("English"));
        // The options file: 20 records of 66 characters.
        std::ofstream options(folder.folder() / "KWOPTION.P6", std::ios::binary);
        for (int record = 1; record <= 20; ++record)
            options << Fixed("Opt" + std::to_string(record) + "=", 64) << "\r\n";
    }
    void TearDown() override
    {
        CloseNumbered(LanguageFileNumber);
        TraceStack = TraceStackState{};
        HelpFile.clear();
        ReportTextFile.clear();
        WordingFile.clear();
    }

    std::string optionRecord(int record) const
    {
        RandomFile options(folder.folder() / "KWOPTION.P6", 66);
        return options.get(record);
    }

    // The language dialog picks `file`.
    void pickInDialog(const std::string& file)
    {
        view.languageDialog = [file] { LanguageFile = file; };
    }

    test::LanguageFolder folder{"ENGLISH.KWW"};
    test::ScopedScriptedUi ui;
    test::RecordingMainView view;
};

TEST_F(LanguageChange, FirstUseLinesAreTheFourHintsNorwegianWithTheLastTwoInRed)
{
    MSG[704] = "first";
    MSG[705] = "second";
    MSG[706] = "third";
    MSG[708] = "  ";

    ShowFirstUseLines();
    EXPECT_EQ(view.firstUseLines, (std::vector<std::pair<std::string, unsigned>>{
                                      {"  first", 0}, {"  second", 0}, {"  third", 0}, {"    ", 0}}));

    LanguageFile = "NORWAY.KWW";
    ShowFirstUseLines();
    EXPECT_EQ(view.firstUseLines, (std::vector<std::pair<std::string, unsigned>>{
                                      {"  first", 0}, {"  second", 0}, {"  third", Red}, {"    ", Red}}));
    EXPECT_EQ(view.firstUseColor, 0u) << "black again afterwards";
}

TEST_F(LanguageChange, LanguageButtonsNameTheOtherInstalledLanguages)
{
    folder.write("LANGUAGE.KWW", LanguageLines("not a language"));
    folder.write("WORKFILE.KWW", LanguageLines("not a language"));
    ShowLanguageButtons();
    for (const char* button : {"Command8", "Command9", "Command10"})
        EXPECT_EQ(view.controlVisible(button), false) << button;

    for (const char* name : {"DANSK", "DEUTSCH", "FRANCAIS", "NORWAY", "SWEDISH"})
        folder.write(std::string(name) + ".KWW", LanguageLines(std::string(name) + " name"));
    folder.write("SHORT.KWW", {"a", "b"});
    ShowLanguageButtons();
    EXPECT_EQ(view.controlCaption("Command8"), "DANSK name");
    EXPECT_EQ(view.controlCaption("Command9"), "DEUTSCH name");
    EXPECT_EQ(view.controlCaption("Command10"), "FRANCAIS name");
    EXPECT_EQ(view.controlVisible("Command10"), true);
    EXPECT_EQ(OpenedFile(LanguageFileNumber), nullptr) << "the last file read is closed";

    LanguageButtonsOn = 0;
    ShowLanguageButtons();
    EXPECT_EQ(view.controlVisible("Command8"), false);
}

TEST_F(LanguageChange, AFirstStartOffersTheLanguageDialogOnceWhenAnotherLanguageIsInstalled)
{
    FirstStartMark = 888;
    ShowLanguageButtons();
    EXPECT_EQ(std::count(view.effects.begin(), view.effects.end(), "showLanguageDialog"), 0)
        << "only English installed";

    folder.write("DEUTSCH.KWW", LanguageLines("Deutsch"));
    ShowLanguageButtons();
    ShowLanguageButtons();
    EXPECT_EQ(std::count(view.effects.begin(), view.effects.end(), "showLanguageDialog"), 1);
    EXPECT_EQ(LanguageOffered, 1);
}

TEST_F(LanguageChange, TheSameLanguageOrACancelledDialogReadsNothing)
{
    MSG[704] = "kept";
    changelang_Click();

    EXPECT_EQ(LanguageFile, "ENGLISH.KWW");
    EXPECT_EQ(MSG[704], "kept");
    EXPECT_EQ(std::count(view.effects.begin(), view.effects.end(), "showWelcomePanel"), 0);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(LanguageChange, AMissingLanguageFileKeepsThePreviousLanguage)
{
    std::vector<std::string> expected;
    for (const std::string picked : {"GONE.KWW", "../ENGLISH.KWW"}) {
        pickInDialog(picked);
        changelang_Click();
        EXPECT_EQ(LanguageFile, "ENGLISH.KWW") << picked;
        expected.push_back("did not find " + picked);
    }
    std::vector<std::string> shown;
    for (const auto& message : ui->messages)
        shown.push_back(message.text);
    EXPECT_EQ(shown, expected);
}

TEST_F(LanguageChange, ANewLanguageIsPutInForce)
{
    test::EnsureApp();
    folder.write("DEUTSCH.KWW", LanguageLines("Deutsch"));
    folder.write("DEUTSCH.R6", {"x"});
    folder.write("DEUTSCH-CustomWording.DTA", {"x"});
    folder.write("DEUTSCH.EVE", {"1900 event", "1901 event"});
    auto* edit = new QWidget;
    windows().add("EditForm", edit);
    auto* other = new QWidget;
    windows().add("SomethingElse", other);
    pickInDialog("DEUTSCH.KWW");

    changelang_Click();

    EXPECT_EQ(LanguageFile, "DEUTSCH.KWW");
    EXPECT_EQ(LanguageLoaded, 1);
    EXPECT_EQ(ShortWords[4], "Deutsch") << "the tables were loaded from the new file";
    EXPECT_FALSE(windows().isLoaded("EditForm"));
    EXPECT_TRUE(windows().isLoaded("SomethingElse"));
    EXPECT_EQ(HelpFile, "kw6w.chm");
    EXPECT_EQ(ReportTextFile, "DEUTSCH.R6");
    EXPECT_EQ(WordingFile, "DEUTSCH-CustomWording.DTA");
    EXPECT_EQ(optionRecord(16), Fixed("Opt16=", 6) + Fixed("DEUTSCH.KWW", 42) + Fixed("", 16) + "\r\n");
    EXPECT_EQ(optionRecord(15), Fixed("Opt15=", 64) + "\r\n");
    EXPECT_EQ(*ReadFileLines(folder.folder() / "KWEVENTS.TXT", 1, 2), (Lines{"1900 event", "1901 event"}));
    EXPECT_EQ(std::count(view.effects.begin(), view.effects.end(), "showWelcomePanel"), 1);
    EXPECT_EQ(view.controlVisible("OpenPanel"), false);
    EXPECT_EQ(view.controlCaption("Command8"), "English") << "the buttons now offer English";
    EXPECT_EQ(TraceStack.Depth, 0);
    delete other;
}

TEST_F(LanguageChange, CompanionFilesFallBackToTheEnglishOnes)
{
    struct Case {
        std::string language;
        Lines present;
        std::string help;
        std::string report;
        std::string wording;
    };
    const Case cases[] = {
        {"DEUTSCH.KWW", {"DEUTSCH.CHM", "DEUTSCH.R6", "DEUTSCH-CustomWording.DTA"}, "DEUTSCH.CHM", "DEUTSCH.R6",
         "DEUTSCH-CustomWording.DTA"},
        {"DEUTSCH.KWW", {"DEUTSCH.HLP", "Non-English-CustomWording.DTA"}, "DEUTSCH.HLP", "ENGLISH.R6",
         "Non-English-CustomWording.DTA"},
        {"DEUTSCH.KWW", {}, "kw6w.chm", "ENGLISH.R6", "English-CustomWording.DTA"},
        {"NY-NORSK.KWW", {"NORWAY.CHM"}, "NORWAY.CHM", "ENGLISH.R6", "English-CustomWording.DTA"},
        {"NY-NORSK.KWW", {"NORWAY.HLP"}, "NORWAY.HLP", "ENGLISH.R6", "English-CustomWording.DTA"},
        {"NORWAY.KWW", {"Norway_Bokmaal-CustomWording.DTA"}, "kw6w.chm", "ENGLISH.R6",
         "Norway_Bokmaal-CustomWording.DTA"},
        {"ENGLISH.KWW", {"KW6W.CHM", "ENGLISH-CustomWording.DTA"}, "KW6W.CHM", "ENGLISH.R6",
         "ENGLISH-CustomWording.DTA"},
        {"Deutsch.kww", {}, "KW6W.CHM", "ENGLISH.R6", "ENGLISH-CustomWording.DTA"},
    };
    for (const auto& c : cases) {
        test::LanguageFolder caseFolder{c.language};
        for (const auto& name : c.present)
            caseFolder.write(name, {"x"});
        SetCompanionFileNames();
        EXPECT_EQ(HelpFile, c.help) << c.language;
        EXPECT_EQ(ReportTextFile, c.report) << c.language;
        EXPECT_EQ(WordingFile, c.wording) << c.language;
    }
}

} // namespace
} // namespace kw
