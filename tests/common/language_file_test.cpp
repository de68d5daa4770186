#include "common/language_file.h"

#include "language_fixture.h"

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
