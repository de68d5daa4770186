// Notes of a GEDCOM import.

#include "gedcom/gedcom_notes.h"

#include "platform/runtime.h"
#include "record/notes.h"

namespace kw {

namespace {

// Entry of GedOptions that puts a blank before a CONC continuation.
constexpr std::size_t ConcBlankOption = 23;
constexpr int64_t NotePieceWidth = 255;

} // namespace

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
