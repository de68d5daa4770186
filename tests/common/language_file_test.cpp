#include "common/language_file.h"

#include "language_fixture.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

namespace kw {
namespace {

using Lines = std::vector<std::string>;

struct LineEndCase {
    const char* name;
    std::string lineEnd;
};

class LanguageLineEnds : public ::testing::TestWithParam<LineEndCase> {};

TEST_P(LanguageLineEnds, ReadsTheAskedLinesAndBlanksThoseTheFileLacks)
{
    test::LanguageFolder folder("English.kww");
    folder.write("ENGLISH.KWW", {"one", "two", "", "four"}, GetParam().lineEnd);

    EXPECT_EQ(ReadLanguageLines(2, 6), (Lines{"two", "", "four", "", ""}));
    EXPECT_EQ(ReadLanguageLines(1, 1), (Lines{"one"}));
}

INSTANTIATE_TEST_SUITE_P(AllLineEnds, LanguageLineEnds,
                         ::testing::Values(LineEndCase{"CrLf", "\r\n"}, LineEndCase{"Lf", "\n"},
                                           LineEndCase{"Cr", "\r"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LanguageFile, IsFoundInTheProgramFolderWhateverItsLetterCase)
{
    test::LanguageFolder folder("norway.KWW");
    folder.write("NORWAY.kww", {"x"});

    ASSERT_TRUE(LanguageFilePath());
    EXPECT_EQ(LanguageFilePath()->filename(), "NORWAY.kww");
}

TEST(LanguageFile, MissingOrUnnamedFileCannotBeRead)
{
    test::LanguageFolder folder("Missing.kww");
    EXPECT_FALSE(ReadLanguageLines(1, 3));
    EXPECT_FALSE(ReadLanguageBlock(1, 3));

    folder.write("Other.kww", {"x"});
    LanguageFile.clear();
    EXPECT_FALSE(LanguageFilePath());
    LanguageFile = (folder.folder() / "Other.kww").string();
    EXPECT_FALSE(LanguageFilePath()) << "only a bare file name is looked up";
}

TEST(LanguageFile, BlockNeedsItsSeparatorLine)
{
    struct Case {
        const char* what;
        Lines file;
        std::optional<Lines> block;
    };
    const Case cases[] = {
        {"whole block", {"a", "---", "b", "c"}, Lines{"b", "c"}},
        {"block cut short", {"a", "---", "b"}, Lines{"b", ""}},
        {"separator with trailing blank", {"a", "--- ", "b", "c"}, std::nullopt},
        {"other text at the separator", {"a", "b", "---", "c"}, std::nullopt},
        {"file ends before the separator", {"a"}, std::nullopt},
    };
    for (const auto& c : cases) {
        test::LanguageFolder folder;
        folder.write("Test.kww", c.file);
        EXPECT_EQ(ReadLanguageBlock(2, 4), c.block) << c.what;
    }
}

} // namespace
} // namespace kw

namespace kw {
namespace {

using BlockLines = std::vector<std::string>;

// A language file whose window block (separator at line 3, lines 4 to 5) is
// shaped by the case, and an English file that holds the block whole.
class WindowBlocks : public ::testing::Test {
protected:
    static constexpr LanguageBlock Block{"TestForm", 3, 5};

    void writeEnglish(const BlockLines& lines) { folder.write("ENGLISH.KWW", lines); }

