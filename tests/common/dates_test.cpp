#include "common/dates.h"

#include "common/messages.h"
#include "common/options.h"
#include "record/access_state.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <string>

namespace kw {
namespace {

class DatesTest : public ::testing::Test {
protected:
    DatesTest() : savedFormat_(DateFormat), savedMonths_(MonthNames), savedAbout_(ShortWords[26])
    {
        DateFormat = 2;
        MonthNames = "JanFebMarAprMayJunJulAugSepOctNovDec";
        ShortWords[26] = "ABT";
        PersonRec.clear();
    }
    ~DatesTest() override
    {
        DateFormat = savedFormat_;
        MonthNames = savedMonths_;
        ShortWords[26] = savedAbout_;
    }

    static int16_t Age(const std::string& born, const std::string& died)
    {
        PersonRec.PrincipalDate(1) = born;
        PersonRec.PrincipalDate(4) = died;
        PersonAge = -1;
        ComputeAge();
        return PersonAge;
    }

private:
    int16_t savedFormat_;
    std::string savedMonths_;
    std::string savedAbout_;
};

TEST_F(DatesTest, AgeAtDeathCountsWholeYears)
{
    const struct {
        int16_t format;
        const char* born;
        const char* died;
        int16_t age;
    } cases[] = {
        {2, "04 May 1954", "03 May 2004", 49},
        {2, "04 May 1954", "04 May 2004", 50},
        {2, "1954", "03 May 2004", 50},        // an unknown born month never lowers the age
        {2, "04 May 1954", "2004", 49},        // an unknown death month always does
        {2, "04 May 1954", "about then", 0},   // no year in the death date
        {2, "", "03 May 2004", 0},
        {2, "ABT 04 May 1954", "03 May 2004", 49},
        {2, " 4 May 1954", "04 MAY 2004", 50}, // month names are found in any case
        {1, "4-May-1954", "03-May-2004", 49},  // the short layout with a one-character day
        {3, "05/04/1954", "05/03/2004", 49},
        {9, "04-05-1954", "03-05-2004", 49},
        {11, "1954-05-04", "2004-05-04", 50},
        {11, "1954", "2004-05-03", 50},
        {6, "May 04 1954", "May 03 2004", 49},
        {2, "195_", "03 May 2004", 45},        // an unknown digit of the year is read as 9
        {0, "04 May 1954", "03 May 2004", 0},  // no date handling
        {2, "00 Xxx 0000", "03 May 2004", 0},  // a year of 0
    };
    for (const auto& c : cases) {
        DateFormat = c.format;
        EXPECT_EQ(Age(c.born, c.died), c.age) << c.born << " to " << c.died << " in format " << c.format;
    }
}

TEST_F(DatesTest, WithoutADeathDateTheAgeRunsToToday)
{
    const std::time_t now = std::time(nullptr);
    std::tm today{};
    localtime_r(&now, &today);
    const int year = today.tm_year + 1900;
    const int month = today.tm_mon + 1;
    const std::string months = MonthNames;
    const auto date = [&](int day, int m, int y) {
        char text[16];
        std::snprintf(text, sizeof text, "%02d %s %04d", day, months.substr(static_cast<std::size_t>(3 * (m - 1)), 3).c_str(), y);
        return std::string(text);
    };
    EXPECT_EQ(Age(date(today.tm_mday, month, year - 40), ""), 40) << "the birthday is today";
    if (month < 12) {
        EXPECT_EQ(Age(date(1, month + 1, year - 40), ""), 39) << "the birthday is still to come";
    }
    if (month > 1) {
        EXPECT_EQ(Age(date(28, month - 1, year - 40), ""), 40) << "the birthday has passed";
    }
    EXPECT_EQ(Age(std::to_string(year - 40), ""), 40);
}

TEST_F(DatesTest, TheDateReaderTakesOnlyTheYearOfAPartialDate)
{
    const struct {
        int16_t format;
        const char* date;
        const char* year;
        bool partial;
        const char* month;
        const char* day;
    } cases[] = {
        {2, "04 May 1954", "1954", false, "05", "04"},
        {2, "4 May 1954", "1954", false, "05", "4"},
        {2, "May 1954", "1954", true, "  ", "  "},
        {2, "ABT 1954", "1954", true, "  ", "  "},
        {2, "54", "  54", true, "  ", "  "},
        {2, "04 Xyz 1954", "1954", false, "  ", "04"},
        {10, "1954.05", "1954", true, "  ", "  "},
        {10, "1954.05.04", "1954", false, "05", "04"},
        {12, "04.05.1954", "1954", false, "05", "04"},
    };
    for (const auto& c : cases) {
        DateFormat = c.format;
        const DateParts parts = ReadStoredDate(c.date);
        EXPECT_EQ(parts.year, c.year) << c.date;
        EXPECT_EQ(parts.partial, c.partial) << c.date;
        EXPECT_EQ(parts.monthNumber, c.month) << c.date;
        EXPECT_EQ(parts.day, c.day) << c.date;
    }
    DateFormat = 2;
    const DateParts about = ReadStoredDate("ABT 04 May 1954");
    EXPECT_TRUE(about.hasQualifier);
    EXPECT_EQ(about.qualifier, "ABT");
    EXPECT_EQ(about.monthNumber, "05");
}

} // namespace
} // namespace kw
