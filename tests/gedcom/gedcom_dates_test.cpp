#include "gedcom/gedcom_dates.h"

#include "common/globals.h"
#include "common/messages.h"
#include "common/options.h"
#include "gedcom/gedcom_import_run.h"
#include "platform/runtime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kw {
namespace {

constexpr const char* EnglishMonthNames = "JanFebMarAprMayJunJulAugSepOctNovDec";

// The converter reads the month names, day lead, date format, the language's
// qualifier words and the language file name; each test starts from English
// settings and puts back what it found.
class GedcomDatesTest : public ::testing::Test {
protected:
    GedcomDatesTest()
        : savedFormat_(DateFormat), savedMonths_(MonthNames), savedLead_(DayLead), savedWords_(ShortWords),
          savedLanguage_(LanguageFile), savedReturn_(ReturnText)
    {
        DateFormat = 2;
        MonthNames = EnglishMonthNames;
        DayLead = "0";
        ShortWords[26] = "ABT";
        ShortWords[27] = "CIR";
        ShortWords[28] = "BEF";
        ShortWords[29] = "AFT";
        LanguageFile = "English.kww";
        DateRangeKind = " ";
    }
    ~GedcomDatesTest() override
    {
        DateFormat = savedFormat_;
        MonthNames = savedMonths_;
        DayLead = savedLead_;
        ShortWords = savedWords_;
        LanguageFile = savedLanguage_;
        ReturnText = savedReturn_;
        DateRangeKind = " ";
        ConvertEnglishDates = 0;
    }

