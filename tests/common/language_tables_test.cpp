#include "common/language_tables.h"

#include "common/error_trap.h"
#include "common/event_names.h"
#include "common/globals.h"
#include "common/language_tables_english.h"
#include "common/messages.h"
#include "common/options.h"
#include "language_fixture.h"
#include "platform/kw_error.h"
#include "platform/runtime.h"
#include "support/recording_main_view.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kw {
namespace {

using Lines = std::vector<std::string>;

constexpr int FullLength = 7662;

// The built-in English text of a message number; nullopt for a number without one.
std::optional<std::string> EnglishText(int number)
{
    for (const auto& range : EnglishMessageRanges())
        if (number >= range.first && number <= range.last())
            return std::string(range.texts[static_cast<std::size_t>(number - range.first)]);
    return std::nullopt;
}

// Lines "L1" to "L<count>" with the changes a case makes.
Lines FileOf(int count, const std::vector<std::pair<int, std::string>>& changes = {})
{
    Lines lines = test::NumberedLines(count);
    for (const auto& [line, text] : changes)
        lines[static_cast<std::size_t>(line - 1)] = text;
    return lines;
}

class LoadMessagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::fill(MSG.begin(), MSG.end(), "previous");
        std::fill(ShortWords.begin(), ShortWords.end(), "");
        PrivacyText = "unchanged";
        MonthStyle = 1;
    }
    void TearDown() override
    {
        CloseNumbered(LanguageFileNumber);
        TraceStack = TraceStackState{};
    }

    // Writes the lines as the chosen language file, opens it as file number 2
    // and loads the tables from it.
    void load(const Lines& lines)
    {
        folder.write(LanguageFile, lines);
        CloseNumbered(LanguageFileNumber);
        OpenNumbered(LanguageFileNumber, folder.folder() / LanguageFile, FileMode::Input);
        LoadMessages();
    }

    test::LanguageFolder folder{"TEST.KWW"};
    test::ScopedScriptedUi ui;
    test::RecordingMainView view;
};

