#include "tools/date_scramble.h"

#include "common/globals.h"
#include "common/messages.h"
#include "platform/btrieve.h"
#include "platform/runtime.h"
#include "record/access_state.h"
#include "record/data_folder.h"
#include "record/event_records.h"
#include "record/marriage_records.h"
#include "record/next_numbers.h"
#include "record/person_records.h"
#include "record/other_records.h"
#include "record/record_call.h"
#include "record/record_clear.h"
#include "record/record_ops.h"
#include "support/fixture_builder.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace kw {
namespace {

DateScrambleWords EnglishWords()
{
    ShortWords[120] = "JanFebMarAprMayJunJulAugSepOctNovDec";
    ShortWords[26] = "ABT";
    ShortWords[27] = "CIR";
    ShortWords[28] = "BEF";
    ShortWords[29] = "AFT";
    return PrepareDateScrambleWords();
}

struct ScrambleCase {
    std::string stored;
    std::string expected; // compared without trailing blanks unless they matter
};

TEST(ScrambleDateText, MovesMonthDayAndYearOfEveryReadableShape)
{
    const DateScrambleWords words = EnglishWords();
    const ScrambleCase cases[] = {
        {"12 Jan 1900", "13 Feb 1899"},
        {"5 Jan 1900", " 6 Feb 1899"},
        {"31 Dec 1900", "29 Oct 1899"},
        {"19 Sep 1750", "20 Oct 1750"},
        {"20 Oct 1801", "18 Aug 1800"},
        {"__ ___ 1900", " 1 Jan 1899"},
        {"12 Jan 19??", "13 Feb 19??"},
        {"12 Jan 19", "13 Feb 19"},
        {"12 Jan 190", "12 Jan 190"},
        {"ABT 12 JAN 1900", "Abt 13 Feb 1899"},
        {"Abt 5 Jan 1900", "Abt 6 Feb 1899 "},
        {"12/25/1900", "23 Oct 1899"},
        {"12/5/1900", " 6 Oct 1899"},
        {"25/12/1900", "13 ___ 1899"},
        {"31 Jan 1901", "29 Feb 1900"},
        {"Jan 1900", "Jan 1900"},
        {"1900", "1900"},
        {"12 Foo 1900", "12 Foo 1900"},
    };
    for (const auto& [stored, expected] : cases) {
        const std::string result = ScrambleDateText(Fixed(stored, 20), words);
        EXPECT_EQ(RTrim(result), RTrim(expected)) << stored;
        // What is written is at most 15 characters; a date left alone comes back whole.
        if (RTrim(expected) != RTrim(stored))
            EXPECT_EQ(result, Fixed(expected, 15)) << stored;
        else
            EXPECT_EQ(result, Fixed(stored, 20)) << stored;
    }
}

TEST(ScrambleDateText, ReadsTheLanguagesMonthNamesAndQualifiers)
{
    ShortWords[120] = "janfevmaravrmaijunjulaousepoctnovdec";
    ShortWords[26] = "ENV";
    ShortWords[27] = "CIR";
    ShortWords[28] = "AVT";
    ShortWords[29] = "APR";
    const DateScrambleWords words = PrepareDateScrambleWords();
    EXPECT_EQ(RTrim(ScrambleDateText("env 12 FEV 1900", words)), "env 13 mar 1899");
    // An English month name is not one of this language's.
    EXPECT_EQ(ScrambleDateText("12 Feb 1900", words), "12 Feb 1900");
    EnglishWords();
}

// ---- The command on a database -----------------------------------------------------

class ScrambleDates : public test::FixtureDatabaseTest {
protected:
    ScrambleDates() { words = EnglishWords(); }

    int32_t addEvent(char ownerKind, int32_t owner, int sequence, const std::string& date,
                     const std::string& second = "")
    {
        ClearEvent();
        EventRec.OwnerKind() = std::string(1, ownerKind);
        EventRec.OwnerNumber().setRight(std::to_string(owner));
        EventRec.Sequence().setRight(std::to_string(sequence));
        EventRec.EventType().setRight("1");
        EventRec.Date() = date;
        EventRec.SecondDate() = second;
        EXPECT_TRUE(InsertEvent());
        return FieldNumber(EventRec.RecordNumber().view());
    }

