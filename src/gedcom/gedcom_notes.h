#pragma once
// Notes of a GEDCOM import: the text of a level-0 NOTE record that another
// record points to.

#include "gedcom/gedcom_import_run.h"

#include <string>
#include <string_view>

namespace kw {

// The text of the level-0 NOTE record with this id: the value of its head
// line, "1 CONC" lines joined to it (after one blank when the CONC option is
// on) and "1 CONT" lines each on a new line; right-trimmed and cut to the
// longest text a note holds. Empty when the file has no such record.
std::string NoteRecordText(GedcomImportRun& run, std::string_view id);

// Appends a CONC piece to a text: directly, or after one blank when the
// option to put a blank before CONC continuations is on.
void AppendConcPiece(std::string& text, std::string_view piece);
// Appends a CONT piece on a new line (the piece alone while the text is empty).
void AppendContPiece(std::string& text, std::string_view piece);

} // namespace kw
