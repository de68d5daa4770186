#include "common/code_pages.h"

#include "common/globals.h"

#include <QString>

#include <gtest/gtest.h>

#include <string>

namespace kw {
namespace {

using Converter = void (*)();

// The converted text as the list shows it.
QString Converted(Converter convert, const std::string& bytes)
{
    ReturnText = bytes;
    convert();
    return QString::fromUtf8(ReturnText.data(), static_cast<qsizetype>(ReturnText.size()));
}

TEST(CodePages, EachConverterTurnsTheLettersOfItsScriptIntoUnicode)
{
    const struct {
        const char* name;
        Converter convert;
        unsigned char byte;
        char16_t character;
    } cases[] = {
        {"Cyrillic", RussianToUnicode, 0xC0, 0x0410},
        {"Cyrillic", RussianToUnicode, 0xFF, 0x044F},
        {"Cyrillic", RussianToUnicode, 0x88, 0x20AC},
        {"Cyrillic", RussianToUnicode, 0xB9, 0x00B9},   // the numero sign is not converted
        {"Central European", EastEuropeToUnicode, 0xCC, 0x011A},
        {"Central European", EastEuropeToUnicode, 0xEC, 0x011B},
        {"Central European", EastEuropeToUnicode, 0xC1, 0x00C1},
        {"Central European", EastEuropeToUnicode, 0xD0, 0x00D0}, // not converted
        {"Hebrew", HebrewToUnicode, 0xE0, 0x05D0},
        {"Hebrew", HebrewToUnicode, 0xFA, 0x05EA},
        {"Hebrew", HebrewToUnicode, 0xCA, 0x05BA},
        {"Hebrew", HebrewToUnicode, 0xA4, 0x00A4},      // the sheqel sign is not converted
        {"Hebrew", HebrewToUnicode, 0x80, 0x20AC},      // nor is the euro sign, the same in Windows-1252
        {"Arabic", ArabicToUnicode, 0x8E, 0x0698},
        {"Arabic", ArabicToUnicode, 0x98, 0x06A9},
        {"Arabic", ArabicToUnicode, 0xFF, 0x06D2},
        {"Arabic", ArabicToUnicode, 0xA1, 0x00A1},      // the Arabic comma is not converted
        {"Arabic", ArabicToUnicode, 0xE0, 0x00E0},
        {"Baltic", BalticToUnicode, 0xFF, 0x02D9},
        {"Baltic", BalticToUnicode, 0xC0, 0x0104},
        {"Baltic", BalticToUnicode, 0xA1, 0x00A1},
    };
    for (const auto& c : cases) {
        const QString text = Converted(c.convert, std::string("a") + static_cast<char>(c.byte) + "b");
        ASSERT_EQ(text.size(), 3) << c.name << " byte " << int(c.byte);
        EXPECT_EQ(text[1].unicode(), c.character) << c.name << " byte " << std::hex << int(c.byte);
        EXPECT_EQ(text[0], u'a');
        EXPECT_EQ(text[2], u'b');
    }
}

TEST(CodePages, TrailingBlanksAreDroppedAndPlainTextStays)
{
    for (Converter convert : {HebrewToUnicode, ArabicToUnicode, RussianToUnicode, EastEuropeToUnicode, BalticToUnicode}) {
        EXPECT_EQ(Converted(convert, ""), QString());
        EXPECT_EQ(Converted(convert, "     "), QString());
        EXPECT_EQ(Converted(convert, "Olwen [Tolland], 1954   "), QStringLiteral("Olwen [Tolland], 1954"));
        EXPECT_EQ(Converted(convert, "  leading"), QStringLiteral("  leading"));
    }
    EXPECT_EQ(Converted(RussianToUnicode, "\xC8\xE2\xE0\xED \xCF\xE5\xF2\xF0\xEE\xE2  "),
              QString::fromUtf8("Иван Петров"));
}

} // namespace
} // namespace kw
