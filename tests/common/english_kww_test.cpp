// The shipped English language file against the program's own tables: its
// length, line ends, window-block separators, that loading it changes no
// built-in English text, and that every line a built window reads carries its
// English text.

#include "common/event_names.h"
#include "common/language_blocks.h"
#include "common/language_file.h"
#include "common/language_tables.h"
#include "common/language_tables_english.h"
#include "common/language_tables_map.h"
#include "common/messages.h"
#include "common/globals.h"
#include "common/options.h"
#include "language_fixture.h"
#include "platform/runtime.h"
#include "support/recording_main_view.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace kw {
namespace {

using test::ShippedEnglish;

std::string FileBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The lines of the shipped file, line n at index n - 1; every line must end in CR LF.
std::vector<std::string> ShippedLines()
{
    const std::string bytes = FileBytes(ShippedEnglish);
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const auto end = bytes.find("\r\n", start);
        if (end == std::string::npos) {
            ADD_FAILURE() << "the last line has no CR LF";
            break;
        }
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

const LineMapRow& RowOf(int line)
{
    for (const auto& row : LanguageLineMap())
        if (line >= row.first && line <= row.last)
            return row;
    throw std::out_of_range("line " + std::to_string(line));
}

TEST(EnglishKww, HasEveryLineOfTheMapWithCrLfAndNoStrayLineBreaks)
{
    const auto lines = ShippedLines();
    EXPECT_EQ(lines.size(), static_cast<std::size_t>(LastMappedLine));
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].find_first_of("\r\n"), std::string::npos) << "line " << i + 1;
}

TEST(EnglishKww, TheLineMapCoversLines1To7662WithoutGaps)
{
    int next = 1;
    for (const auto& row : LanguageLineMap()) {
        EXPECT_EQ(row.first, next);
        EXPECT_LE(row.first, row.last);
        next = row.last + 1;
    }
    EXPECT_EQ(next, LastMappedLine + 1);
}

TEST(EnglishKww, EveryBlockSeparatorIsInPlaceAndNoOtherLineLooksLikeOne)
{
    const auto lines = ShippedLines();
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(LastMappedLine));
    std::set<int> separators;
    for (const auto& block : LanguageBlocks()) {
        EXPECT_LT(block.separatorLine, block.lastLine) << block.window;
        EXPECT_EQ(lines[static_cast<std::size_t>(block.separatorLine - 1)], "---")
            << block.window << " line " << block.separatorLine;
        EXPECT_EQ(RowOf(block.separatorLine).target, LineTarget::Skip)
            << block.window << ": the message tables must not take the separator line";
        separators.insert(block.separatorLine);
    }
    for (int line = 1; line <= LastMappedLine; ++line) {
        if (!separators.contains(line)) {
            EXPECT_NE(lines[static_cast<std::size_t>(line - 1)], "---") << "line " << line;
        }
    }
}

TEST(EnglishKww, BlocksAreFoundByWindow)
{
    EXPECT_EQ(LanguageBlockOf("ErrorReportForm").separatorLine, 2170);
    EXPECT_EQ(LanguageBlockOf("EditForm", 1).separatorLine, 2697);
    EXPECT_EQ(LanguageBlockOf("EditForm", 1).lastLine, 3213);
    EXPECT_THROW(LanguageBlockOf("NoSuchForm"), std::out_of_range);
}

TEST(EnglishKww, BuiltInEnglishTablesHaveTheirNumbersAndCounts)
{
    struct Range {
        int first;
        int last;
        int empty;
        int blank;
    };
    const Range expected[] = {{62, 69, 1, 0},      {78, 96, 0, 0},       {98, 128, 13, 0},  {130, 210, 0, 0},
                              {212, 328, 20, 1},   {332, 427, 0, 0},     {435, 1252, 117, 5}, {1256, 1503, 33, 0},
                              {1510, 1512, 0, 0},  {5583, 6346, 133, 4}, {6669, 7718, 190, 0}};
    const auto ranges = EnglishMessageRanges();
    ASSERT_EQ(ranges.size(), std::size(expected));
    int texts = 0;
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        EXPECT_EQ(ranges[i].first, expected[i].first);
        EXPECT_EQ(ranges[i].last(), expected[i].last);
        int empty = 0;
        int blank = 0;
        for (const char* text : ranges[i].texts) {
            const std::string value = text;
            if (value.empty())
                ++empty;
            else if (Trim(value).empty())
                ++blank;
        }
        EXPECT_EQ(empty, expected[i].empty) << "range from " << expected[i].first;
        EXPECT_EQ(blank, expected[i].blank) << "range from " << expected[i].first;
        texts += static_cast<int>(ranges[i].texts.size());
    }
    EXPECT_EQ(texts, 3235);
}

