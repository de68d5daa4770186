#include "common/dates.h"

#include "common/globals.h"
#include "common/messages.h"
#include "common/options.h"
#include "platform/runtime.h"
#include "record/access_state.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

namespace kw {
namespace {

constexpr const char* UpperMonths = "JANFEBMARAPRMAYJUNJULAUGSEPOCTNOVDEC";
constexpr const char* MixedMonths = "JanFebMarAprMayJunJulAugSepOctNovDec";

// The date services read the date options, the month names and the
// language's qualifier and month words; each test starts from English with
// mixed-case month names and restores what it found.
class DatesTest : public ::testing::Test {
protected:
    DatesTest()
        : savedFormat_(DateFormat), savedMonths_(MonthNames), savedLead_(DayLead), savedCentury_(DefaultCentury),
          savedCheck_(CheckDates), savedWords_(ShortWords), savedLanguage_(LanguageFile)
    {
        DateFormat = 2;
        MonthNames = MixedMonths;
        DayLead = "0";
        DefaultCentury = 19;
        CheckDates = 1;
        for (int word = 26; word <= 29; ++word)
            ShortWords[word].clear();
        ShortWords[26] = "ABT";
        const char* words[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};
        for (int month = 0; month < 12; ++month)
            ShortWords[121 + month] = words[month];
        LanguageFile = "English.kww";
    }
    ~DatesTest() override
    {
        DateFormat = savedFormat_;
        MonthNames = savedMonths_;
        DayLead = savedLead_;
        DefaultCentury = savedCentury_;
        CheckDates = savedCheck_;
        ShortWords = savedWords_;
        LanguageFile = savedLanguage_;
    }

    static int16_t Age(const std::string& born, const std::string& died) { return AgeInYears(born, died); }

    static std::string Normalized(const std::string& typed)
    {
        ReturnText = typed;
        DateValid = -1;
        NormalizeDate();
        return ReturnText;
    }

    static std::string InWords(const std::string& date)
    {
        ReturnText = date;
        DateInWords();
        return ReturnText;
    }