    int32_t addOther(char ownerKind, int32_t owner, char recordType, const std::string& date,
                     const std::string& second = "")
    {
        ClearOther();
        OtherRec.OwnerKind() = std::string(1, ownerKind);
        OtherRec.OwnerNumber().setRight(std::to_string(owner));
        OtherRec.RecordType() = std::string(1, recordType);
        OtherRec.Sequence().setRight("1");
        OtherRec.Date() = date;
        OtherRec.SecondDate() = second;
        EXPECT_TRUE(InsertOther());
        return FieldNumber(OtherRec.RecordNumber().view());
    }

    static std::pair<std::string, std::string> eventDates(int32_t number)
    {
        EventKey = RSet(std::to_string(number), 8);
        ReadEvent();
        EXPECT_EQ(BtrStatus, B_OK);
        return {RTrim(EventRec.Date().view()), RTrim(EventRec.SecondDate().view())};
    }

    static std::pair<std::string, std::string> otherDates(int32_t number)
    {
        OtherKey = RSet(std::to_string(number), 8);
        ReadOther();
        EXPECT_EQ(BtrStatus, B_OK);
        return {RTrim(OtherRec.Date().view()), RTrim(OtherRec.SecondDate().view())};
    }

    // Answers the backup reminder and the question.
    void confirm(int answer)
    {
        ui->answerMsgBox(vbOK);
        ui->answerMsgBox(answer);
    }