TEST_F(LoadMessagesTest, ACompleteFileSetsEveryTableAndStaysOpenAtItsEnd)
{
    load(FileOf(FullLength));

    EXPECT_EQ(ShortWords[1], "L1");
    EXPECT_EQ(ShortWords[179], "L179");
    EXPECT_EQ(MainCaptions[180], "L180");
    EXPECT_EQ(MainCaptions[407], "L407");
    EXPECT_EQ(MSG[44], "L408");
    EXPECT_EQ(MSG[34], "L410");
    EXPECT_EQ(MSG[428], "L1900");
    EXPECT_EQ(MSG[2415], "L2415");
    EXPECT_EQ(MSG[212], "L4297");
    EXPECT_EQ(MSG[1124], "L5231");
    EXPECT_EQ(MSG[7662], "L7662");
    EXPECT_EQ(MSG[5583], "L5583") << "the later line wins";
    EXPECT_EQ(MSG[444], "L4562") << "the later line wins";
    EXPECT_EQ((Lines{MSG[951], MSG[952], MSG[953], MSG[954]}), (Lines{"L5065", "L5066", "L5067", "L5068"}));
    EXPECT_EQ(MSG[89], "L4058 L4059");
    EXPECT_EQ((Lines{MSG[720], MSG[721], MSG[722], MSG[723]}), Lines(4, "L3060"));
    EXPECT_EQ(MSG[725], "L3061");
    EXPECT_EQ(MSG[85], "(internal textfile)") << "\"L3131\" is shorter than 8 characters";
    EXPECT_EQ(EventName[1], "L2950");
    EXPECT_EQ(EventName[82], "L2983");
    EXPECT_EQ(EventName[970], "L3039");
    EXPECT_EQ(EventName[235], "L3040");
    EXPECT_EQ(EventName[237], "L3042");
    EXPECT_EQ(EventName[502], "L7425");
    EXPECT_EQ(EventName[340], std::string(19, '-'));
    EXPECT_EQ(PlaceWord[1], "L3046");
    EXPECT_EQ(PlaceWord[6], "L3051");
    EXPECT_EQ(AltNameType[1], "L3072");
    EXPECT_EQ(AltNameType[95], "L3087");
    EXPECT_EQ(AltNameType[85], "L3090");
    EXPECT_EQ(FamilyEventWording[701][1], "L6347");
    EXPECT_EQ(FamilyEventWording[703][1], "L6363");
    EXPECT_EQ(FamilyEventWording[920][16], "L6666");
    EXPECT_EQ(AddSourceCaption, "L4119");

    SequentialFile* file = OpenedFile(LanguageFileNumber);
    ASSERT_NE(file, nullptr) << "the load leaves the language file open";
    EXPECT_TRUE(file->eof());
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(LoadMessagesTest, ShortWordsAreFittedAndCopiedAfterLine179)
{
    load(FileOf(FullLength, {{26, ""}, {27, "about"}, {76, "NOTUSEDHERE!"}, {102, "J"}, {103, ""}, {116, "adop"}}));

    EXPECT_EQ(ShortWords[26], "") << "an empty qualifier stays empty";
    EXPECT_EQ(ShortWords[27], "abo");
    EXPECT_EQ(ShortWords[28], "L28");
    EXPECT_EQ(ShortWords[76], "NOTUSEDHER");
    EXPECT_EQ(ShortWords[102], "J  ");
    EXPECT_EQ(ShortWords[103], "   ");
    EXPECT_EQ(ShortWords[110], "L11");
}

TEST_F(LoadMessagesTest, AFileEndingBeforeATestedLineIsReportedAndTheRestStaysAsItWas)
{
    load(FileOf(1495));

    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "Language file is damaged or too short. Number of lines= 1496");
    EXPECT_EQ(MSG[14], "L1482");
    EXPECT_EQ(MSG[428], "previous") << "no English text and no line: the previous load's text stays";
    EXPECT_EQ(MSG[61], "previous");
    EXPECT_EQ(MSG[212], *EnglishText(212));
    // Copies made right after line 407.
    EXPECT_EQ((Lines{MSG[429], MSG[166], MSG[58], MSG[96], MSG[1492], MSG[1493], MSG[1494]}),
              (Lines{"L186", "L245", "L191", "L356", "L360", "L361", "L362"}));
    // The post-processing ran: privacy text, captions and titles.
    EXPECT_EQ(PrivacyText, "L408");
    EXPECT_EQ(view.controlCaption("file"), "L181");
    EXPECT_EQ(view.caption, "L145");
    EXPECT_EQ(view.frameCaption, "L145 6.6");
}

TEST_F(LoadMessagesTest, AFileEndingBeforeAnUntestedLineIsAReadErrorWithoutPostProcessing)
{
    try {
        load(FileOf(1489));
        FAIL() << "no read error";
    } catch (const KwError& e) {
        EXPECT_EQ(e.number(), 62);
    }
    EXPECT_EQ(MSG[33], "previous") << "line 1490 was not read";
    EXPECT_EQ(MSG[32], "L1489");
    EXPECT_EQ(PrivacyText, "unchanged");
    EXPECT_FALSE(view.controlCaption("file"));
}

