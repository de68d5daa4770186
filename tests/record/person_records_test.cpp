#include "record/person_records.h"

#include "record/name_forms.h"
#include "platform/btrieve.h"
#include "platform/runtime.h"
#include "record/access_state.h"
#include "record/marriage_records.h"
#include "record/record_call.h"
#include "support/scripted_ui.h"
#include "support/temp_database.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace kw {
namespace {

class PersonRecords : public ::testing::Test {
protected:
    PersonRecords()
    {
        EXPECT_EQ(db.insertPerson(1, "Olwen Mary [Tolland]"), B_OK);
        EXPECT_EQ(db.insertPerson(2, "Piet Berg"), B_OK);
    }

    // The stored image of a person, read past the procedures under test.
    static std::string StoredPerson(int number)
    {
        SetKeyBuffer(KeyBufPerson, RSet(std::to_string(number), 7));
        KeyNumber = 0;
        LenPerson = static_cast<int16_t>(PersonRecord::Size);
        CallRecordManager(B_GET_EQUAL, MainSet.access(DbFile::Person));
        return std::string(PersonRec.image());
    }

    test::ScopedScriptedUi ui;
    test::TempDatabase db;
};

TEST_F(PersonRecords, ReadCodeReadsThePersonAndMakesItCurrent)
{
    xcode = 2;
    ReadCode();
    EXPECT_EQ(BtrStatus, B_OK);
    EXPECT_EQ(RTrim(PersonRec.FullName().view()), "Piet Berg");
    EXPECT_EQ(ncode, 2);
    EXPECT_EQ(KeyText, "      2");
    EXPECT_EQ(PersonNumber, 2);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(PersonRecords, ReadCodeOfAMissingPersonIsQuietOnlyWhenAsked)
{
    xcode = 2;
    ReadCode();
    const std::string piet(PersonRec.image());

    QuietNotFound = 1;
    xcode = 7;
    ReadCode();
    EXPECT_EQ(BtrStatus, B_KEY_NOT_FOUND);
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_EQ(std::string(PersonRec.image()), piet);
    EXPECT_EQ(PersonNumber, 7);

    QuietNotFound = 0;
    xcode = 8;
    ReadCode();
    EXPECT_EQ(BtrStatus, B_KEY_NOT_FOUND);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text.rfind("file: KWPERSON.DT6 ", 0), 0u) << ui->messages[0].text;
    EXPECT_EQ(ErrorFile, 1);
    // Blanked, but the number and short key of the person read before stay.
    EXPECT_EQ(PersonRec.RecordNumber().str(), "      2");
    EXPECT_EQ(PersonRec.ShortNameKey().str(), "BERG PIET ");
    EXPECT_TRUE(PersonRec.FullName().isBlank());
}

TEST_F(PersonRecords, ReadCodeRefusesNumbersOverSevenDigits)
{
    struct Case {
        int32_t number;
        bool refused;
    };
    for (const Case c : {Case{9'999'999, false}, Case{10'000'000, true}, Case{0, false}}) {
        ui->messages.clear();
        PersonNumber = 5;
        QuietNotFound = 1;
        xcode = c.number;
        ReadCode();
        EXPECT_EQ(BtrStatus, B_KEY_NOT_FOUND) << c.number;
        EXPECT_EQ(PersonNumber, c.refused ? 5 : c.number) << c.number;
        ASSERT_EQ(ui->messages.size(), c.refused ? 1u : 0u) << c.number;
        if (c.refused) {
            EXPECT_EQ(ui->messages[0].text, "Invalid number.  Over 10 million");
        }
    }
    QuietNotFound = 0;
}

TEST_F(PersonRecords, UpdatePersonRenewsBothNameKeysAndKeepsTheDates)
{
    xcode = 1;
    ReadCode();
    PersonRec.DateAdded() = "20200101";
    PersonRec.FullName() = "Olwen Berg";
    UpdatePerson();
    ASSERT_EQ(BtrStatus, B_OK);
    xcode = 1;
    ReadCode();
    EXPECT_EQ(PersonRec.ShortNameKey().str(), "BERG OLWEN");
    EXPECT_EQ(PersonRec.LongNameKey().str(), "BERG      OLWEN     ");
    EXPECT_EQ(PersonRec.DateAdded().str(), "20200101   ");

    PersonRec.SortName() = "Aaberg";
    UpdatePerson();
    xcode = 1;
    ReadCode();
    EXPECT_EQ(PersonRec.LongNameKey().str(), "AABERG    OLWEN     ");
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(PersonRecords, UpdatePersonWithoutANumberInXcodeStillUpdatesTheCurrentPerson)
{
    xcode = 2;
    ReadCode();
    PersonRec.Title() = "Dr.";
    xcode = 0;
    UpdatePerson();
    EXPECT_EQ(BtrStatus, B_OK);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "invalid xcode&");
    EXPECT_EQ(RTrim(StoredPerson(2).substr(452, 50)), "Dr.");
}

TEST_F(PersonRecords, UpdatePersonNeverWritesOneRecordOverAnother)
{
    const std::string piet = StoredPerson(2);
    xcode = 1;
    ReadCode();
    const std::string olwen(PersonRec.image());
    // A buffer numbered for person 2 while person 1 is current.
    PersonRec.RecordNumber() = "      2";
    xcode = 0;
    UpdatePerson();
    EXPECT_EQ(BtrStatus, B_NON_MODIFIABLE_KEY);
    ASSERT_EQ(ui->messages.size(), 2u);
    EXPECT_EQ(ui->messages[0].text, "invalid xcode&");
    EXPECT_EQ(ui->messages[1].text.rfind("file: KWPERSON.DT6 ", 0), 0u) << ui->messages[1].text;
    EXPECT_EQ(ErrorFile, 1);
    EXPECT_EQ(StoredPerson(1), olwen);
    EXPECT_EQ(StoredPerson(2), piet);
}

TEST_F(PersonRecords, bInsertPersonOfATakenNumberFailsWithoutAMessage)
{
    const std::string piet = StoredPerson(2);
    xcode = 0;
    EXPECT_EQ(db.insertPerson(2, "Someone Else"), B_DUPLICATE_KEY);
    EXPECT_EQ(xcode, 2);
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_EQ(StoredPerson(2), piet);

    EXPECT_EQ(db.insertPerson(9, "New Person"), B_OK);
    EXPECT_EQ(xcode, 9);
    xcode = 9;
    ReadCode();
    EXPECT_EQ(PersonRec.ShortNameKey().str(), "PERSONEW  ");
}

TEST_F(PersonRecords, ClearPersonRecordBlanksAllButTheNumberAndShortKey)
{
    xcode = 1;
    ReadCode();
    std::fill(PersonRec.data(), PersonRec.data() + PersonRecord::Size, 'x');
    PersonRec.RecordNumber() = "      1";
    PersonRec.ShortNameKey() = "TOLLAOLWEN";
    MarriageList[1] = "      4";
    MarriageList[100] = "      5";
    MarriageList[101] = "      6";

    ClearPersonRecord();

    PersonRecord expected;
    expected.RecordNumber() = "      1";
    expected.ShortNameKey() = "TOLLAOLWEN";
    expected.TitlePlace() = "0";
    expected.EitherRoleMark() = "0";
    expected.Reserved774() = "0";
    expected.DateAddedOrigin() = "1";
    expected.DateChangedOrigin() = "1";
    expected.Reserved806() = "0";
    expected.Reserved807() = "0";
    expected.EndMark() = "*";
    EXPECT_EQ(std::string(PersonRec.image()), std::string(expected.image()));
    EXPECT_EQ(MarriageList[1], "       ");
    EXPECT_EQ(MarriageList[100], "       ");
    EXPECT_EQ(MarriageList[101], "      6");
}

} // namespace
} // namespace kw
