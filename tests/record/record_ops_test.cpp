#include "record/record_ops.h"

#include "platform/btrieve.h"
#include "platform/runtime.h"
#include "record/access_state.h"
#include "record/event_readers.h"
#include "record/open_close.h"
#include "record/record_call.h"
#include "support/scripted_ui.h"
#include "support/temp_database.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kw {
namespace {

class RecordOps : public ::testing::Test {
protected:
    void addMarriage(int number, int husband, int wife)
    {
        MarrRec.clear();
        MarrRec.RecordNumber().setRight(std::to_string(number));
        MarrRec.Husband().setRight(std::to_string(husband));
        MarrRec.HusbandSequence().setRight("1");
        MarrRec.Wife().setRight(std::to_string(wife));
        MarrRec.WifeSequence().setRight("1");
        MarrRec.EndMark() = "*";
        ASSERT_EQ(db.insert(DbFile::Marriage), B_OK);
    }

    // An other record of record type "1" (an alternate name) of a person.
    void addName(int number, int owner, int sequence, const std::string& name)
    {
        OtherRec.clear();
        OtherRec.RecordNumber().setRight(std::to_string(number));
        OtherRec.OwnerKind() = "0";
        OtherRec.OwnerNumber().setRight(std::to_string(owner));
        OtherRec.RecordType() = "1";
        OtherRec.Sequence().setRight(std::to_string(sequence));
        OtherRec.Text() = name;
        OtherRec.EndMark() = "*";
        ASSERT_EQ(db.insert(DbFile::Other), B_OK);
    }

    void addEvent(int number, int owner, int sequence, int type)
    {
        EventRec.clear();
        EventRec.RecordNumber().setRight(std::to_string(number));
        EventRec.OwnerKind() = "0";
        EventRec.OwnerNumber().setRight(std::to_string(owner));
        EventRec.Sequence().setRight(std::to_string(sequence));
        EventRec.EventType().setRight(std::to_string(type));
        EventRec.EndMark() = "*";
        ASSERT_EQ(db.insert(DbFile::Event), B_OK);
    }

    void addSource(int number, const std::string& abbreviation)
    {
        SourceRec.clear();
        SourceRec.RecordNumber().setRight(std::to_string(number));
        SourceRec.Abbreviation() = abbreviation;
        SourceRec.EndMark() = "*";
        ASSERT_EQ(db.insert(DbFile::Source), B_OK);
    }

