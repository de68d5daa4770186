// Notes of a GEDCOM import.

#include "gedcom/gedcom_notes.h"

#include "common/error_trap.h"
#include "common/globals.h"
#include "common/messages.h"
#include "common/options.h"
#include "platform/file_lookup.h"
#include "platform/kw_error.h"
#include "platform/runtime.h"
#include "platform/ui.h"
#include "record/access_state.h"
#include "record/next_numbers.h"
#include "record/notes.h"
#include "record/other_records.h"
#include "record/record_clear.h"

#include <cerrno>
#include <cstdio>
#include <map>
#include <optional>

namespace kw {

namespace {

// Entry of GedOptions that puts a blank before a CONC continuation.
constexpr std::size_t ConcBlankOption = 23;
constexpr int64_t NotePieceWidth = 255;
constexpr int64_t InlinePieceWidth = 254;
constexpr int64_t RefWidth = 200;
constexpr const char* GEDCOM = "GEDCOM";
constexpr const char* InternalTextMark = "(internal textfile)";
// The width of a note link's text, which holds the path of a text file.
constexpr std::size_t LinkTextWidth = 150;
// How many names of one owner and letter a new text file tries.
constexpr int MaxTextFileNames = 1000;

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

// The letter a text file of a note starts with, by the note's kind.
char TextFileLetter(char noteKind)
{
    switch (noteKind) {
    case NoteOfPerson:
        return 'P';
    case NoteOfFamily:
        return 'M';
    case NoteOfFact:
        return 'O';
    case NoteOfAltName:
        return 'N';
    default:
        return 'E';
    }
}

// Writes the text, with a line end after it, to a new file in the text
// folder named by the note kind's letter and the owner's number
// ("P123.TXT"); when another note's file has that name, the first free name
// with a count after the number ("P123_2.TXT"). A file that is there is
// never written over. The file's path, or none when no file could be made
// or its path would not fit into the note link.
std::optional<std::string> WriteNoteTextFile(const std::string& text, char noteKind, int32_t owner)
{
    ProcTrace trace("-WriteNoteTextFile", GEDCOM);
    const std::filesystem::path folder = NoteTextFolder();
    const std::string stem = std::string(1, TextFileLetter(noteKind)) + std::to_string(owner);
    for (int count = 1; count <= MaxTextFileNames; ++count) {
        const std::string name = stem + (count == 1 ? std::string() : "_" + std::to_string(count)) + ".TXT";
        // A name taken in another letter case is taken too: the database may move to a system that ignores case.
        if (FindExistingFile(folder, name))
            continue;
        const std::filesystem::path path = folder / name;
        if (path.string().size() > LinkTextWidth)
            return std::nullopt;
        // "x": the file is made new or not at all.
        std::FILE* file = std::fopen(path.c_str(), "wbx");
        if (file == nullptr) {
            if (errno == EEXIST)
                continue;
            return std::nullopt;
        }
        const std::string content = text + "\r\n";
        const bool written = std::fwrite(content.data(), 1, content.size(), file) == content.size();
        if (std::fclose(file) == 0 && written)
            return path.string();
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
        return std::nullopt;
    }
    return std::nullopt;
}

// Inserts the note link of an owner with the owner's next free sequence;
// `text` is the internal-text mark with the note's number, or a text file's
// path without one. The link's record number, or 0 when it was not stored.
int32_t InsertNoteLink(char noteKind, int32_t owner, const std::string& text, const std::string& noteNumber,
                       int subType)
{
    const char linkType = noteKind == NoteOfPerson || noteKind == NoteOfFamily ? OtherTextFile : OtherFactOrLink;
    const std::string ownerKey = OtherOwnerKey(noteKind, owner, linkType);
    int32_t& sequence = NextLinkSequences().try_emplace(ownerKey, 1).first->second;
    ClearOther();
    OtherRec.OwnerKind() = std::string(1, noteKind);
    OtherRec.OwnerNumber().setRight(std::to_string(owner));
    OtherRec.RecordType() = std::string(1, linkType);
    OtherRec.Sequence().setRight(std::to_string(sequence));
    OtherRec.Text() = text;
    OtherRec.TypeCode().setRight(std::to_string(subType));
    if (!noteNumber.empty())
        OtherRec.NoteNumber().setRight(noteNumber);
    const int32_t link = nOTHERmax;
    if (!InsertOther())
        return 0;
    sequence = FieldNumber(OtherRec.Sequence().view()) + 1;
    return link;
}

// A text too long for an internal text, in a file of its own with its link.
// None when no file could be made; 0 when the link could not be stored (the
// file is then removed again).
std::optional<int32_t> StoreNoteTextFile(const std::string& text, char noteKind, int32_t owner)
{
    const auto path = WriteNoteTextFile(text, noteKind, owner);
    if (!path)
        return std::nullopt;
    const int32_t link = InsertNoteLink(noteKind, owner, *path, std::string(), PlainNoteLink);
    if (link == 0) {
        std::error_code ignored;
        std::filesystem::remove(*path, ignored);
    }
    return link;
}

// The whole text of the level-0 NOTE record with this id; empty when the file has none.
std::string FullNoteRecordText(GedcomImportRun& run, std::string_view id)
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
    return RTrim(text);
}

} // namespace

