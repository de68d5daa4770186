#include "record/notes.h"

#include "common/globals.h"
#include "common/import_log.h"
#include "platform/btrieve.h"
#include "platform/runtime.h"
#include "record/access_state.h"
#include "record/data_folder.h"
#include "record/next_numbers.h"
#include "record/other_records.h"
#include "record/record_ops.h"
#include "record/record_call.h"
#include "support/scripted_ui.h"
#include "support/temp_database.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace kw {
namespace {

// A text of `length` characters with letters, digits, blanks and bytes above 127.
std::string SampleText(std::size_t length, char seed = 'a')
{
    static const std::string pattern = "Kirkebok \xE6\xF8\xE5 1871, side 12; ";
    std::string text;
    text.reserve(length);
    for (std::size_t i = 0; text.size() < length; ++i)
        text += i % 50 == 0 ? seed : pattern[i % pattern.size()];
    return text;
}

std::vector<std::string> Texts(const std::vector<test::ShownMessage>& messages)
{
    std::vector<std::string> texts;
    for (const auto& m : messages)
        texts.push_back(m.text);
    return texts;
}

class Notes : public ::testing::Test {
protected:
    void SetUp() override
    {
        nMessMax = 1;
        QuietNotFound = 0;
        ui->messages.clear();
    }
    void TearDown() override { CloseImportLog(); }

    // A note stored straight through InsertMessage, numbered from nMessMax.
    int32_t store(char kind, int32_t owner, int sequence, const std::string& text)
    {
        ClearMessage();
        MessageHeader.RecordNumber().setRight(std::to_string(nMessMax));
        MessageHeader.NoteKind() = std::string(1, kind);
        MessageHeader.OwnerNumber().setRight(std::to_string(owner));
        MessageHeader.Sequence().setRight(std::to_string(sequence));
        MessageText = text;
        LenMessg = static_cast<int16_t>(NoteFixedPart + std::min<std::size_t>(text.size(), MaxNoteText));
        InsertMessage();
        EXPECT_EQ(BtrStatus, B_OK);
        return nMessMax++;
    }

    // Reads note `number` into the working record; false when it is missing.
    bool read(int32_t number)
    {
        const int16_t quiet = QuietNotFound;
        QuietNotFound = 1;
        MessageKey = RSet(std::to_string(number), 8);
        ReadMessage();
        QuietNotFound = quiet;
        return BtrStatus == B_OK;
    }

    void addMessage(int16_t kind, int32_t owner, const std::string& text)
    {
        MessageKind = kind;
        MessageOwner = owner;
        ReturnText = text;
        AddMessage();
    }

