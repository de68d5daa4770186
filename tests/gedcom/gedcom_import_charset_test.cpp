#include "gedcom/gedcom_import_charset.h"

#include "common/language_tables.h"
#include "common/messages.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

#include <set>

namespace kw {
namespace {

using Page = DatabaseCodePageKind;

struct ConversionCase {
    const char* what;
    int16_t charSet;
    Page page;
    std::string line;
    std::string expected;
};

class ConversionTest : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(ConversionTest, ConvertsLineIntoCodePage)
{
    test::ScopedScriptedUi ui;
    Utf8WarnShown = 1; // the once-only message is tested on its own
    const ConversionCase& c = GetParam();
    GedcomLineConverter converter(c.charSet, c.page);
    EXPECT_EQ(converter.ConvertGedcomLine(c.line), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Tables, ConversionTest,
    ::testing::Values(
        ConversionCase{"windows text is kept", GedcomWindows, Page::Western1252, "1 NAME Ren\xE9", "1 NAME Ren\xE9"},
        ConversionCase{"utf-8 e acute twice", GedcomUtf8, Page::Western1252, "1 NAME Ren\xC3\xA9 \xC3\xA9",
                       "1 NAME Ren\xE9 \xE9"},
        ConversionCase{"utf-8 euro survives in Western", GedcomUtf8, Page::Western1252, "1 NOTE 5 \xE2\x82\xAC",
                       "1 NOTE 5 \x80"},
        ConversionCase{"utf-8 curly quotes and dash survive", GedcomUtf8, Page::Western1252,
                       "1 NOTE \xE2\x80\x9C" "A\xE2\x80\x9D \xE2\x80\x93 B", "1 NOTE \x93" "A\x94 \x96 B"},
        ConversionCase{"utf-8 euro in Central European", GedcomUtf8, Page::Central1250, "\xE2\x82\xAC", "\x80"},
        ConversionCase{"utf-8 S caron in Central European", GedcomUtf8, Page::Central1250, "\xC5\xA0", "\x8A"},
        ConversionCase{"stray high byte alone is kept", GedcomUtf8, Page::Western1252, "2 PLAC C\xFA" "a",
                       "2 PLAC C\xFA" "a"},
        ConversionCase{"stray byte beside a decoded pair becomes X", GedcomUtf8, Page::Western1252,
                       "\xFA \xC3\xA9", "X \xE9"},
        ConversionCase{"windows e acute read as utf-8 takes two bytes with it", GedcomUtf8, Page::Western1252,
                       "Jos\xE9 ab", "JosXb"},
        ConversionCase{"four-byte sequence is one character", GedcomUtf8, Page::Western1252,
                       "\xF0\x9F\x98\x80\xC3\xA9", "X\xE9"},
        ConversionCase{"lead byte at the end of the line", GedcomUtf8, Page::Western1252, "a\xC3", "aX"},
        ConversionCase{"ansel umlaut a", GedcomAnsel, Page::Western1252, "\xE8" "a", "\xE4"},
        ConversionCase{"ansel acute e", GedcomAnsel, Page::Western1252, "x\xE2" "ex", "x\xE9x"},
        ConversionCase{"ansel tilde n", GedcomAnsel, Page::Western1252, "\xE4n", "\xF1"},
        ConversionCase{"ansel cedilla c", GedcomAnsel, Page::Western1252, "\xF0" "c", "\xE7"},
        ConversionCase{"ansel tilde a stays a-tilde", GedcomAnsel, Page::Western1252, "Jo\xE4" "ao",
                       "Jo\xE3o"},
        ConversionCase{"ansel caron s in Western", GedcomAnsel, Page::Western1252, "\xE9s", "\x9A"},
        ConversionCase{"ansel caron c in Central European", GedcomAnsel, Page::Central1250, "\xE9" "c", "\xE8"},
        ConversionCase{"ansel thorns", GedcomAnsel, Page::Western1252, "\xB4\xA4", "\xDE\xFE"},
        ConversionCase{"ansel eth", GedcomAnsel, Page::Western1252, "\xBA", "\xF0"},
        ConversionCase{"ansel d with stroke in Central European", GedcomAnsel, Page::Central1250, "\xB3", "\xF0"},
        ConversionCase{"ansel pair that is the whole line", GedcomAnsel, Page::Western1252, "\xE8u", "\xFC"},
        ConversionCase{"ibm pc letters", GedcomIbmPc, Page::Western1252, "\x82\x8A\xA4\x99",
                       "\xE9\xE8\xF1\xD6"},
        ConversionCase{"ibm pc singles converted once", GedcomIbmPc, Page::Western1252, "\xED\xF8\xD1\xD0",
                       "\xF8\xB0\xD0\xF0"},
        ConversionCase{"ibm pc bytes without a letter", GedcomIbmPc, Page::Western1252, "\x9E\x9F", "??"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(Utf8TableTest, EveryCodePageTableHasDistinctEntries)
{
    for (Page page : {Page::Western1252, Page::Central1250, Page::Hebrew1255, Page::Arabic1256, Page::Baltic1257}) {
        const auto& table = SetCharTable(page);
        std::set<std::string> seen;
        for (int byte = 128; byte < 256; ++byte) {
            ASSERT_GE(table[byte].size(), 2u) << static_cast<int>(page) << " byte " << byte;
            EXPECT_TRUE(seen.insert(table[byte]).second) << static_cast<int>(page) << " byte " << byte;
        }
    }
}

TEST(Utf8TableTest, WesternHoldsWindows1252AndOtherPagesKeepTheirIsoBytes)
{
    EXPECT_EQ(SetCharTable(Page::Western1252)[128], "\xE2\x82\xAC");
    EXPECT_EQ(SetCharTable(Page::Western1252)[0x93], "\xE2\x80\x9C");
    EXPECT_EQ(SetCharTable(Page::Central1250)[208], "\xC3\x90");
    EXPECT_EQ(SetCharTable(Page::Central1250)[138], "\xC5\xA0");
    EXPECT_EQ(SetCharTable(Page::Baltic1257)[128], "\xC2\x80");
}

TEST(ConverterMessagesTest, UnknownUtf8PairIsReportedOnceWhileTheProgramRuns)
{
    test::ScopedScriptedUi ui;
    LoadEnglishMessages();
    Utf8WarnShown = 0;
    GedcomLineConverter converter(GedcomUtf8, Page::Western1252);
    EXPECT_EQ(converter.ConvertGedcomLine("1 NAME \xD0\x96x"), "1 NAME Xx");
    EXPECT_EQ(converter.ConvertGedcomLine("1 NAME \xD0\x97"), "1 NAME X");
    GedcomLineConverter another(GedcomUtf8, Page::Western1252);
    another.ConvertGedcomLine("\xD0\x98");
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, MSG[7398] + " 1 NAME ?x");
}

TEST(ConverterMessagesTest, LineOfTheWarningIsShownDecodedNotAsRawBytes)
{
    test::ScopedScriptedUi ui;
    LoadEnglishMessages();
    Utf8WarnShown = 0;
    GedcomLineConverter converter(GedcomUtf8, Page::Western1252);
    converter.ConvertGedcomLine("1 NAME Jos\xC3\xA9 /\xD0\x97\xD1\x8B\xD0\xB2/");
    ASSERT_EQ(ui->messages.size(), 1u);
    // The letters the database's code page holds are shown as letters; the
    // others as one question mark each, never as their UTF-8 bytes.
    EXPECT_EQ(ui->messages[0].text, MSG[7398] + " 1 NAME Jos\xE9 /" + std::string(3, '?') + "/");
}

TEST(ConverterMessagesTest, CaronInWesternDatabaseWarnsOncePerRun)
{
    test::ScopedScriptedUi ui;
    LoadEnglishMessages();
    GedcomLineConverter converter(GedcomAnsel, Page::Western1252);
    converter.ConvertGedcomLine("\xE9s");
    converter.ConvertGedcomLine("\xE9z");
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, MSG[277] + " " + MSG[278] + " " + MSG[279]);
    GedcomLineConverter central(GedcomAnsel, Page::Central1250);
    central.ConvertGedcomLine("\xE9s");
    EXPECT_EQ(ui->messages.size(), 1u);
}

} // namespace
} // namespace kw