void StartNoteImport()
{
    NextLinkSequences().clear();
}

GedcomNote ReadNote(GedcomImportRun& run, GedcomLineCursor& cursor, int level)
{
    ProcTrace trace("-ReadNote", GEDCOM);
    const GedcomLine& head = cursor.lines[cursor.pos];
    cursor.next();
    if (!head.pointer().empty())
        return GedcomNote{FullNoteRecordText(run, head.pointer()), true};
    const std::string conc = LevelTag(level + 1, "CONC");
    const std::string sameConc = LevelTag(level, "CONC");
    const std::string cont = LevelTag(level + 1, "CONT");
    const std::string sameCont = LevelTag(level, "CONT");
    const std::string sameNote = LevelTag(level, "NOTE");
    std::string text = RTrim(Mid(head.text, 8, InlinePieceWidth));
    for (; !cursor.atEnd(); cursor.next()) {
        const std::string_view line = cursor.text();
        const std::string piece = RTrim(Mid(line, 8, InlinePieceWidth));
        // The note of a person or family starts with a continuation as it stands.
        if ((line.starts_with(conc) || line.starts_with(sameConc)) && level == 1 && text.empty())
            text = piece;
        else if (line.starts_with(conc) || line.starts_with(sameConc))
            AppendConcPiece(text, piece);
        else if (line.starts_with(cont) || line.starts_with(sameCont))
            AppendContPiece(text, piece);
        // A reference number in the note of an event, fact or object is a line of its text.
        else if (level == 2 && line.starts_with("2 REF "))
            AppendContPiece(text, RTrim(Mid(line, 7, RefWidth)));
        // A further NOTE line with text starts a new paragraph; one that
        // points to a note record is a note of its own.
        else if (line.starts_with(sameNote + " @"))
            break;
        else if (line.starts_with(sameNote))
            text += "\r\n\r\n" + piece;
        else if (level == 1 && line.starts_with("2 SOUR @"))
            break;
        else if (!IsDroppedNoteLine(line, level))
            break;
    }
    return GedcomNote{RTrim(text), false};
}

std::string ReadNoteText(GedcomImportRun& run, GedcomLineCursor& cursor, int level)
{
    return ReadNote(run, cursor, level).text;
}

int32_t StoreNote(const std::string& text, char noteKind, int32_t owner, int subType)
{
    ProcTrace trace("-StoreNote", GEDCOM);
    const std::string trimmed = RTrim(text);
    // When no text file can be made the text is kept as an internal text,
    // cut to its first part with a line in the import log.
    if (trimmed.size() > static_cast<std::size_t>(MaxNoteText))
        if (const auto link = StoreNoteTextFile(trimmed, noteKind, owner))
            return *link;
    ReturnText = trimmed;
    MessageOwner = owner;
    MessageKind = static_cast<int16_t>(noteKind - '0');
    AddMessage();
    const std::string noteKey = MessageHeader.RecordNumber().str();
    const std::string noteNumber = Trim(noteKey);
    if (noteNumber.empty())
        return 0;
    const int32_t link = InsertNoteLink(noteKind, owner, InternalTextMark, noteNumber, subType);
    // A note nobody can reach is not kept.
    if (link == 0)
        RemoveNote(noteKey);
    return link;
}

int32_t StoreReadNote(const GedcomNote& note, char noteKind, int32_t owner)
{
    if (note.fromRecord && Trim(note.text).empty())
        return 0;
    return StoreNote(note.text, noteKind, owner);
}

std::filesystem::path NoteTextFolder()
{
    const std::string name = RTrim(TextFolderName);
    switch (TextFolderMode) {
    case 1:
        return FindFile(DataPath, "Text");
    case 2:
        return name.empty() ? std::filesystem::path(DataPath) : ResolveStoredPath(name, DataPath);
    case 3:
        return name.empty() ? std::filesystem::path(DataPath) : ResolveStoredPath(name);
    default:
        return DataPath;
    }
}

bool PrepareNoteTextFolder()
{
    ProcTrace trace("-PrepareNoteTextFolder", GEDCOM);
    const std::filesystem::path folder = NoteTextFolder();
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(folder, error);
    if (std::filesystem::is_directory(status))
        return true;
    if (error && status.type() != std::filesystem::file_type::not_found) {
        constexpr int16_t PermissionDenied = 70;
        ui().msgBox(FolderText(folder) + "\r" + ShortWords[204] + "  " + Str(PermissionDenied) + "\r" +
                        ErrorDescription(PermissionDenied),
                    vbOKOnly);
        return false;
    }
    if (ui().msgBox(ShortWords[202] + "\r" + UCase(FolderText(folder)), vbYesNo) != vbYes)
        return false;
    if (!std::filesystem::create_directories(folder, error) || error) {
        ui().msgBox(ShortWords[203] + " " + (error ? error.message() : ErrorDescription(75)), vbOKOnly);
        return false;
    }
    return true;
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
    return Left(FullNoteRecordText(run, id), MaxNoteText);
}

} // namespace kw
