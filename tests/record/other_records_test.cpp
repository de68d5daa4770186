#include "record/other_records.h"

#include "platform/btrieve.h"
#include "platform/runtime.h"
#include "record/access_state.h"
#include "record/next_numbers.h"
#include "record/person_records.h"
#include "record/record_clear.h"
#include "record/record_ops.h"
#include "support/scripted_ui.h"
#include "support/temp_database.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kw {
namespace {

// Sequences have three characters: past 999 an item can only stand under a
// parked sequence ("A" and two characters), which sorts after the digits.
std::string SequenceText(int i) { return i <= 999 ? std::to_string(i) : "A" + ZeroPad(i - 999, 2); }

struct Item {
    char ownerKind;
    int32_t owner;
    char recordType;
    std::string text;
    std::string printWhere = "";
    std::string typeCode = "";
};

class OtherRecords : public ::testing::Test {
protected:
    void SetUp() override
    {
        nOTHERmax = 1;
        PersonNumber = 7;
        MarriageNumber = 7;
        // Only what the code under test shows counts, not what opening the new database showed.
        ui->messages.clear();
    }

    // Stores one item under the given sequence, or the next free one when it is taken.
    int32_t add(const Item& item, const std::string& noteNumber = "", const std::string& sequence = "1")
    {
        ClearOther();
        OtherRec.OwnerKind() = std::string(1, item.ownerKind);
        OtherRec.OwnerNumber().setRight(std::to_string(item.owner));
        OtherRec.RecordType() = std::string(1, item.recordType);
        OtherRec.Sequence().setRight(sequence);
        OtherRec.Text() = item.text;
        OtherRec.PrintWhere().setRight(item.printWhere);
        OtherRec.TypeCode().setRight(item.typeCode);
        OtherRec.NoteNumber().setRight(noteNumber);
        EXPECT_TRUE(InsertOther());
        return FieldNumber(OtherRec.RecordNumber().view());
    }

    // Items file1, file2, ... of one owner in one transaction.
    void addMany(int count, char ownerKind, int32_t owner, char recordType)
    {
        RecordTransaction transaction;
        for (int i = 1; i <= count; ++i)
            add({ownerKind, owner, recordType, "file" + std::to_string(i)}, "", SequenceText(i));
        ASSERT_TRUE(transaction.commit());
    }

