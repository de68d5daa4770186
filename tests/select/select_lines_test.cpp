#include "select/select_form_lines.h"

#include "common/options.h"

#include <gtest/gtest.h>

#include <string>

namespace kw {
namespace {

class ListLines : public ::testing::Test {
protected:
    ListLines() : savedMark_(NumberMark) {}
    ~ListLines() override { NumberMark = savedMark_; }

private:
    int16_t savedMark_;
};

TEST_F(ListLines, EveryKindOfLineEndsWithTheSignAndTheNumber)
{
    NumberMark = 35;
    const std::string name = "Anna Maria Berg" + std::string(85, ' ');
    EXPECT_EQ(PersonLineText(name, 57), "Anna Maria Berg  #57");
    EXPECT_EQ(AltNameLineText("Ann Berg     ", 57), "* Ann Berg  #57");
    EXPECT_EQ(BirthOrderLineText("1850", name, 57), " 1850   Anna Maria Berg  #57");
    EXPECT_EQ(BirthOrderAltLineText("1850", "Ann Berg  ", 57), " 1850 * Ann Berg  #57");
    // Without a year the line begins with four blanks and sorts first.
    EXPECT_EQ(BirthOrderLineText("", name, 57), "    Anna Maria Berg  #57");

    NumberMark = 36;
    EXPECT_EQ(PersonLineText(name, 1234567), "Anna Maria Berg  $1234567");
    NumberMark = 0;
    EXPECT_EQ(NumberSignCharacter(), '#');
}

TEST_F(ListLines, OnlyTheBlanksAtTheEndOfTheNameAreDropped)
{
    NumberMark = 35;
    struct Case {
        std::string name, line;
    };
    const Case cases[] = {
        {std::string(100, ' '), "  #7"},
        {"", "  #7"},
        {"Eve", "Eve  #7"},
        {"A       B" + std::string(23, ' '), "A       B  #7"},
        {"  Ann   Berg    ", "  Ann   Berg  #7"},
        {std::string(15, ' ') + "X" + std::string(16, ' '), std::string(15, ' ') + "X  #7"},
        {std::string(8, 'W'), "WWWWWWWW  #7"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PersonLineText(c.name, 7), c.line) << '[' << c.name << ']';
}

TEST_F(ListLines, YearTextComesFromTheFirstDateGivenInTheLayoutOfTheDateFormat)
{
    struct Case {
        std::string born, baptized, christened;
        int format;
        std::string year;
    };
    const Case cases[] = {
        {"04 May 1954", "", "", 1, "1954"},
        {"12 Feb 1750/51", "", "", 1, "1750"},
        {"1750/1", "", "", 1, "1750"},
        {"1954-05-04", "", "", 11, "1954"},
        {"1954.05.04", "", "", 10, "1954"},
        {"04.05.954", "", "", 12, " 954"},
        {"   ", "  03 Jun 1891 ", "", 1, "1891"},
        {"", "", "1777", 1, "1777"},
        {"", "", "", 1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BirthYearText(c.born, c.baptized, c.christened, c.format), c.year) << c.born << c.baptized;
}

} // namespace
} // namespace kw
