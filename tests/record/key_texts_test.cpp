#include "record/key_texts.h"

#include "record/access_state.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

#include <string>

namespace kw {
namespace {

using namespace std::string_literals;

TEST(KeyTexts, NumberToKey7And8RightAlignTheDigits)
{
    struct Case {
        int32_t number;
        void (*convert)();
        std::string key;
        std::size_t messages;
    };
    const Case cases[] = {
        {0, NumberToKey7, "       ", 0},
        {-5, NumberToKey7, "       ", 0},
        {1, NumberToKey7, "      1", 0},
        {9999999, NumberToKey7, "9999999", 0},
        {0, NumberToKey8, "        ", 0},
        {-5, NumberToKey8, "        ", 0},
        {12345678, NumberToKey8, "12345678", 0},
        {10000000, NumberToKey8, "10000000", 0},
    };
    for (const Case& c : cases) {
        test::ScopedScriptedUi ui;
        ncode = c.number;
        c.convert();
        EXPECT_EQ(KeyText, c.key) << c.number;
        EXPECT_EQ(ui->messages.size(), c.messages) << c.number;
    }
}

TEST(KeyTexts, NumberToKey7RefusesTenMillionWithAMessageAndGoesOn)
{
    test::ScopedScriptedUi ui;
    ncode = 10000000;
    NumberToKey7();
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "Invalid number for ncode");
    EXPECT_EQ(KeyText.size(), 7u);
}

TEST(KeyTexts, KeyToNumberReadsDigitsAndIgnoresBlanks)
{
    const std::pair<std::string, int32_t> cases[] = {
        {"       ", 0}, {"      5", 5}, {"     12", 12}, {"1 2 3  ", 123}, {"     12*", 12}, {"", 0}, {"abc", 0},
    };
    for (const auto& [text, number] : cases) {
        KeyText = text;
        ncode = -1;
        EXPECT_EQ(KeyToNumber(), number) << '"' << text << '"';
        EXPECT_EQ(ncode, number) << '"' << text << '"';
    }
}

TEST(KeyTexts, OldKeysRoundTripThroughTheirThreeBytes)
{
    const std::pair<int32_t, std::string> cases[] = {
        {66051, "\x00\x01\x02\x03"s},     {255, "\x00\x00\x00\xff"s},    {256, "\x00\x00\x01\x00"s},
        {0, "\x00\x00\x00\x00"s},         {16777215, "\x00\xff\xff\xff"s}, {65536, "\x00\x01\x00\x00"s},
    };
    for (const auto& [number, key] : cases) {
        ncode = number;
        NumberToOldKey();
        EXPECT_EQ(KeyText, key) << number;
        ncode = -1;
        OldKeyToNumber();
        EXPECT_EQ(ncode, number) << number;
    }
}

TEST(KeyTexts, OldKeyIgnoresItsFirstCharacterAndANegativeNumberLeavesTheLastBlank)
{
    KeyText = "\x7f\x00\x01\x02"s;
    OldKeyToNumber();
    EXPECT_EQ(ncode, 258);

    ncode = -7;
    NumberToOldKey();
    EXPECT_EQ(KeyText, "\x00\x00\x00 "s);
}

TEST(KeyTexts, NumberToBinaryCodeGivesThreeLowBytesLowFirst)
{
    const std::pair<int32_t, std::string> cases[] = {
        {16000000, "\x00\x24\xf4\x00"s},
        {1, "\x01\x00\x00\x00"s},
        {70000, "\x70\x11\x01\x00"s},
    };
    for (const auto& [number, code] : cases) {
        test::ScopedScriptedUi ui;
        const int32_t passed = number;
        EXPECT_EQ(NumberToBinaryCode(passed), code) << number;
        EXPECT_EQ(passed, number);
        EXPECT_EQ(ui->beeps, 0);
    }
}

TEST(KeyTexts, NumberToBinaryCodeBeepsAboveSixteenMillion)
{
    test::ScopedScriptedUi ui;
    const int32_t number = 16000001;
    EXPECT_EQ(NumberToBinaryCode(number), std::string(4, '\0'));
    EXPECT_EQ(ui->beeps, 1);
    EXPECT_EQ(number, 16000001);
}

TEST(KeyTexts, NumberToBinKeyWritesTheNumberBigEndianInFourBytes)
{
    test::ScopedScriptedUi ui;
    struct Case {
        int32_t number;
        std::string key;
        int beeps;
    };
    const Case cases[] = {
        {0, std::string("\x00\x00\x00\x00", 4), 0},
        {1, std::string("\x00\x00\x00\x01", 4), 0},
        {256, std::string("\x00\x00\x01\x00", 4), 0},
        {16'000'000, std::string("\x00\xF4\x24\x00", 4), 0},
        {16'000'001, std::string("\x00\x00\x00\x00", 4), 1},
    };
    for (const Case& c : cases) {
        ui->beeps = 0;
        ncode = c.number;
        KeyText = "old";
        NumberToBinKey();
        EXPECT_EQ(KeyText, c.key) << c.number;
        EXPECT_EQ(ui->beeps, c.beeps) << c.number;
    }
}

} // namespace
} // namespace kw
