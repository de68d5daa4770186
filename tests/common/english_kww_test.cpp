// The shipped English language file against the program's own tables: its
// length, line ends, window-block separators, and that loading it changes no
// built-in English text.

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
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace kw {
namespace {

const std::filesystem::path ShippedEnglish = std::filesystem::path(KW6_RESOURCES) / "English.kww";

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
