#pragma once
// Notes of a GEDCOM import. A note is stored as an internal text with a note
// link that attaches it to its owner (a person, family, event, fact, ...);
// the two are stored together or not at all. A NOTE line holds the text
// itself, continued by CONC and CONT lines one level down, or points to a
// level-0 NOTE record, found through the run's record index.

#include "gedcom/gedcom_citations.h"
#include "gedcom/gedcom_import_run.h"
#include "gedcom/gedcom_note_links.h"

#include <cstdint>
#include <filesystem>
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

// A note as read from the file: its text, and whether it came from a level-0
// NOTE record that a NOTE line points to.
struct GedcomNote {
    std::string text;
    bool fromRecord = false;
};

// Reads the note whose NOTE line (at `level`, 1 to 3) is the cursor's current
// line: the text of the record it points to, or its own text with its
// continuations; a further NOTE line of the same level with text starts a
// new paragraph. Lines that carry nothing for the note are dropped. The cursor is left on
// the line that ends the note (a level-1 note ends at a citation line).
GedcomNote ReadNote(GedcomImportRun& run, GedcomLineCursor& cursor, int level);
// The text of the note ReadNote reads.
std::string ReadNoteText(GedcomImportRun& run, GedcomLineCursor& cursor, int level);

// Note kinds: who owns a note, written into both of its records.
constexpr char NoteOfPerson = '0';
constexpr char NoteOfFamily = '1';
constexpr char NoteOfEvent = '5';
constexpr char NoteOfFact = '6';
constexpr char NoteOfAltName = '8';
constexpr char NoteOfPlace = '9';

// Stores the text as an internal text of the owner and its note link (record
// type "2" for a person's or family's own note, "0" for the notes of other
// owners), with the owner's next free link sequence. A text longer than an
// internal text holds is written to a text file of its own in the text
// folder instead, and the link names the file. When the link cannot be
// stored the text (or its file) is removed again. The link's record number,
// or 0 when nothing was stored.
int32_t StoreNote(const std::string& text, char noteKind, int32_t owner, int subType = PlainNoteLink);
// Stores a note read by ReadNote as StoreNote does. A note written in the
// line itself is stored even when it is empty; a note record without text
// stores nothing.
int32_t StoreReadNote(const GedcomNote& note, char noteKind, int32_t owner);

// The folder that holds the text files of notes, as the options name it.
std::filesystem::path NoteTextFolder();

// Makes sure the folder for notes kept as text files is there before the
// run reads anything: a missing folder is offered for creation. False when
// the user declined or the folder could not be made or examined (the user
// has been told); the run then ends before it starts.
bool PrepareNoteTextFolder();

// Appends a CONC piece to a text: directly, or after one blank when the
// option to put a blank before CONC continuations is on.
void AppendConcPiece(std::string& text, std::string_view piece);
// Appends a CONT piece on a new line (the piece alone while the text is empty).
void AppendContPiece(std::string& text, std::string_view piece);

} // namespace kw