    test::LanguageFolder folder{"Chosen.kww"};
    test::ScopedScriptedUi ui;
};

TEST(WindowBlockRules, EachRuleForAFileThatDoesNotGiveTheBlock)
{
    constexpr LanguageBlock Block{"TestForm", 3, 5};
    using R = BlockRules;
    struct Case {
        const char* what;
        std::optional<BlockLines> chosen; // nullopt: no such file
        R rules;
        std::optional<BlockLines> block;
        bool fromEnglish;
        std::vector<std::string> messages;
        int beeps;
    };
    const BlockLines whole{"a", "b", "---", "x", "y"};
    const BlockLines wrongSeparator{"a", "b", "--- ", "x", "y"};
    const BlockLines cutShort{"a", "b", "---", "x"};
    const Case cases[] = {
        {"whole block", whole, R{}, BlockLines{"x", "y"}, false, {}, 0},
        {"missing file, quiet", std::nullopt, R{R::Missing::Quiet}, std::nullopt, false, {}, 0},
        {"missing file, beep", std::nullopt, R{R::Missing::Beep}, std::nullopt, false, {}, 1},
        {"missing file, message", std::nullopt, R{R::Missing::Message}, std::nullopt, false,
         {"language file missing"}, 0},
        {"wrong separator, damaged message", wrongSeparator, R{}, std::nullopt, false, {"Language file damaged."}, 1},
        {"wrong separator, English", wrongSeparator, R{R::Missing::Quiet, R::Damaged::English},
         BlockLines{"EX", "EY"}, true, {}, 0},
        {"wrong separator, English with a beep", wrongSeparator,
         R{R::Missing::Quiet, R::Damaged::English, R::Short::Partial, true}, BlockLines{"EX", "EY"}, true, {}, 1},
        {"cut short, partial", cutShort, R{}, BlockLines{"x", ""}, false, {}, 0},
        {"cut short, English", cutShort, R{R::Missing::Quiet, R::Damaged::Message, R::Short::English},
         BlockLines{"EX", "EY"}, true, {}, 0},
        {"cut short, no screen yet", cutShort, R{R::Missing::Quiet, R::Damaged::Message, R::Short::Screen},
         std::nullopt, false, {"Language file Chosen.kww does not have this screen yet."}, 1},
    };
    for (const auto& c : cases) {
        test::LanguageFolder caseFolder{"Chosen.kww"};
        test::ScopedScriptedUi caseUi;
        caseFolder.write("ENGLISH.KWW", {"e1", "e2", "", "EX", "EY"});
        if (c.chosen)
            caseFolder.write("Chosen.kww", *c.chosen);

        const auto block = ReadWindowBlock(Block, c.rules);

        EXPECT_EQ(block.has_value(), c.block.has_value()) << c.what;
        if (block && c.block) {
            EXPECT_EQ(block->lines, *c.block) << c.what;
            EXPECT_EQ(block->fromEnglish, c.fromEnglish) << c.what;
        }
        std::vector<std::string> shown;
        for (const auto& message : caseUi->messages)
            shown.push_back(message.text);
        EXPECT_EQ(shown, c.messages) << c.what;
        EXPECT_EQ(caseUi->beeps, c.beeps) << c.what;
    }
}

TEST_F(WindowBlocks, TheEnglishFallbackReportsItsOwnDamage)
{
    const BlockRules toEnglish{BlockRules::Missing::Quiet, BlockRules::Damaged::English};
    folder.write("Chosen.kww", {"a", "b", "c"});

    EXPECT_FALSE(ReadWindowBlock(Block, toEnglish));
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "ENGLISH.KWW file missing or damaged");

    writeEnglish({"e1", "e2", "---", "EX"});
    const auto block = ReadWindowBlock(Block, toEnglish);
    ASSERT_TRUE(block);
    EXPECT_TRUE(block->cutShort);
    EXPECT_EQ(block->lines, (BlockLines{"EX", ""}));
    ASSERT_EQ(ui->messages.size(), 2u);
    EXPECT_EQ(ui->messages[1].text, "English.kww file damaged");
}

TEST(LanguageFileName, OnlyABareNameOfTheProgramFolderIsTaken)
{
    struct Case {
        std::string name;
        bool bare;
    };
    const Case cases[] = {
        {"ENGLISH.KWW", true},      {"Deutsch.kww", true},        {"", false},
        {".", false},               {"..", false},                {"../ENGLISH.KWW", false},
        {"sub/NORWAY.KWW", false},  {"..\\ENGLISH.KWW", false},   {"C:ENGLISH.KWW", false},
        {"/etc/passwd", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsBareFileName(c.name), c.bare) << c.name;
}

TEST(LanguageFileName, ANameThatLeadsElsewhereFallsBackToEnglishWithAMessage)
{
    for (const std::string stored : {"../Other.kww", "/tmp/Other.kww", "Missing.kww"}) {
        test::LanguageFolder folder{stored};
        folder.write("Other.kww", {"x"});
        test::ScopedScriptedUi ui;

        EXPECT_FALSE(AcceptLanguageFileName()) << stored;
        EXPECT_EQ(LanguageFile, "ENGLISH.KWW") << stored;
        ASSERT_EQ(ui->messages.size(), 1u) << stored;
        EXPECT_NE(ui->messages[0].text.find(stored), std::string::npos) << stored;
    }
    test::LanguageFolder folder{"Other.kww"};
    folder.write("Other.kww", {"x"});
    test::ScopedScriptedUi ui;
    EXPECT_TRUE(AcceptLanguageFileName());
    EXPECT_EQ(LanguageFile, "Other.kww");
    EXPECT_TRUE(ui->messages.empty());
}

} // namespace
} // namespace kw