TEST_F(LoadMessagesTest, ASeparatorAtLine7626EndsTheReading)
{
    load(FileOf(FullLength, {{7626, "---"}}));

    EXPECT_EQ(MSG[7625], "L7625");
    for (const int number : {7626, 7640, 7662})
        EXPECT_EQ(MSG[static_cast<std::size_t>(number)], *EnglishText(number)) << number;
    EXPECT_EQ(PrivacyText, "L408");
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(LoadMessagesTest, TheWivesAndHusbandsHeadingsAreEnglishWhenTheFileEndsAmongTheirLines)
{
    load(FileOf(6230));

    EXPECT_EQ(MSG[6209], "L6209");
    EXPECT_EQ(MSG[6210], "Wives of");
    EXPECT_EQ(MSG[6211], "Husbands of");
    EXPECT_TRUE(ui->messages.empty()) << "a quiet end";
}

TEST_F(LoadMessagesTest, EmptyAndShortLinesTakeTheirFallbacks)
{
    load(FileOf(FullLength, {{1363, ""},
                             {408, "   "},
                             {1367, ""},
                             {2001, ""},
                             {2658, ""},
                             {3131, "1234567"},
                             {4058, ""},
                             {4159, ""},
                             {4170, ""},
                             {4204, ""},
                             {2981, ""},
                             {3009, ""},
                             {3088, " "},
                             {3800, ""},
                             {4509, "  "},
                             {2582, ""}}));

    EXPECT_EQ((Lines{MSG[5], MSG[6], MSG[11]}),
              (Lines{"Print pages", "All", "First page number must be less than the skipped to page number."}));
    EXPECT_EQ(MSG[44], "(details excluded)");
    EXPECT_EQ(PrivacyText, "(details excluded)");
    EXPECT_EQ(MSG[331], "Stop with");
    EXPECT_EQ(MSG[61], "Merge duplicate sources");
    EXPECT_EQ(MSG[25], "bur.");
    EXPECT_EQ(MSG[85], "(internal textfile)");
    EXPECT_EQ(MSG[89], *EnglishText(89));
    EXPECT_EQ(MSG[93], "L4060") << "line 4059 is dropped, reading goes on";
    for (const int number : {138, 144, 145, 146, 447, 456, 155, 156})
        EXPECT_EQ(MSG[static_cast<std::size_t>(number)], *EnglishText(number)) << number;
    EXPECT_EQ(MSG[147], "L4181") << "reading goes on after a dropped group";
    EXPECT_EQ(EventName[233], "Yartzeit");
    EXPECT_EQ(EventName[555], "Property");
    EXPECT_EQ(EventName[1], "L2950");
    EXPECT_EQ(AltNameType[68], "Formerly known as");
    EXPECT_EQ(MSG[987], *EnglishText(987));
    EXPECT_EQ(MSG[427], *EnglishText(427));
    EXPECT_FALSE(view.controlCaption("MarriagesLBL")) << "an empty caption line leaves the caption";
}

TEST_F(LoadMessagesTest, LinesThatGiveText)
{
    load(FileOf(FullLength, {{3131, "12345678"}, {408, "abcdefghijklmnopqrstuvwxyz"}, {1363, "x"}}));

    EXPECT_EQ(MSG[85], "12345678");
    EXPECT_EQ(MSG[44], "abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(PrivacyText, "abcdefghijklmnopqrst");
    EXPECT_EQ(MSG[5], "L1357");
    EXPECT_EQ(MSG[11], "x");
    EXPECT_EQ(view.controlCaption("MarriagesLBL"), "L2582");
    EXPECT_EQ(view.controlCaption("WitListMNU"), "L3770");
    EXPECT_EQ(MSG[60], "L3770");
}

TEST_F(LoadMessagesTest, LanguageSpecificRules)
{
    struct Case {
        const char* file;
        std::vector<std::pair<int, std::string>> changes;
        std::vector<std::pair<int, std::string>> events; // event number, name
        std::vector<std::pair<int, std::string>> messages;
        std::string privacy;
    };
    const Case cases[] = {
        {"NORWAY.KWW", {{3040, ""}, {3041, " "}, {3042, ""}},
         {{235, "Stadfesting"}, {236, "Introduksjon"}, {237, "Jordfestet"}}, {}, "L408"},
        {"OTHER.KWW", {{3040, ""}, {6264, "Hjemmed\xe5p"}}, {{235, "Hjemmed\xe5p"}, {236, "L3041"}}, {}, "L408"},
        {"DUTCH.KWW", {{2951, "Gedoopt"}, {2952, "Gedoopt"}, {408, "geen gegevens (i.v.m. privacy)"}},
         {{5, "Gedoopt"}, {9, "Gedoopt2"}}, {}, "(blanco ivm privacy)"},
        {"DUTCH2.KWW", {{2951, "Gedoopt"}}, {{5, "Gedoopt"}, {9, "L2952"}}, {}, "L408"},
        {"ENGLISH.KWW", {}, {}, {{720, *EnglishText(720)}, {723, *EnglishText(723)}, {725, *EnglishText(725)}},
         "L408"},
        {"FRENCH.KWW", {{5577, "Affiche les mots: N\xe9 D\xe9" "c\xe9" "d\xe9"}, {5578, "Affiche les abr\xe9viations: b. d."}},
         {}, {{1496, "Affiche les mots: Naissance D\xe9" "c\xe8s"}, {1497, "Affiche les abr\xe9viations: n. d."}},
         "L408"},
    };
    for (const auto& c : cases) {
        LanguageFile = c.file;
        load(FileOf(FullLength, c.changes));
        for (const auto& [event, name] : c.events)
            EXPECT_EQ(EventName[static_cast<std::size_t>(event)], name) << c.file << " event " << event;
        for (const auto& [number, text] : c.messages)
            EXPECT_EQ(MSG[static_cast<std::size_t>(number)], text) << c.file << " MSG " << number;
        EXPECT_EQ(PrivacyText, c.privacy) << c.file;
    }
}

TEST_F(LoadMessagesTest, MonthNamesAndDayLeadFollowTheMonthStyle)
{
    struct Case {
        int16_t style;
        std::string months;
        std::string lead;
    };
    const std::string mixed = "JanFebMarAprMayJunJulAugSepOctNovDec";
    const std::string upper = "JANFEBMARAPRMAYJUNJULAUGSEPOCTNOVDEC";
    const Case cases[] = {{0, upper, "0"}, {1, mixed, " "}, {2, mixed, "0"}, {3, upper, " "}};
    for (const auto& c : cases) {
        MonthStyle = c.style;
        load(FileOf(FullLength, {{120, mixed}, {111, "Portrait"}, {112, "Landscape"}, {67, "*"}, {68, "+"},
                                 {69, "&"}}));
        EXPECT_EQ(MonthNames, c.months) << c.style;
        EXPECT_EQ(DayLead, c.lead) << c.style;
    }
    EXPECT_EQ(PortraitText, "Portrait");
    EXPECT_EQ(LandscapeText, "Landscape");
    EXPECT_EQ((Lines{EventSymbols[67], EventSymbols[68], EventSymbols[69]}), (Lines{"*", "+", "&"}));
}

TEST_F(LoadMessagesTest, MainWindowCaptions)
{
    load(FileOf(FullLength, {{214, "  "}, {215, "Count"}, {257, ""}, {5730, "All reports"}}));

    EXPECT_EQ(view.controlCaption("convert45"), "L195");
    EXPECT_EQ(view.controlCaption("indent"), "L213");
    EXPECT_FALSE(view.controlCaption("family4")) << "a blank caption line leaves the caption";
    EXPECT_EQ(view.controlCaption("CountOfD"), "Count");
    EXPECT_EQ(view.controlVisible("CountOfD"), true);
    EXPECT_EQ(view.controlCaption("StatLabel", 5), "L388");
    EXPECT_EQ(view.controlCaption("StatLabel", 0), "L392");
    EXPECT_EQ(view.controlCaption("Command3D", 1), "L393");
    EXPECT_EQ(view.controlCaption("StatLabel", 9), "L7412");
    EXPECT_EQ(view.controlCaption("Fixpath", 0), "L7631");
    EXPECT_EQ(view.controlCaption("alphafirst"), "Alphabetical display (First name)");
    EXPECT_EQ(view.controlCaption("Label23"), "All reports");
    EXPECT_EQ(view.controlCaption("AddSourMNU"), "L4119");
    EXPECT_EQ(view.controlCaption("Label20"), MSG[1056] + " " + MSG[1057]);
    EXPECT_EQ(view.controlVisible("Command6"), false);
    EXPECT_EQ(view.controlCaption("convert"), "L3365");
    EXPECT_FALSE(view.controlCaption("GeneralTodoMNU")) << "message 584 is the full-family notice";
}

TEST_F(LoadMessagesTest, TheEnglishFileWidensLabel23AndTwoLanguagesShowTheLanguageButton)
{
    LanguageFile = "ENGLISH.KWW";
    load(FileOf(FullLength, {{5730, "All reports"}}));
    EXPECT_EQ(view.controlCaption("Label23"), "These buttons show just a few of the reports. All reports");
    EXPECT_EQ(view.controlWidths[std::make_pair(std::string("Label23"), -1)], 2890);

    LanguageFile = "CZECH.KWW";
    load(FileOf(FullLength));
    EXPECT_EQ(view.controlCaption("Command6"), "Click to change language");
    EXPECT_EQ(view.controlVisible("Command6"), true);
}

TEST_F(LoadMessagesTest, WideScreenItemsFollowTheLanguagesWordingOf1024By768)
{
    struct Case {
        const char* file;
        std::string line; // MSG 1061
        std::string set1440;
        std::string set1280;
    };
    const Case cases[] = {
        {"OTHER.KWW", "auf 1024 mal 768 setzen", "auf 1440 mal 900 setzen", "auf 1280 mal 900 setzen"},
        {"OTHER.KWW", "auf 800 mal 768 setzen", "set to 1440 by 900", "set to 1280 by 900"},
        {"OTHER.KWW", "auf 1024 mal 600", "set to 1440 by 900", "set to 1280 by 900"},
        {"ENGLISH.KWW", "set to 1024 by 768", "set to 1440 by 900", "set to 1280 by 900"},
    };
    for (const auto& c : cases) {
        LanguageFile = c.file;
        load(FileOf(FullLength, {{5168, c.line}}));
        ASSERT_EQ(MSG[1061], c.line);
        EXPECT_EQ(view.controlCaption("set1440"), c.set1440) << c.line;
        EXPECT_EQ(view.controlCaption("set1280"), c.set1280) << c.line;
    }
}

TEST_F(LoadMessagesTest, AShorterSecondFileLeavesEnglishWhereItHasEnglishAndTheFirstFileElsewhere)
{
    load(FileOf(FullLength));
    LanguageFile = "SHORT.KWW";
    load(FileOf(2500, {{1, "second"}, {2166, "second 2166"}}));

    EXPECT_EQ(ShortWords[1], "second");
    EXPECT_EQ(MSG[212], *EnglishText(212)) << "English again for a line the shorter file lacks";
    EXPECT_EQ(MSG[7662], *EnglishText(7662));
    EXPECT_EQ(MSG[81], *EnglishText(81));
    EXPECT_EQ(MSG[59], "second 2166") << "lines both files have come from the second";
    EXPECT_EQ(MSG[25], "L2658") << "no English text: the first file's text stays";
    EXPECT_EQ(FamilyEventWording[701][1], "L6347");
}

TEST_F(LoadMessagesTest, EnglishTextsAreBackBeforeTheFileIsRead)
{
    load(FileOf(FullLength));
    ASSERT_EQ(MSG[487], "L4605");

    LanguageFile = "TINY.KWW";
    try {
        load(FileOf(10));
    } catch (const KwError&) {
    }
    EXPECT_EQ(MSG[487], "To delete the link to this repository, close this screen and");
    EXPECT_EQ(MSG[488], "then pick File, Delete link to repository.");
    EXPECT_EQ(MSG[489], "Can not find relationship file called:");
    for (int number = 110; number <= 121; ++number)
        EXPECT_EQ(MSG[static_cast<std::size_t>(number)], "") << number;
    EXPECT_EQ(MSG[451], *EnglishText(451));
    EXPECT_EQ(ShortWords[10], "L10");
}

} // namespace
} // namespace kw