    static std::string SortKey(const std::string& date)
    {
        WorkDate1 = date;
        DateSortKey();
        return WorkDate2;
    }

private:
    int16_t savedFormat_;
    std::string savedMonths_;
    std::string savedLead_;
    int16_t savedCentury_;
    int16_t savedCheck_;
    std::vector<std::string> savedWords_;
    std::string savedLanguage_;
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

// The stored layouts of the twelve formats, from the same typed date (4 May
// 1954 typed in the digit order of each format).
TEST_F(DatesTest, NormalizeDateWritesEachFormatsStoredLayout)
{
    const struct {
        int16_t format;
        const char* typed;
        const char* stored;
    } cases[] = {
        {1, "05041954", "04-May-1954"}, {2, "05041954", "04 May 1954"},  {3, "05041954", "05/04/1954"},
        {4, "05041954", "05-04-1954"},  {5, "05041954", "May-04-1954"},  {6, "05041954", "May 04 1954"},
        {7, "04051954", "04-May-1954"}, {8, "04051954", "04 May 1954"},  {9, "04051954", "04-05-1954"},
        {10, "19540504", "1954.05.04"}, {11, "19540504", "1954-05-04"}, {12, "04051954", "04.05.1954"},
    };
    for (const auto& c : cases) {
        DateFormat = c.format;
        EXPECT_EQ(Normalized(c.typed), Fixed(c.stored, 20)) << "format " << c.format;
        EXPECT_EQ(DateValid, 1) << "format " << c.format;
    }
}

struct NormalizeCase {
    int16_t format;
    const char* months;
    const char* lead;
    int16_t century;
    const char* typed;
    const char* stored; // without trailing blanks
    int16_t valid;
};

TEST_F(DatesTest, NormalizeDateReformatsDigitsAndChecksTheResult)
{
    const NormalizeCase cases[] = {
        {1, UpperMonths, "0", 19, "05041954", "04-MAY-1954", 1},
        {7, UpperMonths, "0", 19, "05041954", "05-APR-1954", 1},
        {2, MixedMonths, " ", 19, "05041954", " 4 May 1954", 1},
        {3, UpperMonths, "0", 19, "1/2/1950", "01/02/1950", 1},
        {3, UpperMonths, " ", 19, "1/2/1950", " 1/ 2/1950", 1},      // a numeric format keeps the blank lead
        {1, UpperMonths, "0", 19, "12/1/50", "01-DEC-1950", 1},
        {11, UpperMonths, "0", 19, "500504", "1950-05-04", 1},
        {1, UpperMonths, "0", 18, "050450", "04-MAY-1850", 1},
        {2, UpperMonths, "0", 19, "ABT 05041954", "ABT 04 MAY 1954", 1},
        {2, UpperMonths, "0", 19, "abt 05041954", "abt 04 MAY 1954", 1},
        {2, UpperMonths, "0", 19, "ABT05041954", "ABT04 MAY 1954", 1},
        {2, UpperMonths, "0", 19, "ETT 05041954", "ETT 04 MAY 1954", 1},
        {3, UpperMonths, "0", 19, "02291900", "02/29/1900", 4},
        {3, UpperMonths, "0", 19, "02292000", "02/29/2000", 1},
        {3, UpperMonths, "0", 19, "04311954", "04/31/1954", 3},
        {1, UpperMonths, "0", 19, "13051954", "05-___-1954", 2},
        {1, UpperMonths, "0", 19, "??051954", "05-___-1954", 2},
        {9, UpperMonths, "0", 19, " 5051954", "05-05-1954", 1},     // a blank in front becomes "0"
        {9, UpperMonths, "0", 19, "  051954", "  -05-1954", 3},     // but not a blank day
        // Kept as typed, and checked as far as they read as dates.
        {2, UpperMonths, "0", 19, "1954", "1954", 1},
        {2, UpperMonths, "0", 19, "MAY 1954", "MAY 1954", 2},
        {2, UpperMonths, "0", 19, "5041954", "5041954", 2},
        {2, UpperMonths, "0", 19, "5 JANUARY 1950", "5 JANUARY 1950", 1}, // reaches position 13: never checked
        {2, UpperMonths, "0", 19, "5 JAN 1950", "5 JAN 1950", 1},
        {2, UpperMonths, "0", 19, "5 JUX 1950", "5 JUX 1950", 2},
        {2, UpperMonths, "0", 19, "ABT 1954", "ABT 1954", 1},
        {2, UpperMonths, "0", 19, "ABT MAY 1954", "ABT MAY 1954", 1},
        {2, UpperMonths, "0", 19, "1850 - 1860", "1850 - 1860", 1},
        {2, UpperMonths, "0", 19, "abc", "abc", 1},
        {2, UpperMonths, "0", 19, "about 12", "about 12", 1},       // fewer than three digits
        {0, UpperMonths, "0", 19, "05041954", "05041954", 1},
        {13, UpperMonths, "0", 19, "05041954", "05041954", 1},      // not in use: kept as typed
    };
    for (const NormalizeCase& c : cases) {
        DateFormat = c.format;
        MonthNames = c.months;
        DayLead = c.lead;
        DefaultCentury = c.century;
        EXPECT_EQ(RTrim(Normalized(c.typed)), c.stored) << c.typed << " in format " << c.format;
        EXPECT_EQ(DateValid, c.valid) << c.typed << " in format " << c.format;
    }
}

TEST_F(DatesTest, NormalizeDateKeepsTheWidthOfTheStoredText)
{
    EXPECT_EQ(Normalized("abc"), Fixed("abc", 20));
    EXPECT_EQ(Normalized("05041954"), Fixed("04 May 1954", 20));
    EXPECT_EQ(Normalized("ABT 05041954"), "ABT 04 May 1954");
    EXPECT_EQ(Normalized("a typed text of more than twenty"), "a typed text of more");
}

TEST_F(DatesTest, WithoutTheDateCheckEveryDateIsValid)
{
    CheckDates = 0;
    for (const char* typed : {"13051954", "MAY 1954", "02291900"}) {
        Normalized(typed);
        EXPECT_EQ(DateValid, 1) << typed;
    }
    EXPECT_EQ(RTrim(Normalized("13051954")), "05 ___ 1954");
}

TEST_F(DatesTest, DatesInWords)
{
    const struct {
        int16_t format;
        const char* date;
        const char* words;
    } cases[] = {
        {2, "04 May 1954", "04 May 1954"},
        {2, " 4 May 1954", " 4 May 1954"},
        {2, "04 MAY 1954", "04 May 1954"},
        {2, "ABT 04 May 1954", "ABT 04 May 1954"},
        {1, "4-May-1954", "4 May 1954"},
        {3, "05/04/1954", "04 May 1954"},
        {9, "04-05-1954", "04 May 1954"},
        {11, "1954-05-04", "04 May 1954"},
        {6, "May 04 1954", "May 04 1954"},
        {1, "MAY 1954", "May 1954"},
        {1, "ABT MAY 1954", "ABT May 1954"},
        {1, "1954", "1954"},
        {1, "ABT 1954", "ABT 1954"},
        {3, "05/1954", "05/1954"},        // a partial date of a numeric format stays
        {6, "MAY 1954", "MAY 1954"},      // and so does one of the month-first formats
        {2, "04 May 0000", "04 May 0000"}, // no year
        {3, "13/04/1954", "13/04/1954"},  // no month
        {2, "04 Xyz 1954", "04 Xyz 1954"},
        {0, "04 May 1954", "04 May 1954"},
        {2, "", ""},
    };
    for (const auto& c : cases) {
        DateFormat = c.format;
        EXPECT_EQ(RTrim(InWords(c.date)), c.words) << c.date << " in format " << c.format;
        EXPECT_EQ(DateValid, 1);
    }
    // What the services cannot write out comes back padded; written dates are not.
    EXPECT_EQ(InWords("1954"), Fixed("1954", 20));
    DateFormat = 2;
    EXPECT_EQ(InWords("04 May 1954"), "04 May 1954");
}

TEST_F(DatesTest, ScandinavianLanguagesWriteTheDayWithAFullStop)
{
    for (const char* language : {"NORWAY.KWW", "Dansk.kww", "SWEDISH.KWW", "NY-NORSK.KWW"}) {
        LanguageFile = language;
        DateFormat = 2;
        EXPECT_EQ(InWords("04 May 1954"), "04. may 1954") << language;
        DateFormat = 1;
        EXPECT_EQ(RTrim(InWords("MAY 1954")), "may 1954") << language;
    }
}

TEST_F(DatesTest, YearsOfDates)
{
    const struct {
        int16_t format;
        const char* first;
        const char* second;
        const char* firstYear;
        const char* secondYear;
    } cases[] = {
        {2, "04 May 1954", "ABT 1954", "1954", "1954"},
        {2, "MAY 54", "03 May 2004", "    ", "2004"},
        {2, "", "", "    ", ""},
        {2, "   ", "1960", "    ", "1960"},
        {11, "1954-05-04", "1954", "1954", "1954"},
        {2, "195_", "04 May 1954", "    ", "1954"},
    };
    for (const auto& c : cases) {
        DateFormat = c.format;
        WorkDate1 = c.first;
        WorkDate2 = c.second;
        YearsOfDates();
        EXPECT_EQ(WorkDate1, c.firstYear) << c.first;
        EXPECT_EQ(WorkDate2, c.secondYear) << c.second;
    }
}

TEST_F(DatesTest, DateSortKeys)
{
    const struct {
        int16_t format;
        const char* date;
        const char* key;
    } cases[] = {
        {2, "04 May 1954", "19540504"},
        {2, " 4 May 1954", "19540504"},
        {1, "4-May-1954", "19540504"},
        {2, "May 1954", "19540000"},
        {2, "ABT 1954", "19540000"},
        {2, "", "        "},
        {4, "5 -04-1954", "19540504"},
        {3, "05/ 4/1954", "19540504"},
        {11, "1954-05-04", "19540504"},
        {11, "1954", "19540000"},
        {2, "04 Xyz 1954", "19540004"}, // an unknown month name counts as unknown
    };
    for (const auto& c : cases) {
        DateFormat = c.format;
        EXPECT_EQ(SortKey(c.date), c.key) << c.date << " in format " << c.format;
    }
    DateFormat = 2;
    SortKey("ABT 1954");
    EXPECT_EQ(WorkDate1, "1954") << "the qualifier word is taken off the date";
}

} // namespace
} // namespace kw
