// Notes of a GEDCOM import.

#include "gedcom/gedcom_notes.h"

#include "common/error_trap.h"
#include "common/globals.h"
#include "platform/runtime.h"
#include "record/access_state.h"
#include "record/next_numbers.h"
#include "record/notes.h"
#include "record/other_records.h"
#include "record/record_clear.h"

#include <map>

namespace kw {

namespace {

// Entry of GedOptions that puts a blank before a CONC continuation.
constexpr std::size_t ConcBlankOption = 23;
constexpr int64_t NotePieceWidth = 255;
constexpr int64_t InlinePieceWidth = 254;
constexpr const char* GEDCOM = "GEDCOM";

// The next free link sequence of each owner in this run.
std::map<std::string, int32_t>& NextLinkSequences()
{
    static std::map<std::string, int32_t> sequences;
    return sequences;
}

std::string LevelTag(int level, std::string_view tag)
{
    return std::string(1, static_cast<char>('0' + level)) + " " + std::string(tag);
}

bool IsDroppedNoteLine(std::string_view line, int level)
{
    if (level == 1)
        return line.starts_with("2 ") || line.starts_with("3 ");
    if (level == 2)
        return line.starts_with("2 QUAY") || line.starts_with("2 QUAL") || line.starts_with("3 ") ||
               line.starts_with("4 ");
    return line.starts_with("3 ") || line.starts_with("4 ");
}

void RemoveNote(const std::string& noteNumber)
{
    MessageKey = noteNumber;
    QuietNotFound = 1;
    ReadMessage();
    QuietNotFound = 0;
    if (BtrStatus == 0)
        DeleteMessage();
}

} // namespace

void StartNoteImport()
{
    NextLinkSequences().clear();
}

std::string ReadNoteText(GedcomImportRun& run, GedcomLineCursor& cursor, int level)
{
    ProcTrace trace("-ReadNoteText", GEDCOM);
    const GedcomLine& head = cursor.lines[cursor.pos];
    cursor.next();
    if (!head.pointer().empty())
        return NoteRecordText(run, head.pointer());
    const std::string conc = LevelTag(level + 1, "CONC");
    const std::string sameConc = LevelTag(level, "CONC");
    const std::string cont = LevelTag(level + 1, "CONT");
    const std::string sameCont = LevelTag(level, "CONT");
    std::string text = RTrim(Mid(head.text, 8, InlinePieceWidth));
    for (; !cursor.atEnd(); cursor.next()) {
        const std::string_view line = cursor.text();
        const std::string piece = RTrim(Mid(line, 8, InlinePieceWidth));
        if (line.starts_with(conc) || line.starts_with(sameConc))
            AppendConcPiece(text, piece);
        else if (line.starts_with(cont) || line.starts_with(sameCont))
            AppendContPiece(text, piece);
        else if (level == 1 && line.starts_with("1 NOTE") && !line.starts_with("1 NOTE @"))
            text += "\r\n\r\n" + piece;
        else if (level == 1 && line.starts_with("2 SOUR @"))
            break;
        else if (!IsDroppedNoteLine(line, level))
            break;
    }
    return RTrim(text);
}

int32_t StoreNote(const std::string& text, char noteKind, int32_t owner)
{
    ProcTrace trace("-StoreNote", GEDCOM);
    ReturnText = RTrim(text);
    MessageOwner = owner;
    MessageKind = static_cast<int16_t>(noteKind - '0');
    AddMessage();
    const std::string noteNumber = MessageHeader.RecordNumber().str();
    if (Trim(noteNumber).empty())
        return 0;
    const char linkType = noteKind == NoteOfPerson || noteKind == NoteOfFamily ? OtherTextFile : OtherFactOrLink;
    const std::string ownerKey = OtherOwnerKey(noteKind, owner, linkType);
    int32_t& sequence = NextLinkSequences().try_emplace(ownerKey, 1).first->second;
    ClearOther();
    OtherRec.OwnerKind() = std::string(1, noteKind);
    OtherRec.OwnerNumber().setRight(std::to_string(owner));
    OtherRec.RecordType() = std::string(1, linkType);
    OtherRec.Sequence().setRight(std::to_string(sequence));
    OtherRec.Text() = "(internal textfile)";
    OtherRec.TypeCode().setRight("1");
    OtherRec.NoteNumber().setRight(Trim(noteNumber));
    const int32_t link = nOTHERmax;
    if (!InsertOther()) {
        // A note nobody can reach is not kept.
        RemoveNote(noteNumber);
        return 0;
    }
    sequence = FieldNumber(OtherRec.Sequence().view()) + 1;
    return link;
}

void AppendConcPiece(std::string& text, std::string_view piece)
{
    if (GedOptions[ConcBlankOption] == 1)
        text += ' ';
    text += piece;
}

void AppendContPiece(std::string& text, std::string_view piece)
{
    if (!text.empty())
        text += "\r\n";
    text += piece;
}

std::string NoteRecordText(GedcomImportRun& run, std::string_view id)
{
    const auto record = run.ReadIndexedRecord(id);
    if (!record || record->empty())
        return {};
    std::string text = RTrim(Left(record->front().value, NotePieceWidth));
    for (std::size_t i = 1; i < record->size(); ++i) {
        const GedcomLine& line = (*record)[i];
        const std::string piece = RTrim(Left(line.value, NotePieceWidth));
        if (line.startsWith("1 CONC"))
            AppendConcPiece(text, piece);
        else if (line.startsWith("1 CONT"))
            AppendContPiece(text, piece);
    }
    return Left(RTrim(text), MaxNoteText);
}

} // namespace kw