    std::string importLog() const
    {
        std::ifstream in(db.data() / "GED.LST", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    test::ScopedScriptedUi ui;
    test::TempDatabase db;
};

// ---- Round trips -------------------------------------------------------------------------

TEST_F(Notes, TextsComeBackExactlyAsStored)
{
    const std::string texts[] = {"", "A short note.", "ends in blanks   ", SampleText(MaxNoteText)};
    int32_t owner = 0;
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.size());
        const int32_t number = store('0', ++owner, 1, text);
        EXPECT_EQ(MessageTextCut, 0);
        ClearMessage();
        ASSERT_TRUE(read(number));
        EXPECT_EQ(MessageText, text);
        EXPECT_EQ(LenMessg, NoteFixedPart + static_cast<int>(text.size()));
        EXPECT_EQ(MessageHeader.OwnerNumber().str(), RSet(std::to_string(owner), 7));
        EXPECT_EQ(MessageHeader.Sequence().str(), "  1");
        EXPECT_EQ(MessageHeader.EndMark().str(), "*");
    }
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(Notes, AWriterThatCannotStoreTheWholeTextSaysSo)
{
    const std::string longText = SampleText(MaxNoteText + 1, 'Q');
    ClearMessage();
    MessageHeader.RecordNumber().setRight("1");
    MessageHeader.NoteKind() = "0";
    MessageHeader.OwnerNumber().setRight("1");
    MessageHeader.Sequence().setRight("1");
    MessageText = longText;
    LenMessg = 30000;
    InsertMessage();
    ASSERT_EQ(BtrStatus, B_OK);
    EXPECT_EQ(LenMessg, MaxNoteLength);
    EXPECT_EQ(MessageTextCut, 1);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_NE(ui->messages[0].text.find("22000"), std::string::npos);
    EXPECT_NE(ui->messages[0].text.find(longText.substr(0, 80)), std::string::npos);

    ASSERT_TRUE(read(1));
    EXPECT_EQ(MessageText, longText.substr(0, MaxNoteText));

    // An update of the same note during an import goes to the log instead.
    OpenImportLog();
    ui->messages.clear();
    MessageText = SampleText(MaxNoteText + 500, 'R');
    LenMessg = MaxNoteLength;
    UpdateMessage();
    ASSERT_EQ(BtrStatus, B_OK);
    EXPECT_EQ(MessageTextCut, 1);
    EXPECT_TRUE(ui->messages.empty());
    CloseImportLog();
    EXPECT_NE(importLog().find(MessageText.substr(0, 80) + "\r\n"), std::string::npos);

    // A caller that left too short a length for its text is told as well.
    ui->messages.clear();
    ASSERT_TRUE(read(1));
    MessageText = "twenty characters!!!";
    LenMessg = NoteFixedPart + 10;
    UpdateMessage();
    EXPECT_EQ(MessageTextCut, 1);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_NE(ui->messages[0].text.find(" 10 "), std::string::npos);
}

// ---- AddMessage ----------------------------------------------------------------------------

TEST_F(Notes, AddMessageStoresANewNoteUnderTheNextNumber)
{
    nMessMax = 57;
    addMessage(CitationTextNote, 12, "Page 4, entry 17");
    EXPECT_EQ(MessageHeader.RecordNumber().str(), "      57");
    EXPECT_EQ(MessageHeader.NoteKind().str(), "4");
    EXPECT_EQ(MessageHeader.OwnerNumber().str(), "     12");
    EXPECT_EQ(MessageHeader.Sequence().str(), "  1");
    EXPECT_EQ(nMessMax, 58);
    EXPECT_EQ(MessageTextCut, 0);
    ASSERT_TRUE(read(57));
    EXPECT_EQ(MessageText, "Page 4, entry 17");
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(Notes, AddMessageCutsALongTextAndTellsTheUserOrTheImportLog)
{
    for (bool importing : {false, true}) {
        SCOPED_TRACE(importing ? "during an import" : "outside an import");
        ui->messages.clear();
        if (importing)
            OpenImportLog();
        const std::string longText = SampleText(22500, importing ? 'I' : 'U');
        addMessage(SourceTextNote, importing ? 2 : 1, longText);
        CloseImportLog();

        EXPECT_EQ(ReturnText, longText.substr(0, MaxNoteText));
        EXPECT_EQ(MessageTextCut, 1);
        ASSERT_FALSE(MessageHeader.RecordNumber().isBlank());
        ASSERT_TRUE(read(FieldNumber(MessageHeader.RecordNumber().view())));
        EXPECT_EQ(MessageText, longText.substr(0, MaxNoteText));
        if (importing) {
            EXPECT_TRUE(ui->messages.empty());
            EXPECT_EQ(importLog(), "Source or Citation text or comment too long: " + longText.substr(0, 80) + "\r\n");
        } else {
            ASSERT_EQ(ui->messages.size(), 1u);
            EXPECT_NE(ui->messages[0].text.find(longText.substr(0, 80)), std::string::npos);
        }
    }
}

TEST_F(Notes, AddMessageOfExactlyTheLimitIsNotACut)
{
    OpenImportLog();
    addMessage(SourceCommentsNote, 3, SampleText(MaxNoteText));
    CloseImportLog();
    EXPECT_EQ(MessageTextCut, 0);
    EXPECT_EQ(importLog(), "");
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(Notes, AddMessageMovesToTheNextFreeSequenceOfTheOwner)
{
    struct Case {
        std::vector<int> taken;
        const char* sequence;
    };
    const Case cases[] = {{{1}, "  3"}, {{1, 3}, "  4"}, {{1, 3, 4}, "  5"}, {{2}, "  1"}};
    int32_t owner = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sequence);
        ++owner;
        for (int sequence : c.taken)
            store('4', owner, sequence, "earlier");
        addMessage(CitationTextNote, owner, "new text");
        EXPECT_EQ(MessageHeader.Sequence().str(), c.sequence);
        ASSERT_TRUE(read(FieldNumber(MessageHeader.RecordNumber().view())));
        EXPECT_EQ(MessageText, "new text");
    }
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(Notes, AddMessageRepairsATakenNumberForEveryNoteKind)
{
    int32_t owner = 0;
    for (int16_t kind : {SourceTextNote, SourceCommentsNote, CitationTextNote, CitationCommentsNote}) {
        SCOPED_TRACE(kind);
        ui->messages.clear();
        store('0', 50 + kind, 1, "in the way");
        const int32_t taken = nMessMax - 1;
        nMessMax = taken;

        addMessage(kind, ++owner, "repaired");
        EXPECT_EQ(MessageHeader.RecordNumber().str(), RSet(std::to_string(taken + 1), 8));
        EXPECT_EQ(MessageHeader.Sequence().str(), "  1");
        EXPECT_EQ(nMessMax, taken + 2);
        EXPECT_EQ(Texts(ui->messages),
                  std::vector<std::string>{"Tell Olwen that nMessMax was both " + RSet(std::to_string(taken), 8) +
                                           " and " + Str(taken + 1) + " (will attempt to correct it now)"});
        ASSERT_TRUE(read(taken + 1));
        EXPECT_EQ(MessageText, "repaired");
    }
}

TEST_F(Notes, AddMessageGivesUpWithABlankNumberWhenEveryTryFails)
{
    for (int sequence : {1, 3, 4, 5})
        store('4', 7, sequence, "  already there  ");
    ASSERT_EQ(nMessMax, 5);

    addMessage(CitationTextNote, 7, "cannot be stored");
    EXPECT_TRUE(MessageHeader.RecordNumber().isBlank());
    EXPECT_EQ(nMessMax, 6);
    EXPECT_EQ(Texts(ui->messages),
              (std::vector<std::string>{
                  "Problem saving text for this source.  Run File, Quality Check and if the problem still "
                  "continues,\rnotify Olwen Tolland that field=4  and NewMessMax =  6  and LinkFrom =       7",
                  "Tell Olwen the last NStat was  5",
                  "Error. Internal message not found. Error is 4",
                  "Tell Olwen this LinkFrom already existed: 4      7  1",
                  "Found existing message: \ralready there",
                  "Either the Text or Comment was not able to be saved correctly. Stop KW and start it again.",
              }));
    EXPECT_FALSE(read(5));
}

TEST_F(Notes, AFailedWriteLeavesNoNoteNumberBehind)
{
    // The note file is closed under the writers: every insert fails with status 3.
    CallRecordManager(B_CLOSE, MainSet.access(DbFile::Note));

    addMessage(CitationCommentsNote, 7, "lost");
    EXPECT_TRUE(MessageHeader.RecordNumber().isBlank());
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_NE(ui->messages[0].text.find("KWMESSG.DT6"), std::string::npos);
    EXPECT_EQ(ErrorFile, 10);

    ui->messages.clear();
    MessageKind = SourceTextNote;
    MessageOwner = 7;
    ReturnText = "lost too";
    SaveMessage();
    EXPECT_TRUE(MessageHeader.RecordNumber().isBlank());
    EXPECT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(nMessMax, 3);

    FileAccess note = MainSet.access(DbFile::Note);
    KeyNumber = B_MODE_NORMAL;
    ASSERT_EQ(CallWithFileName(B_OPEN, note, DataFilePath(DbFile::Note), note.record, note.dataLength), B_OK);
}

TEST_F(Notes, NothingIsAddedWhileTheNextNoteNumberIsUnknown)
{
    nMessMax = NextNumberUnknown;
    addMessage(SourceTextNote, 7, "text");
    EXPECT_TRUE(MessageHeader.RecordNumber().isBlank());
    EXPECT_EQ(ui->messages.size(), 1u);
    CountMessages();
    EXPECT_EQ(xcode, 0);
}

// ---- SaveMessage -------------------------------------------------------------------------

TEST_F(Notes, SaveMessageAddsANoteOrChangesOnlyTheTextOfTheOwnersNote)
{
    nMessMax = 57;
    MessageKind = SourceCommentsNote;
    MessageOwner = 8;
    ReturnText = "first version";
    SaveMessage();
    EXPECT_EQ(MessageHeader.RecordNumber().str(), "      57");
    EXPECT_EQ(MessageHeader.Sequence().str(), "  1");
    EXPECT_TRUE(MessageHeader.DateAdded().isBlank());
    EXPECT_EQ(nMessMax, 58);

    ASSERT_TRUE(read(57));
    MessageHeader.DateAdded() = "20240101   ";
    MessageHeader.DateAddedMark() = "1";
    LenMessg = static_cast<int16_t>(NoteFixedPart + MessageText.size());
    UpdateMessage();

    ReturnText = "second version";
    SaveMessage();
    ASSERT_TRUE(read(57));
    EXPECT_EQ(MessageText, "second version");
    EXPECT_EQ(MessageHeader.DateAdded().str(), "20240101   ");
    EXPECT_EQ(nMessMax, 58);

    // Only trailing blanks differ: nothing is written.
    ReturnText = "second version    ";
    SaveMessage();
    ASSERT_TRUE(read(57));
    EXPECT_EQ(MessageText, "second version");
    EXPECT_EQ(MessageTextCut, 0);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(Notes, SaveMessageWhoseNumberIsTakenReportsAndLeavesNoNumber)
{
    store('0', 1, 1, "someone else's note");
    nMessMax = 1;
    MessageKind = SourceTextNote;
    MessageOwner = 8;
    ReturnText = "text";
    SaveMessage();
    EXPECT_TRUE(MessageHeader.RecordNumber().isBlank());
    EXPECT_EQ(nMessMax, 2);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ErrorFile, 10);
}

// ---- Readers ------------------------------------------------------------------------------

TEST_F(Notes, ReadMessageOfAMissingNoteClearsTheWorkingRecordAndIsQuietOnlyWhenAsked)
{
    for (int16_t quiet : {0, 1}) {
        SCOPED_TRACE(quiet);
        ui->messages.clear();
        MessageText = "old";
        MessageHeader.OwnerNumber() = "old";
        QuietNotFound = quiet;
        MessageKey = "      99";
        ReadMessage();
        EXPECT_EQ(BtrStatus, B_KEY_NOT_FOUND);
        EXPECT_EQ(MessageText, "");
        EXPECT_EQ(MessageHeader.image(), std::string(66, ' ') + "*");
        if (quiet)
            EXPECT_TRUE(ui->messages.empty());
        else
            EXPECT_EQ(Texts(ui->messages), std::vector<std::string>{"Error. Internal message not found. Error is 4"});
    }
}

TEST_F(Notes, AnOwnersNotesAreWalkedInSequenceOrder)
{
    store('0', 7, 2, "second");
    store('0', 8, 1, "next owner");
    store('0', 7, 1, "first");
    store('1', 7, 1, "another kind");

    OtherKey = "0      7   ";
    ReadMessagePlus();
    std::vector<std::string> walked;
    while (BtrStatus == B_OK && MessageHeader.NoteKind() == "0" && MessageHeader.OwnerNumber() == "      7") {
        walked.push_back(MessageText);
        ReadMessageNext();
    }
    EXPECT_EQ(walked, (std::vector<std::string>{"first", "second"}));

    OtherKey = "0      9   ";
    ReadMessagePlus();
    EXPECT_EQ(MessageHeader.NoteKind().str(), "1");

    OtherKey = "0      7  2";
    ReadMessageByOwner();
    EXPECT_EQ(MessageText, "second");
}

TEST_F(Notes, GetPositionAndGetDirectCarryAWalkOverIntoTheOtherKey)
{
    GetMessagePosition();
    EXPECT_EQ(Texts(ui->messages), std::vector<std::string>{"file 10 get position stat= 8"});
    ui->messages.clear();

    store('0', 1, 1, "owner 1, first");
    store('0', 2, 1, "owner 2");
    store('0', 1, 2, "owner 1, second");

    ASSERT_TRUE(read(1));
    GetMessagePosition();
    ASSERT_EQ(BtrStatus, B_OK);
    KeyNumber = 1;
    MessageText = "working record";
    ReadMessageDirect();
    ASSERT_EQ(BtrStatus, B_OK);
    EXPECT_EQ(MessRec.RecordNumber().str(), "       1");
    EXPECT_EQ(MessageText, "working record");

    ReadMessageNext();
    EXPECT_EQ(MessageText, "owner 1, second");
    ReadMessageNext();
    EXPECT_EQ(MessageText, "owner 2");
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(Notes, UpdateAndDeleteWorkOnTheNoteJustRead)
{
    store('0', 1, 1, "before");
    store('0', 2, 1, "stays");
    ASSERT_TRUE(read(1));
    MessageText = "after, and longer than before";
    LenMessg = static_cast<int16_t>(NoteFixedPart + MessageText.size());
    UpdateMessage();
    ASSERT_TRUE(read(1));
    EXPECT_EQ(MessageText, "after, and longer than before");

    DeleteMessage();
    EXPECT_EQ(BtrStatus, B_OK);
    EXPECT_FALSE(read(1));
    EXPECT_TRUE(read(2));
    EXPECT_TRUE(ui->messages.empty());

    // An update without a note just read is refused and reported.
    CallRecordManager(B_CLOSE, MainSet.access(DbFile::Note));
    FileAccess note = MainSet.access(DbFile::Note);
    KeyNumber = B_MODE_NORMAL;
    ASSERT_EQ(CallWithFileName(B_OPEN, note, DataFilePath(DbFile::Note), note.record, note.dataLength), B_OK);
    MessageText = "nowhere";
    LenMessg = NoteFixedPart + 7;
    UpdateMessage();
    EXPECT_NE(BtrStatus, B_OK);
    EXPECT_EQ(ErrorFile, 10);
    EXPECT_EQ(ui->messages.size(), 1u);
}

} // namespace
} // namespace kw