    DateScrambleWords words;
};

using Dates = std::pair<std::string, std::string>;

TEST_F(ScrambleDates, RewritesEventsAndTheDatedItemsOfPersonsAndFamilies)
{
    const int32_t john = fx.person("John [Smith]").male().with([](PersonRecord& p) { p.PrincipalDate(1) = "12 Jan 1900"; }).id();
    const int32_t mary = fx.person("Mary [Hall]").female().id();
    const int32_t family = fx.family(john, mary).id();
    xcode = family;
    ReadMarr();
    MarrRec.MarriageDate() = "5 Jan 1920";
    UpdateMarr();
    ASSERT_EQ(BtrStatus, B_OK);

    const int32_t event = addEvent(OwnerPerson, john, 5, "12 Jan 1900", "31 Dec 1900");
    const int32_t laterEvent = addEvent(OwnerPerson, john, 6, "3 Feb 1950");
    const int32_t halfReadable = addEvent(OwnerPerson, mary, 5, "5 Jan 1900", "sometime");
    const int32_t familyEvent = addEvent(OwnerFamily, family, 5, "12/25/1900");
    const int32_t fact = addOther(OwnerPerson, john, OtherFactOrLink, "12 Jan 1900");
    const int32_t laterFact = addOther(OwnerPerson, john, OtherFactOrLink, "3 Feb 1950");
    const int32_t altName = addOther(OwnerPerson, john, OtherAltName, "12 Jan 1900");
    const int32_t toDo = addOther(OwnerPerson, john, OtherToDo, "12 Jan 1900");
    const int32_t textFile = addOther(OwnerPerson, john, OtherTextFile, "12 Jan 1900");
    const int32_t picture = addOther(OwnerPerson, john, OtherPicture, "12 Jan 1900");
    const int32_t media = addOther(OwnerPerson, john, OtherMedia, "12 Jan 1900");
    const int32_t familyFact = addOther(OwnerFamily, family, OtherFactOrLink, "12 Jan 1900");
    const int32_t familyPicture = addOther(OwnerFamily, family, OtherPicture, "12 Jan 1900");

    confirm(vbYes);
    QuietNotFound = 0;
    kw::scrambledatesmnu_Click();

    EXPECT_EQ(eventDates(event), Dates("13 Feb 1899", "29 Oct 1899"));
    EXPECT_EQ(eventDates(halfReadable), Dates(" 6 Feb 1899", "sometime"));
    EXPECT_EQ(eventDates(familyEvent), Dates("23 Oct 1899", ""));
    // Every record of an owner is rewritten, not only the first one its walk meets.
    const std::string laterDate = RTrim(ScrambleDateText("3 Feb 1950", words));
    EXPECT_EQ(eventDates(laterEvent).first, laterDate);
    EXPECT_EQ(otherDates(laterFact).first, laterDate);
    for (const int32_t changed : {fact, altName, toDo, familyFact})
        EXPECT_EQ(otherDates(changed).first, "13 Feb 1899") << changed;
    for (const int32_t kept : {textFile, picture, media, familyPicture})
        EXPECT_EQ(otherDates(kept).first, "12 Jan 1900") << kept;
    // The person's and the family's own dates stay.
    xcode = john;
    ReadCode();
    EXPECT_EQ(RTrim(PersonRec.PrincipalDate(1).view()), "12 Jan 1900");
    xcode = family;
    ReadMarr();
    EXPECT_EQ(RTrim(MarrRec.MarriageDate().view()), "5 Jan 1920");
    // The reminder and the question are the only messages, and the quiet reads do not outlast the command.
    EXPECT_EQ(ui->messages.size(), 2u);
    EXPECT_EQ(QuietNotFound, 0);
    EXPECT_EQ(StopFlag, 0);
}

TEST_F(ScrambleDates, RunningTwiceShiftsTwiceAndPassesOverDeletedNumbersQuietly)
{
    const int32_t anna = fx.person("Anna").number(3).id();
    const int32_t event = addEvent(OwnerPerson, anna, 1, "12 January 1900");
    const int32_t fact = addOther(OwnerPerson, anna, OtherFactOrLink, "12 Jan 1900");
    ASSERT_EQ(NCODEMAX, 4);

    for (int run = 0; run < 2; ++run) {
        confirm(vbYes);
        kw::scrambledatesmnu_Click();
    }
    EXPECT_EQ(otherDates(fact).first, "14 Mar 1898");
    // A text in neither readable shape is left as it is.
    EXPECT_EQ(eventDates(event).first, "12 January 1900");
    EXPECT_EQ(ui->messages.size(), 4u);
}

TEST_F(ScrambleDates, ChangesNothingUnlessTheUserConfirms)
{
    const int32_t anna = fx.person("Anna").id();
    const int32_t event = addEvent(OwnerPerson, anna, 1, "12 Jan 1900");
    confirm(vbNo);
    kw::scrambledatesmnu_Click();
    EXPECT_EQ(eventDates(event).first, "12 Jan 1900");
    EXPECT_EQ(ui->messages.at(1).style & 0xF, vbYesNo);
}

TEST_F(ScrambleDates, ACancelBeforeTheFirstNumberStopsBothPhases)
{
    const int32_t anna = fx.person("Anna").id();
    const int32_t family = fx.family(anna, 0).id();
    const int32_t event = addEvent(OwnerPerson, anna, 1, "12 Jan 1900");
    const int32_t familyEvent = addEvent(OwnerFamily, family, 1, "12 Jan 1900");
    confirm(vbYes);
    StopFlag = 999;
    kw::scrambledatesmnu_Click();
    EXPECT_EQ(eventDates(event).first, "12 Jan 1900");
    EXPECT_EQ(eventDates(familyEvent).first, "12 Jan 1900");
    EXPECT_EQ(StopFlag, 0);
}

TEST_F(ScrambleDates, AFailedWriteUndoesEveryChangeAndIsReported)
{
    const int32_t anna = fx.person("Anna").id();
    const int32_t event = addEvent(OwnerPerson, anna, 1, "12 Jan 1900");
    addOther(OwnerPerson, anna, OtherFactOrLink, "12 Jan 1900");
    // The other-record file opened again read-only: its writes fail after the event was rewritten.
    FileAccess other = MainSet.access(DbFile::Other);
    ASSERT_EQ(CallRecordManager(B_CLOSE, other), B_OK);
    KeyNumber = -2;
    other.dataLength = other.recordLength;
    ASSERT_EQ(CallWithFileName(B_OPEN, other, DataFilePath(DbFile::Other), other.record, other.dataLength), B_OK);
    KeyNumber = 0;

    confirm(vbYes);
    kw::scrambledatesmnu_Click();

    EXPECT_EQ(eventDates(event).first, "12 Jan 1900");
    ASSERT_GE(ui->messages.size(), 4u);
    EXPECT_EQ(ui->messages[2].title, "Data Base Error");
    EXPECT_NE(ui->messages.back().text.find("No date was changed"), std::string::npos);
}

} // namespace
} // namespace kw
