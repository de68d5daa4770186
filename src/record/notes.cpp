#include "record/notes.h"

#include "common/error_trap.h"
#include "common/globals.h"
#include "common/import_log.h"
#include "platform/btrieve.h"
#include "platform/runtime.h"
#include "platform/ui.h"
#include "record/access_state.h"
#include "record/btr_reports.h"
#include "record/file_specs.h"
#include "record/next_numbers.h"
#include "record/other_records.h"
#include "record/record_call.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <optional>

namespace kw {

namespace {

constexpr const char* ALLNEEDW = "ALLNEEDW";
constexpr char LineBreak = '\r';

static_assert(MessageRecord::Fields[std::size(MessageRecord::Fields) - 1].offset == NoteFixedPart);
static_assert(MessageRecord::Size == MaxNoteLength);

FileAccess NoteFile() { return MainSet.access(DbFile::Note); }

int16_t NoteErrorCode() { return DatabaseFileOf(DbFile::Note).errorCode; }

// LenMessg for a text of `length` characters, never above the longest note.
void SetNoteLength(std::size_t length)
{
    LenMessg = static_cast<int16_t>(std::min<std::size_t>(NoteFixedPart + length, MaxNoteLength));
}

// One call on the note file with the data length the call needs.
int16_t CallNoteFile(int16_t op, std::optional<int16_t> keyNumber, const std::string* keyText)
{
    FileAccess file = NoteFile();
    if (keyNumber)
        KeyNumber = *keyNumber;
    if (keyText)
        SetKeyBuffer(file.keyBuffer, *keyText);
    return CallRecordManager(op, file);
}

// A read into the working record: unpacked on success, cleared on failure.
void ReadIntoWorkingRecord(int16_t op, std::optional<int16_t> keyNumber, const std::string* keyText)
{
    LenMessg = MaxNoteLength;
    if (CallNoteFile(op, keyNumber, keyText) == B_OK)
        UnpackMessage();
    else
        ClearMessage();
}

// Tells the user that only the first `kept` characters of a text were
// stored: a line in the log of a running import, a message box otherwise.
void TellTextCut(std::string_view text, std::size_t kept, const std::string& logText)
{
    MessageTextCut = 1;
    const std::string opening = Left(text, 80);
    if (ImportLogOpen()) {
        ImportLogLine(logText + " " + opening);
        return;
    }
    ui().msgBox("This text is too long to be saved whole. Only its first " + std::to_string(kept) +
                    " characters were saved:" + std::string(1, LineBreak) + opening,
                vbOKOnly);
}

// Packs the working record for a write with the data length the caller set,
// and reports when that length cannot hold the whole text.
void PackForWrite()
{
    MessageTextCut = 0;
    if (LenMessg > MaxNoteLength)
        LenMessg = MaxNoteLength;
    // A length shorter than the fixed part is refused by the record manager, so nothing is cut then.
    const auto kept = static_cast<std::size_t>(std::max(LenMessg - NoteFixedPart, 0));
    if (LenMessg >= NoteFixedPart && MessageText.size() > kept)
        TellTextCut(MessageText, kept,
                    "Note text too long, only the first " + std::to_string(kept) + " characters were kept:");
    PackMessage();
}

std::string KindDigits() { return std::to_string(MessageKind); }

// The header of a new note of MessageKind and MessageOwner with ReturnText,
// numbered from nMessMax (which is advanced); false, and a blank number, when
// the next note number is unknown.
bool BuildNewNote(const char* sequence)
{
    ClearMessage();
    MessageText = ReturnText;
    MessageHeader.NoteKind() = KindDigits();
    MessageHeader.OwnerNumber().setRight(std::to_string(MessageOwner));
    MessageHeader.Sequence().setRight(sequence);
    if (!NextNumberKnown(nMessMax, DatabaseFileOf(DbFile::Note).displayName))
        return false;
    MessageHeader.RecordNumber().setRight(std::to_string(nMessMax));
    ++nMessMax;
    return true;
}

// Inserts the working record under each sequence in turn until one is free.
bool InsertUnderSequences(std::initializer_list<const char*> sequences)
{
    for (const char* sequence : sequences) {
        MessageHeader.Sequence().setRight(sequence);
        SetNoteLength(MessageText.size());
        InsertMessage();
        if (BtrStatus == B_OK)
            return true;
    }
    return false;
}

// nMessMax from the last note of the file, for when the number it gave was
// taken. A failed read leaves the next number unknown rather than guessing 1.
void RepairNextNoteNumber()
{
    FileAccess file = NoteFile();
    MessRec.RecordNumber() = "";
    LenMessg = MaxNoteLength;
    KeyNumber = 0;
    CallRecordManager(B_GET_LAST, file);
    if (BtrStatus != B_OK && BtrStatus != B_END_OF_FILE) {
        ui().msgBox("KWMESSG.DT6  READLAST STAT=" + Str(BtrStatus), vbOKOnly);
        nMessMax = NextNumberUnknown;
        return;
    }
    nMessMax = BtrStatus == B_OK ? FieldNumber(MessRec.RecordNumber().view()) + 1 : 1;
    if (FieldNumber(MessageHeader.RecordNumber().view()) != nMessMax)
        ui().msgBox("Tell Olwen that nMessMax was both " + MessageHeader.RecordNumber().str() + " and " +
                        Str(nMessMax) + " (will attempt to correct it now)",
                    vbOKOnly);
}

// Every try failed: say what stands in the way, and leave no number.
void GiveUpAddMessage()
{
    const int16_t lastStatus = BtrStatus;
    ui().msgBox("Problem saving text for this source.  Run File, Quality Check and if the problem still continues," +
                    std::string(1, LineBreak) + "notify Olwen Tolland that field=" + KindDigits() +
                    "  and NewMessMax = " + Str(nMessMax) + "  and LinkFrom = " + MessageHeader.OwnerNumber().str(),
                vbOKOnly);
    ui().msgBox("Tell Olwen the last NStat was " + Str(lastStatus), vbOKOnly);
    if (!MessageHeader.RecordNumber().isBlank()) {
        MessageKey = MessageHeader.RecordNumber().str();
        ReadMessage();
        if (BtrStatus == B_OK)
            ui().msgBox("Tell Olwen this RecordNumber already existed: " + MessageKey, vbOKOnly);
    }
    OtherKey = KindDigits() + RSet(std::to_string(MessageOwner), 7) + "  1";
    ReadMessageByOwner();
    if (BtrStatus == B_OK) {
        ui().msgBox("Tell Olwen this LinkFrom already existed: " + OtherKey, vbOKOnly);
        ui().msgBox("Found existing message: " + std::string(1, LineBreak) + Trim(Left(MessageText, 100)), vbOKOnly);
    }
    MessageHeader.RecordNumber() = "";
    ui().msgBox("Either the Text or Comment was not able to be saved correctly. Stop KW and start it again.", vbOKOnly);
}

// The tries after the first insert of AddMessage met a taken key: further
// sequences under the same number, then a new number from the file.
bool RetryTakenNote()
{
    if (InsertUnderSequences({"3", "4", "5"}))
        return true;
    RepairNextNoteNumber();
    return BuildNewNote("1") && InsertUnderSequences({"1", "5"});
}

} // namespace

// ---- The working record -----------------------------------------------------------------

void ClearMessage()
{
    ProcTrace trace("-ClearMessage", ALLNEEDW);
    MessageHeader.clear();
    MessageHeader.EndMark() = "*";
    MessageText.clear();
}

void PackMessage()
{
    ProcTrace trace("-PackMessage", ALLNEEDW);
    MessRec.field(0, NoteFixedPart) = MessageHeader.image();
    MessRec.EndMark() = "*";
    MessRec.Text() = MessageText;
}

void UnpackMessage()
{
    ProcTrace trace("-UnpackMessage", ALLNEEDW);
    MessageHeader.setImage(MessRec.field(0, NoteFixedPart).view());
    MessageHeader.EndMark() = "*";
    const int textLength = std::clamp(static_cast<int>(LenMessg) - NoteFixedPart, 0, MaxNoteText);
    MessageText.assign(MessRec.Text().view().substr(0, static_cast<std::size_t>(textLength)));
}

// ---- One call each ----------------------------------------------------------------------

void ReadMessage()
{
    ProcTrace trace("-ReadMessage", ALLNEEDW);
    ReadIntoWorkingRecord(B_GET_EQUAL, 0, &MessageKey);
    if (BtrStatus == B_OK)
        return;
    if (BtrStatus == B_COMPRESSION_BUFFER_SHORT)
        ui().msgBox("There is a problem with the Compression Buffer size for Btrieve.  Contact Olwen Tolland.",
                    vbOKOnly);
    else if (QuietNotFound != 1)
        ui().msgBox("Error. Internal message not found. Error is" + Str(BtrStatus), vbOKOnly);
}

void ReadMessageByOwner()
{
    ProcTrace trace("-ReadMessageByOwner", ALLNEEDW);
    ReadIntoWorkingRecord(B_GET_EQUAL, 1, &OtherKey);
}

void ReadMessagePlus()
{
    ProcTrace trace("-ReadMessagePlus", ALLNEEDW);
    ReadIntoWorkingRecord(B_GET_GE, 1, &OtherKey);
}

void ReadMessageNext()
{
    ProcTrace trace("-ReadMessageNext", ALLNEEDW);
    ReadIntoWorkingRecord(B_GET_NEXT, std::nullopt, nullptr);
}

void GetMessagePosition()
{
    ProcTrace trace("-GetMessagePosition", ALLNEEDW);
    LenMessg = MaxNoteLength;
    if (CallNoteFile(B_GET_POSITION, std::nullopt, nullptr) != B_OK)
        ui().msgBox("file 10 get position stat=" + Str(BtrStatus), vbOKOnly);
}

void ReadMessageDirect()
{
    ProcTrace trace("-ReadMessageDirect", ALLNEEDW);
    LenMessg = MaxNoteLength;
    CallNoteFile(B_GET_DIRECT, std::nullopt, nullptr);
}

void InsertMessage()
{
    ProcTrace trace("-InsertMessage", ALLNEEDW);
    PackForWrite();
    CallNoteFile(B_INSERT, 0, nullptr);
}

void UpdateMessage()
{
    ProcTrace trace("-UpdateMessage", ALLNEEDW);
    PackForWrite();
    if (CallNoteFile(B_UPDATE, std::nullopt, nullptr) != B_OK) {
        ErrorFile = NoteErrorCode();
        BtrErr(BtrStatus);
    }
}

void DeleteMessage()
{
    ProcTrace trace("-DeleteMessage", ALLNEEDW);
    LenMessg = MaxNoteLength;
    CallNoteFile(B_DELETE, std::nullopt, nullptr);
}

void DeleteMessageRecord()
{
    ProcTrace trace("-DeleteMessageRecord", ALLNEEDW);
    CallNoteFile(B_DELETE, std::nullopt, nullptr);
}

// ---- Texts of sources and citations -------------------------------------------------------

void SaveMessage()
{
    ProcTrace trace("-SaveMessage", ALLNEEDW);
    MessageTextCut = 0;
    ClearMessage();
    MessageHeader.NoteKind() = KindDigits();
    MessageHeader.OwnerNumber().setRight(std::to_string(MessageOwner));
    MessageHeader.Sequence().setRight("1");
    OtherKey = MessageHeader.NoteKind().str() + MessageHeader.OwnerNumber().str() + MessageHeader.Sequence().str();
    ReadMessageByOwner();
    if (BtrStatus == B_OK) {
        if (RTrim(ReturnText) == RTrim(MessageText))
            return;
        MessageText = ReturnText;
        SetNoteLength(MessageText.size());
        UpdateMessage();
        return;
    }
    if (!BuildNewNote("1"))
        return;
    SetNoteLength(MessageText.size());
    InsertMessage();
    if (BtrStatus != B_OK) {
        ErrorFile = NoteErrorCode();
        BtrErr(BtrStatus);
        // The caller stores this number in its source or citation; a note
        // that was never written must not be pointed to.
        MessageHeader.RecordNumber() = "";
    }
}

void AddMessage()
{
    ProcTrace trace("-AddMessage", ALLNEEDW);
    ClearMessage();
    const bool cut = ReturnText.size() > static_cast<std::size_t>(MaxNoteText);
    if (cut) {
        ReturnText.resize(MaxNoteText);
        TellTextCut(ReturnText, MaxNoteText, "Source or Citation text or comment too long:");
    }
    if (!BuildNewNote("1")) {
        MessageTextCut = cut ? 1 : 0;
        return;
    }
    if (!InsertUnderSequences({"1"})) {
        if (BtrStatus != B_DUPLICATE_KEY) {
            ErrorFile = NoteErrorCode();
            BtrErr(BtrStatus);
            MessageHeader.RecordNumber() = "";
        } else if (!RetryTakenNote()) {
            GiveUpAddMessage();
        }
    }
    MessageTextCut = cut ? 1 : 0;
}

} // namespace kw