    // The converted value of "2 DATE " + value, trailing blanks removed.
    static std::string Converted(const std::string& value, bool convertEnglish = false)
    {
        DateRangeKind = " ";
        ConvertEnglishDates = convertEnglish ? 1 : 0;
        ConvertGedcomDate("2 DATE " + value);
        return RTrim(ReturnText);
    }

private:
    int16_t savedFormat_;
    std::string savedMonths_, savedLead_;
    std::vector<std::string> savedWords_;
    std::string savedLanguage_, savedReturn_;
};

struct DateCase {
    const char* value;
    const char* expected;
};

TEST_F(GedcomDatesTest, SingleDatesKeepTheirOrderAndTakeTheUsersMonthCase)
{
    const DateCase cases[] = {
        {"12 JAN 1900", "12 Jan 1900"},
        {"2 jan 1900", "02 Jan 1900"},
        {"2-JAN-1900", "02-Jan-1900"},
        {"JAN 1900", "JAN 1900"},
        {"1900", "1900"},
        {"ABT. 1900", "ABT 1900"},
        {"bef. 1900", "bef 1900"},
        {"ABT.1900", "ABT.1900"},
        {"ABT 12 JAN 1900", "ABT 12 JAN 1900"},
        {"11 FEB 1731/1732", "11 Feb 1731/32"},
        {"1 FEB 1731/1732", "01 Feb 1731/1732"},
        {"11 FEB 1999/2000", "11 Feb 1999/2000"},
        {"BET 1900", "BET 1900"},
        {"FROM 1900", "FROM 1900"},
        {"EST 1850", "EST 1850"},
        {"@#DJULIAN@ 12 JAN 1700", "@#DJULIAN@ 12 JAN 17"},
        {"", ""},
    };
    for (const DateCase& c : cases)
        EXPECT_EQ(Converted(c.value), c.expected) << c.value;
}

TEST_F(GedcomDatesTest, ResultWidthIsTwentyExceptTheShortenedDualYear)
{
    ConvertGedcomDate("2 DATE");
    EXPECT_EQ(ReturnText, std::string(20, ' '));
    ConvertGedcomDate("3 DATE");
    EXPECT_EQ(ReturnText, std::string(20, ' '));
    ConvertGedcomDate("2 DATE 12 JAN 1900");
    EXPECT_EQ(ReturnText.size(), 20u);
    ConvertGedcomDate("2 DATE 11 FEB 1731/1732");
    EXPECT_EQ(ReturnText, "11 Feb 1731/32 ");
    ConvertGedcomDate("3 DATE 2 JAN 1900");
    EXPECT_EQ(RTrim(ReturnText), "02 Jan 1900");
}

struct RangeCase {
    const char* value;
    const char* first;
    const char* second;
    const char* kind;
};

TEST_F(GedcomDatesTest, RangesAndPeriodsGiveTwoConvertedDatesAndTheirKind)
{
    const RangeCase cases[] = {
        {"BET 1900 AND 1910", "1900", "1910", "1"},
        {"bet 1900 and 1910", "1900", "1910", "1"},
        {"BETWEEN 2 MAR 1900 AND 1910", "02 Mar 1900", "1910", "1"},
        {"BET 12 JAN 1900 AND 3 FEB 1910", "12 Jan 1900", "03 Feb 1910", "1"},
        {"FROM 3 MAR 1900 TO 1910", "03 Mar 1900", "1910", "2"},
        {"from 1900 to 2 apr 1910", "1900", "02 Apr 1910", "2"},
        {"BET BEF 2 MAR 1900 AND 1910", "BEF 2 MAR 1900", "1910", "1"},
        {"BET FROM 1900 AND 1910", "FROM 1900", "1910", "1"},
    };
    for (const RangeCase& c : cases) {
        Converted(c.value);
        EXPECT_EQ(RTrim(RangeDate1), c.first) << c.value;
        EXPECT_EQ(RTrim(RangeDate2), c.second) << c.value;
        EXPECT_EQ(DateRangeKind, c.kind) << c.value;
    }
}

TEST_F(GedcomDatesTest, AnIncompleteRangeIsASingleDate)
{
    for (const char* value : {"BET 1900", "FROM 1900", "BET 1900 OR 1910", "FROM 1900 UNTIL 1910"}) {
        Converted(value);
        EXPECT_EQ(DateRangeKind, " ") << value;
        EXPECT_EQ(RTrim(ReturnText), value);
    }
}

TEST_F(GedcomDatesTest, DayLeadAndDashedFormatFollowTheUsersOptions)
{
    DayLead = " ";
    EXPECT_EQ(Converted("2 JAN 1900"), " 2 Jan 1900");
    EXPECT_EQ(Converted("02 JAN 1900"), " 2 Jan 1900");
    EXPECT_EQ(Converted("12 JAN 1900"), "12 Jan 1900");
    DayLead = "0";
    DateFormat = 1;
    EXPECT_EQ(Converted("12 JAN 1900"), "12-Jan-1900");
    EXPECT_EQ(Converted("2 JAN 1900"), "02-Jan-1900");
    EXPECT_EQ(Converted("JAN 1900"), "JAN 1900");
}

TEST_F(GedcomDatesTest, EnglishWordsBecomeTheLanguagesOnRequestOnly)
{
    MonthNames = "JanFebM\xE4rAprMaiJunJulAugSepOktNovDez"; // Windows-1252
    ShortWords[26] = "ca.";
    ShortWords[27] = "um";
    ShortWords[28] = "vor";
    ShortWords[29] = "nach";
    const DateCase converted[] = {
        {"ABT 12 MAY 1900", "ca. 12 Mai 1900"},
        {"ABT 2 MAY 1900", "ca. 2 Mai 1900"},
        {"12 OCT 1900", "12 Okt 1900"},
        {"CIR 1900", "umR 1900"},
        {"AFT 1900", "nac 1900"},
        {"BEF DEC 1900", "vor Dez 1900"},
        {"MAR 1900", "M\xE4r 1900"},
    };
    for (const DateCase& c : converted)
        EXPECT_EQ(Converted(c.value, true), c.expected) << c.value;

    const DateCase kept[] = {
        {"ABT 12 MAY 1900", "ABT 12 MAY 1900"},
        {"12 OCT 1900", "12 OCT 1900"},
        {"12 JUN 1900", "12 Jun 1900"},
    };
    for (const DateCase& c : kept)
        EXPECT_EQ(Converted(c.value, false), c.expected) << c.value;
}

TEST_F(GedcomDatesTest, TheWordForAfterIsNotTakenForAMonth)
{
    MonthNames = "janf\xE9vmaravrmaijunjuiao\xFBsepoctnovd\xE9" "c"; // Windows-1252
    ShortWords[29] = "APR";
    EXPECT_EQ(Converted("AFT 1900", true), "APR 1900");
    EXPECT_EQ(QualifierFound, 1);
    EXPECT_EQ(Converted("APR 1900", true), "avr 1900");
    EXPECT_EQ(QualifierFound, 0);
}

TEST_F(GedcomDatesTest, QualifierWordsOfOneLanguageAreWrittenInLowerCase)
{
    ShortWords[26] = "CA.";
    LanguageFile = "Norway.kww";
    EXPECT_EQ(Converted("ABT 1900", true), "ca. 1900");
    LanguageFile = "English.kww";
    EXPECT_EQ(Converted("ABT 1900", true), "CA. 1900");
}

} // namespace
} // namespace kw