    test::ScopedScriptedUi ui;
    test::TempDatabase db;
};

std::string OwnerKey(const std::string& kind, int owner, const std::string& type)
{
    return kind + RSet(std::to_string(owner), 8) + type + "   ";
}

TEST_F(RecordOps, ReadMarrByNumber)
{
    addMarriage(5, 1, 2);
    xcode = 5;
    ReadMarr();
    EXPECT_EQ(BtrStatus, B_OK);
    EXPECT_EQ(Trim(MarrRec.Husband().view()), "1");
    EXPECT_EQ(KeyText, "      5");
    EXPECT_EQ(MarriageNumber, 5);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(RecordOps, ReadMarrOfAMissingMarriageIsQuietOnlyWhenAsked)
{
    addMarriage(5, 1, 2);
    MarrRec.Husband() = "kept";
    const std::string before(MarrRec.image());

    QuietNotFound = 1;
    xcode = 1234;
    ReadMarr();
    EXPECT_EQ(BtrStatus, B_KEY_NOT_FOUND);
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_EQ(MarrRec.image(), before);
    EXPECT_EQ(MarriageNumber, 1234);
    EXPECT_EQ(ncode, 1234);

    QuietNotFound = 0;
    CommonLawFlag = 1;
    ReadMarr();
    EXPECT_EQ(BtrStatus, B_KEY_NOT_FOUND);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "file: KWMARR.DT6 Key Value Not Found, Btrieve error  4\rxcode= 1234");
    EXPECT_EQ(MarrRec.image(), std::string(786, ' ') + "*");
    EXPECT_EQ(CommonLawFlag, 0);
    EXPECT_EQ(ErrorFile, 3);
}

TEST_F(RecordOps, ReadLocBlanksTheBufferAfterEveryFailure)
{
    LocRec.PlaceName() = "Oslo";
    QuietNotFound = 1;
    KeyText = "     99";
    ReadLoc();
    EXPECT_EQ(BtrStatus, B_KEY_NOT_FOUND);
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_EQ(LocRec.image(), std::string(402, ' ') + "*");
}

TEST_F(RecordOps, ReadSourceFindsAnExistingSourceWithoutAMessage)
{
    addSource(3, "Census 1900");
    for (int16_t quiet : {0, 1}) {
        SourceRec.clear();
        QuietNotFound = quiet;
        xcode = 3;
        ReadSource();
        EXPECT_EQ(BtrStatus, B_OK);
        EXPECT_EQ(RTrim(SourceRec.Abbreviation().view()), "Census 1900");
    }
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(RecordOps, AnOwnerWalkRunsIntoTheNextOwnerAndThenEnds)
{
    addName(10, 1, 2, "second");
    addName(11, 1, 1, "first");
    addName(12, 2, 1, "other owner");

    OtherKey = OwnerKey("0", 1, "1");
    ReadOtherPlus();
    std::vector<std::string> walked;
    while (BtrStatus == B_OK) {
        walked.push_back(Trim(OtherRec.OwnerNumber().view()) + ":" + RTrim(OtherRec.Text().view()));
        ReadOtherNext();
    }
    EXPECT_EQ(walked, (std::vector<std::string>{"1:first", "1:second", "2:other owner"}));
    EXPECT_NE(BtrStatus, B_OK);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(RecordOps, DeleteMarrWithoutACurrentMarriageIsAlwaysReported)
{
    addMarriage(5, 1, 2);
    xcode = 5;
    ReadMarr();
    DeleteMarr();
    ASSERT_EQ(BtrStatus, B_OK);
    ui->messages.clear();
    QuietNotFound = 1;
    DeleteMarr(); // the marriage it stood on is gone
    EXPECT_NE(BtrStatus, B_OK);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text.rfind("file: KWMARR.DT6 ", 0), 0u);
    EXPECT_EQ(ErrorFile, 3);
}

TEST_F(RecordOps, DeleteMarrRemovesTheMarriageJustRead)
{
    addMarriage(5, 1, 2);
    addMarriage(6, 3, 4);
    xcode = 5;
    ReadMarr();
    DeleteMarr();
    EXPECT_EQ(BtrStatus, B_OK);
    CountMarriages();
    EXPECT_EQ(xcode, 1);
}

TEST_F(RecordOps, CountsReturnTheRecordCountAndPutTheRecordLengthBack)
{
    addMarriage(5, 1, 2);
    addMarriage(6, 3, 4);
    addName(10, 1, 1, "a");

    KeyNumber = 2;
    CountMarriages();
    EXPECT_EQ(xcode, 2);
    EXPECT_EQ(LenMarr, 787);
    EXPECT_EQ(KeyNumber, 2);

    CountOthers();
    EXPECT_EQ(xcode, 1);
    EXPECT_EQ(LenOther, 385);

    CountMessages();
    EXPECT_EQ(xcode, 0);
    EXPECT_EQ(LenMessg, 67);
    EXPECT_EQ(KeyNumber, 0);

    for (void (*count)() : {CountPersons, CountLocations, CountSources, CountMail, CountEvents, CountSourcePoints})
        count();
    EXPECT_EQ(LenPerson, 975);
    EXPECT_EQ(LenLocate, 403);
    EXPECT_EQ(LenSource, 901);
    EXPECT_EQ(LenMail, 878);
    EXPECT_EQ(LenEvent, 139);
    EXPECT_EQ(LenSourPt, 234);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(RecordOps, AFailedCountIsShownAndStillGivesACount)
{
    CloseFiles();
    CountPersons();
    EXPECT_EQ(BtrStatus, B_FILE_NOT_OPEN);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "Person GET STAT ERROR= 3");
    EXPECT_EQ(LenPerson, 975);
    OpenFiles();
}

TEST_F(RecordOps, ReadSourceNextContinuesAfterACount)
{
    addSource(1, "Beta");
    addSource(2, "alpha");
    addSource(3, "Gamma");
    SetKeyBuffer(KeyBufSource, "A");
    ReadSourcePlus();
    ASSERT_EQ(BtrStatus, B_OK);
    EXPECT_EQ(RTrim(SourceRec.Abbreviation().view()), "alpha");

    CountSources();
    EXPECT_EQ(xcode, 3);
    ReadSourceNext();
    EXPECT_EQ(BtrStatus, B_OK);
    EXPECT_EQ(RTrim(SourceRec.Abbreviation().view()), "Beta");
    EXPECT_EQ(LenSource, 901);
}

TEST_F(RecordOps, TheSecondSetReadsTheSameDatabaseThroughItsOwnBuffers)
{
    addMarriage(5, 7, 8);
    addName(10, 7, 1, "first");
    addName(11, 7, 2, "second");
    addEvent(20, 7, 1, 1);
    addEvent(21, 7, 2, 13);
    db.openSecondSet();
    MarrRec.clear();

    ZKeyBufMarr = "      7  1";
    ZReadMarrHusband();
    EXPECT_EQ(BtrStatus, B_OK);
    EXPECT_EQ(Trim(ZMarrRec.RecordNumber().view()), "5");
    ZKeyBufMarr = "      8  1";
    ZReadMarrWife();
    EXPECT_EQ(Trim(ZMarrRec.Husband().view()), "7");
    EXPECT_TRUE(MarrRec.RecordNumber().isBlank());

    OtherKey = OwnerKey("0", 7, "1");
    ZReadOtherPlus();
    EXPECT_EQ(RTrim(ZOtherRec.Text().view()), "first");
    ZReadOtherNext();
    EXPECT_EQ(RTrim(ZOtherRec.Text().view()), "second");
    OtherKey = "      10";
    ZReadOther();
    EXPECT_EQ(RTrim(ZOtherRec.Text().view()), "first");

    EventKey = "0      7   ";
    ZReadEventPlus();
    EXPECT_EQ(Trim(ZEventRec.EventType().view()), "1");
    ZReadEventNext();
    EXPECT_EQ(Trim(ZEventRec.EventType().view()), "13");
    ZReadEventNext();
    EXPECT_NE(BtrStatus, B_OK);
    EXPECT_TRUE(ui->messages.empty());
}

} // namespace
} // namespace kw