    test::ScopedScriptedUi ui;
    test::TempDatabase db;
};

// ---- Storing and rewriting -------------------------------------------------------

TEST_F(OtherRecords, InsertOtherNumbersFromTheNextNumberAndMovesPastTakenSequences)
{
    add({OwnerPerson, 7, OtherAltName, "first"});
    add({OwnerPerson, 7, OtherAltName, "second"});
    EXPECT_EQ(OtherRec.RecordNumber().str(), "       2");
    EXPECT_EQ(OtherRec.Sequence().str(), "  2");
    EXPECT_EQ(nOTHERmax, 3);

    OtherKey = OtherOwnerKey(OwnerPerson, 7, OtherAltName).substr(0, 10) + "  2";
    ReadOtherByOwner();
    ASSERT_EQ(BtrStatus, B_OK);
    EXPECT_EQ(RTrim(OtherRec.Text().view()), "second");
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(OtherRecords, InsertOtherStoresNothingWhileTheNextNumberIsUnknown)
{
    nOTHERmax = NextNumberUnknown;
    ClearOther();
    OtherRec.OwnerKind() = "0";
    EXPECT_FALSE(InsertOther());
    EXPECT_EQ(ui->messages.size(), 1u);
    CountOthers();
    EXPECT_EQ(xcode, 0);
}

TEST_F(OtherRecords, UpdateOtherRewritesTheRecordJustReadAndRefusesATakenOwnerKey)
{
    add({OwnerPerson, 7, OtherAltName, "first"});
    add({OwnerPerson, 7, OtherAltName, "second"});

    OtherKey = "       1";
    ReadOther();
    OtherRec.Text() = "changed";
    UpdateOther();
    EXPECT_EQ(BtrStatus, B_OK);

    OtherKey = "       1";
    ReadOther();
    EXPECT_EQ(RTrim(OtherRec.Text().view()), "changed");
    OtherRec.Sequence() = "  2";
    OtherRec.Text() = "lost";
    UpdateOther();
    EXPECT_EQ(BtrStatus, B_DUPLICATE_KEY);
    EXPECT_TRUE(ui->messages.empty());

    OtherKey = "       1";
    ReadOther();
    EXPECT_EQ(RTrim(OtherRec.Text().view()), "changed");
    EXPECT_EQ(OtherRec.Sequence().str(), "  1");
}

TEST_F(OtherRecords, RestoreOtherBufferBringsBackTheSavedFieldsButNotTheEndMark)
{
    add({OwnerPerson, 9, OtherPicture, "stored.jpg"});
    ClearOther();
    OtherRec.Text() = "being built";
    OtherRec.SecondText() = "title";
    OtherRec.EndMark() = "#";
    const std::string built(OtherRec.image());
    SaveOtherBuffer();

    OtherKey = "       1";
    ReadOther();
    ASSERT_EQ(RTrim(OtherRec.Text().view()), "stored.jpg");
    RestoreOtherBuffer();
    EXPECT_EQ(OtherRec.image().substr(0, 384), std::string_view(built).substr(0, 384));
    EXPECT_EQ(OtherRec.EndMark().str(), "*");
}

// ---- Alternate names ---------------------------------------------------------------------

TEST_F(OtherRecords, ListAltNamesListsTheFirstHundredNamesQuietly)
{
    {
        RecordTransaction transaction;
        for (int i = 1; i <= 150; ++i)
            add({OwnerPerson, 7, OtherAltName, "name" + std::to_string(i) + "   ", i % 2 ? "200" : "2",
                 std::to_string(i % 95 + 1)},
                "", SequenceText(i));
        add({OwnerPerson, 8, OtherAltName, "next person"});
        add({OwnerFamily, 7, OtherAltName, "family owner"});
        ASSERT_TRUE(transaction.commit());
    }
    ListAltNames();
    EXPECT_EQ(AltNameList[1], "name1");
    EXPECT_EQ(AltNameWhereList[1], 200);
    EXPECT_EQ(AltNameTypeList[1], 2);
    EXPECT_EQ(AltNameNumberList[1], 1);
    EXPECT_EQ(AltNameList[100], "name100");
    EXPECT_EQ(AltNameWhereList[100], 2);
    EXPECT_EQ(AltNameNumberList[100], 100);
    EXPECT_TRUE(ui->messages.empty());
    // The walk stopped at the hundredth name without reading on.
    EXPECT_EQ(RTrim(OtherRec.Text().view()), "name100");
}

TEST_F(OtherRecords, AnOwnerWithoutItemsGetsClearedListsAndNoMessage)
{
    add({OwnerPerson, 8, OtherTextFile, "other person.txt"});
    add({OwnerPerson, 7, OtherPicture, "a picture, not a text file"});
    AltNameList[3] = "old";
    AltNameNumberList[3] = 5;
    TextFileList[1] = "old";
    TextFileNumberList[1] = 5;
    PictureFileList[2] = "old";
    PickedName = "old";
    PersonNumber = 70;

    ListAltNames();
    ListPersonTextFiles();
    ListPersonPictures();
    PickAltName();
    EXPECT_EQ(AltNameList[3], "");
    EXPECT_EQ(AltNameNumberList[3], 0);
    EXPECT_EQ(TextFileList[1], "");
    EXPECT_EQ(TextFileNumberList[1], 0);
    EXPECT_EQ(PictureFileList[2], "");
    EXPECT_EQ(PickedName, "");
    EXPECT_TRUE(ui->messages.empty());
}

struct PickCase {
    const char* title;
    std::vector<std::pair<std::string, std::string>> names; // name type, print-where code
    bool currentOnly;
    std::string picked;
};

TEST_F(OtherRecords, PickAltNameAndPickCurrentNameChooseByMarkThenByPreference)
{
    const PickCase cases[] = {
        {"a code-5 name is taken at once", {{"60", ""}, {"1", "5"}}, false, "name2"},
        {"a never-printed name is passed over", {{"60", "200"}, {"30", ""}}, false, "name2"},
        {"preference beats key order", {{"15", ""}, {"1", ""}, {"30", ""}}, false, "name3"},
        {"the first name of the preferred type", {{"1", ""}, {"60", ""}, {"60", ""}}, false, "name2"},
        {"adopted name as the last choice", {{"95", ""}, {"15", ""}}, false, "name2"},
        {"current name: only types 60 and 30", {{"1", ""}, {"15", ""}}, true, ""},
        {"current name: married name", {{"1", ""}, {"30", ""}}, true, "name2"},
    };
    int32_t person = 100;
    for (const PickCase& c : cases) {
        SCOPED_TRACE(c.title);
        ++person;
        int n = 0;
        for (const auto& [type, where] : c.names)
            add({OwnerPerson, person, OtherAltName, "name" + std::to_string(++n) + "  ", where, type});
        PersonNumber = person;
        if (c.currentOnly)
            PickCurrentName();
        else
            PickAltName();
        EXPECT_EQ(PickedName, c.picked);
    }
    EXPECT_TRUE(ui->messages.empty());
}

// ---- Text files ----------------------------------------------------------------------------

struct LimitCase {
    const char* title;
    char ownerKind;
    char recordType;
    void (*builder)();
    int limit;
    std::string message; // the owner's number follows it in the text-file messages
};

const LimitCase LimitCases[] = {
    {"person text files", OwnerPerson, OtherTextFile, ListPersonTextFiles, MaxTextFiles,
     "over 100 messages for one person #"},
    {"family text files", OwnerFamily, OtherTextFile, ListFamilyTextFiles, MaxTextFiles,
     "over 100 messages for one marriage  "},
    {"person pictures", OwnerPerson, OtherPicture, ListPersonPictures, MaxPictures, "over 999 pictures for one person"},
    {"person media", OwnerPerson, OtherMedia, ListPersonMedia, MaxPictures, "over 999 media files for one person"},
    {"family pictures", OwnerFamily, OtherPicture, ListFamilyPictures, MaxPictures,
     "over 999 pictures for one marriage"},
    {"family media", OwnerFamily, OtherMedia, ListFamilyMedia, MaxPictures, "over 999 media files for one family"},
};

// The file list a builder fills.
const std::string& ListedFile(const LimitCase& c, int entry)
{
    const auto i = static_cast<std::size_t>(entry);
    if (c.recordType == OtherTextFile)
        return c.ownerKind == OwnerPerson ? TextFileList[i] : FamilyTextFileList[i];
    return c.ownerKind == OwnerPerson ? PictureFileList[i] : FamilyPictureFileList[i];
}

class ListLimits : public OtherRecords, public ::testing::WithParamInterface<bool> {};

TEST_P(ListLimits, ExactlyTheLimitIsListedQuietlyAndOneMoreBringsTheMessageOnce)
{
    const bool overLimit = GetParam();
    int32_t owner = 20;
    for (const LimitCase& c : LimitCases) {
        SCOPED_TRACE(c.title);
        ++owner;
        PersonNumber = owner;
        MarriageNumber = owner;
        ui->messages.clear();
        addMany(c.limit + (overLimit ? 1 : 0), c.ownerKind, owner, c.recordType);
        // A neighbouring owner's item must not be counted.
        add({c.ownerKind, owner + 1000, c.recordType, "neighbour"});
        c.builder();
        EXPECT_EQ(ListedFile(c, 1), "file1");
        EXPECT_EQ(ListedFile(c, c.limit), "file" + std::to_string(c.limit));
        if (overLimit) {
            const std::string expected =
                c.recordType == OtherTextFile ? c.message + Str(owner) : c.message;
            ASSERT_EQ(ui->messages.size(), 1u);
            EXPECT_EQ(ui->messages[0].text, expected);
            EXPECT_EQ(ui->messages[0].style, vbOKOnly);
        } else {
            EXPECT_TRUE(ui->messages.empty());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AtAndOverTheLimit, ListLimits, ::testing::Bool());

TEST_F(OtherRecords, TextFileListsShowAnInternalTextWithItsNoteNumber)
{
    add({OwnerPerson, 7, OtherTextFile, "letters.txt", "200"});
    add({OwnerPerson, 7, OtherTextFile, "(internal textfile)", "3"}, "57");
    add({OwnerFamily, 7, OtherTextFile, "family.rtf"});
    ListPersonTextFiles();
    EXPECT_EQ(TextFileList[1], "letters.txt");
    EXPECT_EQ(TextFileWhereList[1], 200);
    EXPECT_EQ(TextFileList[2], "(internal textfile)      57");
    EXPECT_EQ(TextFileWhereList[2], 3);
    EXPECT_EQ(TextFileNumberList[2], 2);
    EXPECT_EQ(TextFileList[3], "");

    ListFamilyTextFiles();
    EXPECT_EQ(FamilyTextFileList[1], "family.rtf");
    EXPECT_EQ(FamilyTextFileNumberList[1], 3);
    EXPECT_EQ(TextFileList[1], "letters.txt");
}

TEST_F(OtherRecords, PersonMediaReplacePersonPicturesInTheSharedLists)
{
    add({OwnerPerson, 7, OtherPicture, "one.jpg"});
    add({OwnerPerson, 7, OtherPicture, "two.jpg", "200"});
    add({OwnerPerson, 7, OtherMedia, "voice.wav"});
    ListPersonPictures();
    EXPECT_EQ(PictureFileList[2], "two.jpg");
    EXPECT_EQ(PictureWhereList[2], 200);
    ListPersonMedia();
    EXPECT_EQ(PictureFileList[1], "voice.wav");
    EXPECT_EQ(PictureNumberList[1], 3);
    EXPECT_EQ(PictureFileList[2], "");
    EXPECT_EQ(PictureWhereList[2], 0);
}

TEST_F(OtherRecords, FieldNumberReadsTheDigitsAfterLeadingBlanks)
{
    EXPECT_EQ(FieldNumber("     57"), 57);
    EXPECT_EQ(FieldNumber("200"), 200);
    EXPECT_EQ(FieldNumber("   "), 0);
    EXPECT_EQ(FieldNumber("A12"), 0);
    EXPECT_EQ(FieldNumber(" 12 3"), 12);
}

} // namespace
} // namespace kw