// The lines of its own block that a built window shows or says; a line not
// listed may stay empty (read and not used, or with a built-in fallback).
struct WindowLines {
    std::string_view window;
    int ordinal;
    std::vector<int> lines;
};

std::vector<int> LineRange(int first, int last, std::initializer_list<int> without = {})
{
    std::vector<int> lines;
    for (int line = first; line <= last; ++line)
        if (std::find(without.begin(), without.end(), line) == without.end())
            lines.push_back(line);
    return lines;
}

std::vector<int> Joined(std::initializer_list<std::vector<int>> parts)
{
    std::vector<int> lines;
    for (const auto& part : parts)
        lines.insert(lines.end(), part.begin(), part.end());
    return lines;
}

const std::vector<WindowLines>& BuiltWindowLines()
{
    static const std::vector<WindowLines> table{
        {"SelectF", 0, LineRange(866, 881, {872})},
        {"OptionsFRM", 0,
         Joined({{2265, 2266, 2268}, LineRange(2270, 2295), {2297, 2298, 2301}, LineRange(2303, 2309),
                 LineRange(2323, 2332), {2334}, LineRange(2336, 2353)})},
        {"OptionsFRM", 1, Joined({LineRange(3590, 3594), LineRange(3596, 3600), LineRange(3602, 3608), {3610, 3611, 3612, 3616}})},
        {"GEDCOMIN", 0,
         Joined({LineRange(757, 760), {774}, LineRange(777, 780), LineRange(782, 786), {788, 789}, LineRange(793, 795),
                 LineRange(805, 813), LineRange(815, 817), LineRange(819, 824), LineRange(846, 864, {852, 856, 857, 862})})},
        {"GEDCOMOUT", 0, Joined({LineRange(757, 762), {819, 820}, LineRange(839, 846)})},
        {"ErrorReportForm", 0, {2172, 2175, 2178, 2179, 2180}},
        {"KWMain", 0, LineRange(3918, 3928)},
    };
    return table;
}

// Short words (line n is short word n) that built windows show.
constexpr int ShortWordsShown[] = {4, 10, 11, 40, 41, 42, 49, 53, 54, 55, 75, 82, 83, 84, 143, 145, 150, 155, 168, 172};

// Lines that must stay empty: a text in line 818 marks an older layout of the
// GEDCOM block, whose windows then drop four captions; message 5857 ends the
// no-printer notice with a line break.
constexpr int LinesKeptEmpty[] = {818, 5857};

// Texts given for a line, or for consecutive lines joined by single blanks,
// as they stand: the main window's shortcut buttons and their hint, the
// selection window's captions, the options dialog's
// English captions (with their access keys), the import's end message, the
// start of the no-printer notice and the Open database panel's hint.
struct GivenText {
    int first;
    int last;
    std::string_view text;
};

const GivenText GivenTexts[] = {
    {393, 393, "Box Chart"},
    {394, 394, "Tree Chart"},
    {395, 395, "Descendant"},
    {396, 396, "Ancestor Chart"},
    {397, 397, "Collapsed"},
    {398, 398, "Alpha List"},
    {399, 399, "Group"},
    {866, 866, "Select Person"},
    {867, 867, "&Find"},
    {868, 868, "&Cancel"},
    {869, 869, "&Select"},
    {870, 870, "&Name or number:"},
    {876, 876, "Cancel / New"},
    {2265, 2265, "Options"},
    {2271, 2271, "Da&te format"},
    {2290, 2290, "&Save options"},
    {2291, 2291, "Sa&ve and close"},
    {2292, 2292, "Close &without saving"},
    {2295, 2295, "Default century 18 or 19 or 20"},
    {2297, 2297, "&Label size (lines top to top)"},
    {2298, 2298, "&Which address lines to print"},
    {2301, 2301, "Character before &KW code numbers"},
    {2303, 2303, "&Zoom percentage for preview screen"},
    {2304, 2304, "Wife keeps her &maiden name"},
    {2305, 2305, "&Right justify Ref field"},
    {2307, 2307, "Start KW6 as full s&creen (with taskbar showing in Win95)"},
    {2331, 2331, "Show all children on edit screen as the default"},
    {2332, 2332, "When the program starts have it go to the edit screen"},
    {2334, 2334, "S&how date of last change"},
    {2349, 2349, "Make the Select Person list show in birth year order"},
    {2353, 2353, "Pause printer after printing how many pages (0 to not pause)"},
    {3616, 3616, "Automatic resize of large pictures"},
    {5730, 5730, "For more reports pick Descendant, Ancestor, Lists, or Other from the top menu"},
    {5806, 5806, "Gedcom import finished"},
    {5807, 5811,
     "There were some lines in the gedcom file that did not completely import into the KW database. Those lines are "
     "listed in a text file called GED.LST  That file is in the same folder as your KW data.  If you want, you can view "
     "the GED.LST file now, or else you can click continue."},
    {5812, 5812, "Open the GED.LST file to view it now"},
    {5851, 5851, "Kinwell can not find your default printer."},
    {5852, 5852, "You will not be able to Preview reports until you Add a"},
    {5163, 5164, "If you can not find an existing KW6 database, pick File, Utilities, Find KW6 database"},
};

