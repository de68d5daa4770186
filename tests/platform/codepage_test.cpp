#include "platform/codepage.h"

#include <gtest/gtest.h>

namespace kw {
namespace {

// Restores the default code page after a test that changes it.
class CodePageTest : public ::testing::Test {
protected:
    void TearDown() override { SetDatabaseCodePage("WINDOWS-1252"); }
};

TEST_F(CodePageTest, DefaultIsWindows1252)
{
    EXPECT_EQ(DatabaseCodePage(), "WINDOWS-1252");
    EXPECT_EQ(toQt("M\xfcller \x80 \x93quoted\x94 \x96"), QStringLiteral(u"Müller € “quoted” –"));
    EXPECT_EQ(fromQt(QStringLiteral(u"Müller € “quoted” –")), "M\xfcller \x80 \x93quoted\x94 \x96");
}

TEST_F(CodePageTest, EveryByteSurvivesTheWindowAndBack)
{
    std::string all;
    for (int c = 0; c < 256; ++c)
        all.push_back(static_cast<char>(c));
    EXPECT_EQ(fromQt(toQt(all)), all);
}

TEST_F(CodePageTest, CharactersWithoutAPlaceBecomeQuestionMarks)
{
    EXPECT_EQ(fromQt(QStringLiteral(u"a\u0416b")), "a?b");
    // A character outside the basic plane is one mark, not two.
    EXPECT_EQ(fromQt(QString::fromUcs4(U"x\U0001F600y")), "x?y");
}

TEST_F(CodePageTest, OtherCodePagesGoThroughIconv)
{
    SetDatabaseCodePage("CP1251");
    EXPECT_EQ(toQt("\xc0\xe1"), QStringLiteral(u"Аб"));
    EXPECT_EQ(fromQt(QStringLiteral(u"Аб ü")), "\xc0\xe1 ?");
}

TEST_F(CodePageTest, Cp1252AndUtf8KeepTheHighRange)
{
    const std::string cp1252 = "\x80 \x91\x92 \x93\x94 \x96 \x97 \x85 \xe9";
    const std::string utf8 = "€ ‘’ “” – — … é";
    EXPECT_EQ(Cp1252ToUtf8(cp1252), utf8);
    EXPECT_EQ(Utf8ToCp1252(utf8), cp1252);
    EXPECT_EQ(Utf8ToCp1252("a\xff" "b"), "a?b"); // malformed UTF-8
    EXPECT_EQ(Utf8ToCp1252("Ж"), "?");
}

TEST_F(CodePageTest, ConvertCodePageMarksWhatTheTargetLacks)
{
    EXPECT_EQ(ConvertCodePage("\xe9t\xe9", "CP1252", "UTF-8"), "été");
    EXPECT_EQ(ConvertCodePage("éЖé", "UTF-8", "CP1252"), "\xe9?\xe9");
    EXPECT_EQ(ConvertCodePage("a\xff" "b", "UTF-8", "CP1252"), "a?b");
    EXPECT_EQ(ConvertCodePage("ab\xc3", "UTF-8", "CP1252"), "ab?"); // cut short at the end
    EXPECT_EQ(ConvertCodePage("keep", "NO-SUCH-CODEPAGE", "UTF-8"), "keep");
    const std::string large(5000, '\xe9');
    EXPECT_EQ(ConvertCodePage(large, "CP1252", "UTF-8").size(), 10000u);
}

TEST_F(CodePageTest, ConvertCodePageGivesUpTheLastLetterOfTheInput)
{
    // A Windows-1255 decoder holds a letter back until it knows whether a
    // point follows; the end of the input must release it.
    EXPECT_EQ(ConvertCodePage("\xe0", "WINDOWS-1255", "UTF-8"), "\xd7\x90");
    EXPECT_EQ(ConvertCodePage("\xf9\xec\xe5\xed", "WINDOWS-1255", "UTF-8"), "\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d");
}

TEST_F(CodePageTest, ConvertCodePageKeepsTheLetterBeforeAByteWithoutCharacter)
{
    // 0xDB has no character in Windows-1255: the letter held back in front
    // of it comes out before the mark, not lost with the converter's state.
    EXPECT_EQ(ConvertCodePage("\xe0\xdb\xe1", "WINDOWS-1255", "UTF-8"), "\xd7\x90?\xd7\x91");
}

} // namespace
} // namespace kw
