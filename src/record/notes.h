#pragma once
// Internal texts (notes) of KWMESSG.DT6: a fixed part of 67 characters and a
// text of up to 22,000 characters, the one file of variable-length records.
//
// A note passes through the working record (MessageHeader and MessageText):
// the readers unpack the record buffer MessRec into it, the writers pack it
// into MessRec. Every read offers the whole buffer, so a note always comes
// back with the length it was stored with, trailing blanks included.
//
// No text is ever cut silently: a writer that cannot store all of a text
// stores its first 22,000 characters, sets MessageTextCut, and tells the user
// (in the import log while a GEDCOM import runs, in a message box otherwise).

#include "platform/fixed_record.h"
#include "record/record_layouts.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kw {

constexpr int NoteFixedPart = 67;
constexpr int MaxNoteText = 22000;
constexpr int MaxNoteLength = NoteFixedPart + MaxNoteText;

// Note kinds of the texts of master sources and citations.
constexpr int16_t SourceTextNote = 2;
constexpr int16_t SourceCommentsNote = 3;
constexpr int16_t CitationTextNote = 4;
constexpr int16_t CitationCommentsNote = 5;

// The fixed part of a note as the working record keeps it: the fields of
// MessageRecord in front of its text, taken from the same field table (a
// field that does not lie within the fixed part has no accessor here).
#define KW_MESSAGE_HEADER_FIELD(name, offset, width)                                   \
    template <std::size_t At = offset>                                                 \
        requires(At + (width) <= NoteFixedPart)                                        \
    ::kw::FieldRef name() { return field(At, width); }                                 \
    template <std::size_t At = offset>                                                 \
        requires(At + (width) <= NoteFixedPart)                                        \
    ::kw::ConstFieldRef name() const { return field(At, width); }

class MessageHeaderRecord : public FixedRecord<NoteFixedPart> {
public:
    KW_MESSAGE_FIELDS(KW_MESSAGE_HEADER_FIELD, KW_FIELD_ARRAY)
};

#undef KW_MESSAGE_HEADER_FIELD

// ---- The working record and the inputs of SaveMessage and AddMessage -----------------

// The working note and its owner, in one struct so that they go back to their start
// values in one assignment.
struct NoteWorkState {
    MessageHeaderRecord MessageHeader;
    std::string MessageText;
    // Owner and note kind of the text in ReturnText that SaveMessage or AddMessage stores.
    int32_t MessageOwner = 0;
    int16_t MessageKind = 0;
    // 1 when the last note writer (InsertMessage, UpdateMessage, SaveMessage,
    // AddMessage) stored only the first 22,000 characters of its text, else 0.
    int16_t MessageTextCut = 0;
};

inline NoteWorkState NoteWork;

// The historic names.
inline auto& MessageHeader = NoteWork.MessageHeader;
inline auto& MessageText = NoteWork.MessageText;
inline auto& MessageOwner = NoteWork.MessageOwner;
inline auto& MessageKind = NoteWork.MessageKind;
inline auto& MessageTextCut = NoteWork.MessageTextCut;

// Header blank with its end mark "*", text empty.
void ClearMessage();
// The working record into MessRec: the header with the end mark "*", the text
// cut after 22,000 characters or filled with blanks.
void PackMessage();
// MessRec into the working record; the text is as long as the last read
// returned (LenMessg less the fixed part).
void UnpackMessage();

// ---- One call each on the note file --------------------------------------------------

// By number in MessageKey. A failure clears the working record and is shown
// (status 58 always; others unless QuietNotFound is 1).
void ReadMessage();
// By kind, owner and sequence in OtherKey: get equal, and the first note at
// or after it. A failure clears the working record; status only.
void ReadMessageByOwner();
void ReadMessagePlus();
// The next note in the key of the last call; a failure clears the working record.
void ReadMessageNext();
// The position of the current note into the first four bytes of MessRec; a failure is shown.
void GetMessagePosition();
// The note at the position in the first four bytes of MessRec, reached in the
// key KeyNumber names, into MessRec; the working record is not touched.
void ReadMessageDirect();
// The working record as a new note with the data length the caller set
// (67 + the text's length), at most 22,067. Status only.
void InsertMessage();
// The working record over the note last read. A failure is reported.
void UpdateMessage();
// Deletes the current note (DeleteMessageRecord: lengths and key number as
// they stand). Status only.
void DeleteMessage();
void DeleteMessageRecord();

// ---- Texts of sources and citations --------------------------------------------------

// Stores ReturnText as note "  1" of MessageKind and MessageOwner: a new note
// under nMessMax when there is none, else its text is replaced (nothing is
// written when the texts differ only in trailing blanks). Afterwards the
// number field of MessageHeader holds the note's number, blank when no note
// could be stored.
void SaveMessage();
// Stores ReturnText (cut to 22,000 characters first) as a new note of
// MessageKind and MessageOwner, trying further sequences and a repair of
// nMessMax when its key is taken. Afterwards the number field of
// MessageHeader holds the new note's number, blank when nothing was stored.
void AddMessage();

} // namespace kw
