// Character conversion, long values and dates of the export.

#include "export_pointer_check.h"

#include "common/messages.h"
#include "common/options.h"
#include "gedcom/gedcom_export_charset.h"
#include "gedcom/gedcom_export_dates.h"
#include "gedcom/gedcom_export_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kw::test {
namespace {

std::string Bytes(std::initializer_list<int> codes)
{
    std::string text;
    for (int c : codes)
        text.push_back(static_cast<char>(c));
    return text;
}

struct ConversionCase {
    int16_t charSet;
    DatabaseCodePageKind page;
    bool header;
    std::string in;
    std::string out;
};

TEST(ExportConversion, EachLetterIsWrittenOnceInTheFilesCharacterSet)
{
    const auto W = DatabaseCodePageKind::Western1252;
    const auto C = DatabaseCodePageKind::Central1250;
    const std::vector<ConversionCase> cases = {
        {GedcomAnsel, W, false, "M\xFCller", Bytes({0x4D, 0xE8, 0x75, 0x6C, 0x6C, 0x65, 0x72})},
        {GedcomAnsel, W, false, "\xC5ngstr\xF6m", Bytes({0xEA, 0x41, 0x6E, 0x67, 0x73, 0x74, 0x72, 0xE8, 0x6F, 0x6D})},
        {GedcomAnsel, W, false, "S\xF8ren", Bytes({0x53, 0xB2, 0x72, 0x65, 0x6E})},
        {GedcomAnsel, W, false, "S\xE3o", Bytes({0x53, 0xE4, 0x61, 0x6F})},
        {GedcomAnsel, W, true, "S\xE3o", Bytes({0x53, 0xE4, 0x61, 0x6F})},
        {GedcomAnsel, W, false, "\xD1", Bytes({0xE4, 0x4E})},
        {GedcomAnsel, W, false, "\xFE\xDE", Bytes({0xA4, 0xB4})},
        {GedcomAnsel, W, false, "\x9A", Bytes({0xE9, 0x73})},
        {GedcomAnsel, W, true, "\x9A", Bytes({0xE9, 0x73})},
        {GedcomAnsel, W, false, "\xE8", Bytes({0xE1, 0x65})},
        {GedcomAnsel, C, false, "\xE8", Bytes({0xE9, 0x63})},
        {GedcomAnsel, C, false, "\xE4", Bytes({0xE8, 0x61})},
        {GedcomAnsel, C, false, "\xF0", Bytes({0xB3})},
        {GedcomAnsel, C, true, "\xE8", Bytes({0xE1, 0x65})},
        {GedcomAnsel, W, false, "\xC0\xDD", Bytes({0xE1, 0x41, 0xE2, 0x59})},
        {GedcomIbmPc, W, false, "Stra\xDF" "e", Bytes({0x53, 0x74, 0x72, 0x61, 225, 0x65})},
        {GedcomIbmPc, W, false, "\xE3\xC3\xD5", Bytes({169, 170, 229})},
        {GedcomIbmPc, W, false, "\xE9\xA3\xB0\xD3\xFD", Bytes({130, 156, 248, 224, 236})},
        {GedcomUtf8, W, false, "\xE9", Bytes({0xC3, 0xA9})},
        {GedcomUtf8, W, false, "\x80", Bytes({0xE2, 0x82, 0xAC})},
        {GedcomWindows, W, false, "\xE9", "\xE9"},
        {GedcomAnsel, W, false, "   ", "   "},
    };
    for (const ConversionCase& c : cases) {
        const GedcomValueConverter converter(c.charSet, c.page);
        EXPECT_EQ(c.out, c.header ? converter.convertHeader(c.in) : converter.ConvertGedValue(c.in))
            << "charset " << c.charSet << " input " << c.in;
    }
}

std::vector<std::string> LongValueLines(const std::string& text, int16_t charSet = GedcomWindows)
{
    GedcomOutput out(charSet);
    out.WriteLongValue("1 NOTE ", text, 2);
    return GedcomLines(out.held());
}

TEST(ExportLongValue, BreaksBecomeContLinesAndLongTextsConcLines)
{
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    const std::string letters300(300, 'x');
    const std::vector<Case> cases = {
        {"First line\r\nSecond line", {"1 NOTE First line", "2 CONT Second line"}},
        {"one\r\n\r\ntwo", {"1 NOTE one", "2 CONT ", "2 CONT two"}},
        {"ab\ncd", {"1 NOTE ab", "2 CONT cd"}},
        {"ab\rcd", {"1 NOTE ab", "2 CONT cd"}},
        {"ab\r\r\ncd", {"1 NOTE ab", "2 CONT cd"}},
        {"text\r\n", {"1 NOTE text"}},
        {"\r\nafter", {"1 NOTE after"}},
        {std::string(247, 'y'), {"1 NOTE " + std::string(247, 'y')}},
        {std::string(248, 'y'), {"1 NOTE " + std::string(247, 'y'), "2 CONC y"}},
        {letters300, {"1 NOTE " + std::string(247, 'x'), "2 CONC " + std::string(53, 'x')}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.lines, LongValueLines(c.text)) << c.text.substr(0, 20);
}

TEST(ExportLongValue, SplitsFallBackToFiftyOnlyWithoutThreePrintableBytesInARow)
{
    std::string ab;
    while (ab.size() < 300)
        ab += "ab ";
    EXPECT_EQ(50u, LongValueLines(ab)[0].size() - 7);

    std::string words;
    while (words.size() < 300)
        words += "abcde ";
    const auto lines = LongValueLines(words);
    const std::string first = lines[0].substr(7);
    EXPECT_LE(first.size(), 247u);
    EXPECT_NE(' ', first.back());
    EXPECT_EQ(words.substr(0, first.size()) + words.substr(first.size()), first + lines[1].substr(7) +
                                                                              words.substr(first.size() + lines[1].size() - 7));
}

TEST(ExportLongValue, NoSplitPartsAUtf8SequenceOrAnAnselPair)
{
    const GedcomValueConverter utf8(GedcomUtf8, DatabaseCodePageKind::Western1252);
    const std::string converted = utf8.ConvertGedValue(std::string(200, '\xE9'));
    for (const std::string& line : LongValueLines(converted, GedcomUtf8)) {
        const std::string value = line.substr(7);
        ASSERT_FALSE(value.empty());
        EXPECT_NE(0x80, static_cast<unsigned char>(value[0]) & 0xC0) << "a line starts inside a sequence";
        EXPECT_EQ(0u, value.size() % 2);
    }
    const GedcomValueConverter ansel(GedcomAnsel, DatabaseCodePageKind::Western1252);
    for (const std::string& line : LongValueLines(ansel.ConvertGedValue(std::string(200, '\xE9')), GedcomAnsel))
        EXPECT_NE(0xE2, static_cast<unsigned char>(line.back())) << "a mark left without its letter";
}

TEST(ExportFlatten, EveryBreakCharacterBecomesABlank)
{
    EXPECT_EQ("a  b c d", FlattenLineBreaks("a\r\nb\rc\nd"));
}

TEST(ExportDates, StoredDatesInTheirGedcomForm)
{
    struct Case {
        int16_t format;
        bool english;
        std::string stored;
        std::string written;
    };
    MonthNames = "JanFebMarAprMayJunJulAugSepOctNovDec";
    ShortWords[26] = "ABT";
    ShortWords[27] = "CIR";
    ShortWords[28] = "BEF";
    ShortWords[29] = "AFT";
    const std::vector<Case> cases = {
        {2, false, "4 May 1954", "4 MAY 1954"},     {1, false, "04-May-1954", "04 MAY 1954"},
        {4, false, "05-04-1954", "04 MAY 1954"},    {9, false, "04-05-1954", "04 MAY 1954"},
        {11, false, "1954-05-04", "04 MAY 1954"},   {6, false, "May 04 1954", "04 MAY 1954"},
        {2, false, "ABT 1900", "ABT 1900"},         {2, false, "Before 4 May 1954", "BEF 4 MAY 1954"},
        {2, false, "1954", "1954"},                 {2, false, "?", "?"},
        {2, false, "?1900", "1900"},                {4, false, "13-04-1954", "13-04-1954"},
        {2, true, "CIR 1900", "ABT 1900"},          {2, false, "cir 1900", "cir 1900"},
    };
    const GedcomValueConverter windows(GedcomWindows, DatabaseCodePageKind::Western1252);
    for (const Case& c : cases) {
        DateFormat = c.format;
        EXPECT_EQ(c.written, ConvertGedDate(c.stored, c.english, windows)) << c.stored << " format " << c.format;
    }
}

TEST(ExportDates, ForeignMonthNamesBecomeEnglishOnlyWhenAsked)
{
    MonthNames = "JanFebM\xE4rAprMaiJunJulAugSepOktNovDez";
    DateFormat = 2;
    const GedcomValueConverter windows(GedcomWindows, DatabaseCodePageKind::Western1252);
    EXPECT_EQ("4 MAY 1954", ConvertGedDate("4 Mai 1954", true, windows));
    EXPECT_EQ("MAY 1954", ConvertGedDate("Mai 1954", true, windows));
    EXPECT_EQ("4 Mai 1954", ConvertGedDate("4 Mai 1954", false, windows));
    MonthNames = "JanFebMarAprMayJunJulAugSepOctNovDec";
}

} // namespace
} // namespace kw::test
