#pragma once
// Notes of a GEDCOM import. A note is stored as an internal text with a note
// link that attaches it to its owner (a person, family, event, fact, ...);
// the two are stored together or not at all. A NOTE line holds the text
// itself, continued by CONC and CONT lines one level down, or points to a
// level-0 NOTE record, found through the run's record index.

#include "gedcom/gedcom_citations.h"
#include "gedcom/gedcom_import_run.h"

#include <cstdint>

#include <string>
#include <string_view>

namespace kw {

// The text of the level-0 NOTE record with this id: the value of its head
// line, "1 CONC" lines joined to it (after one blank when the CONC option is
// on) and "1 CONT" lines each on a new line; right-trimmed and cut to the
// longest text a note holds. Empty when the file has no such record.
std::string NoteRecordText(GedcomImportRun& run, std::string_view id);

// Clears the per-owner sequence counters of note links (called at every run start).
void StartNoteImport();

// Reads the note whose NOTE line (at `level`, 1 to 3) is the cursor's current
// line: the text of the record it points to, or its own text with its
// continuations; further NOTE lines of a level-1 note start new paragraphs.
// Lines that carry nothing for the note are dropped. The cursor is left on
// the line that ends the note (a level-1 note ends at a citation line).
std::string ReadNoteText(GedcomImportRun& run, GedcomLineCursor& cursor, int level);

// Note kinds: who owns a note, written into both of its records.
constexpr char NoteOfPerson = '0';
constexpr char NoteOfFamily = '1';
constexpr char NoteOfEvent = '5';
constexpr char NoteOfFact = '6';

// Stores the text as an internal text of the owner and its note link (record
// type "2" for a person's or family's own note, "0" for the notes of events
// and facts), with the owner's next free link sequence. When the link cannot
// be stored the text is removed again. The link's record number, or 0 when
// nothing was stored.
int32_t StoreNote(const std::string& text, char noteKind, int32_t owner);

// Appends a CONC piece to a text: directly, or after one blank when the
// option to put a blank before CONC continuations is on.
void AppendConcPiece(std::string& text, std::string_view piece);
// Appends a CONT piece on a new line (the piece alone while the text is empty).
void AppendContPiece(std::string& text, std::string_view piece);

} // namespace kw