const std::string& ShippedLine(const std::vector<std::string>& lines, int line)
{
    return lines.at(static_cast<std::size_t>(line - 1));
}

TEST(EnglishKww, EveryLineABuiltWindowReadsFromItsBlockHasText)
{
    const auto lines = ShippedLines();
    for (const auto& window : BuiltWindowLines()) {
        const LanguageBlock& block = LanguageBlockOf(window.window, window.ordinal);
        for (const int line : window.lines) {
            EXPECT_TRUE(line >= block.firstLine() && line <= block.lastLine)
                << window.window << " reads line " << line << " outside its block";
            EXPECT_FALSE(Trim(ShippedLine(lines, line)).empty()) << window.window << " line " << line;
        }
    }
}

TEST(EnglishKww, ShortWordsOfBuiltWindowsHaveTextAndTheLinesKeptEmptyAreEmpty)
{
    const auto lines = ShippedLines();
    for (const int word : ShortWordsShown)
        EXPECT_FALSE(Trim(ShippedLine(lines, word)).empty()) << "short word " << word;
    for (const int line : LinesKeptEmpty)
        EXPECT_EQ(ShippedLine(lines, line), "") << "line " << line;
}

TEST(EnglishKww, LinesWithAGivenTextHoldItAsItStands)
{
    const auto lines = ShippedLines();
    for (const auto& given : GivenTexts) {
        std::string joined = ShippedLine(lines, given.first);
        for (int line = given.first + 1; line <= given.last; ++line)
            joined += " " + ShippedLine(lines, line);
        EXPECT_EQ(joined, given.text) << "line " << given.first;
    }
}

TEST(EnglishKww, NoLineShowsWindowsOnlyStepsOrALiteralAmpersand)
{
    const auto lines = ShippedLines();
    for (int number = 5851; number <= 5857; ++number)
        EXPECT_EQ(ShippedLine(lines, number).find("Control Panel"), std::string::npos) << "line " << number;
    for (const auto& window : BuiltWindowLines())
        for (const int line : window.lines)
            EXPECT_EQ(ShippedLine(lines, line).find("&&"), std::string::npos) << window.window << " line " << line;
}

class LoadingEnglishKww : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::copy_file(ShippedEnglish, folder.folder() / "ENGLISH.KWW");
        OpenNumbered(LanguageFileNumber, folder.folder() / "ENGLISH.KWW", FileMode::Input);
        LoadMessages();
    }
    void TearDown() override { CloseNumbered(LanguageFileNumber); }

    test::LanguageFolder folder{"ENGLISH.KWW"};
    test::ScopedScriptedUi ui;
    test::RecordingMainView view;
};

TEST_F(LoadingEnglishKww, ReadsToTheEndWithoutAMessage)
{
    EXPECT_TRUE(ui->messages.empty());
    ASSERT_NE(OpenedFile(LanguageFileNumber), nullptr);
    EXPECT_TRUE(OpenedFile(LanguageFileNumber)->eof());
}

TEST_F(LoadingEnglishKww, ChangesNoBuiltInEnglishText)
{
    for (const auto& range : EnglishMessageRanges())
        for (int number = range.first; number <= range.last(); ++number)
            EXPECT_EQ(MSG[static_cast<std::size_t>(number)],
                      range.texts[static_cast<std::size_t>(number - range.first)])
                << "MSG " << number;
}

TEST_F(LoadingEnglishKww, GivesTheMainWindowACaptionForEveryControlAndNoLiteralAmpersand)
{
    ASSERT_FALSE(view.controlCaptions.empty());
    for (const auto& [control, caption] : view.controlCaptions) {
        EXPECT_FALSE(Trim(caption).empty()) << control.first << "(" << control.second << ")";
        EXPECT_EQ(caption.find("&&"), std::string::npos) << control.first << "(" << control.second << ")";
    }
}

TEST_F(LoadingEnglishKww, GivesTheEnglishEventNamesAndWords)
{
    const auto englishEvents = EventName;
    LoadEnglishEvents();
    EXPECT_EQ(EventName, englishEvents);
    EXPECT_EQ(AltNameType[80], "Called");
    EXPECT_EQ(PlaceWord[3], "near");
    EXPECT_EQ(ShortWords[145], "Kinwell");
    EXPECT_EQ(MonthNames.size(), 36u);
    EXPECT_EQ(PrivacyText, "(details excluded)");
}

} // namespace
} // namespace kw
