#pragma once
// Lines that the person and the family readers take alike under an event or
// fact: a witness named by an association, and the lines of a source given
// as text, without a source record.

#include "gedcom/gedcom_citations.h"
#include "gedcom/gedcom_import_run.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace kw {

// Takes a line of a source given as text under an event or fact: its "2 SOUR"
// line (which opens it), its "3 CONT" and "3 NOTE" lines while it is open, a
// "3 PAGE" line, a short "3 TEXT" line before any such source (a page), and a
// "2 QUAY" line. Nothing of it is kept. False for any other line.
bool TakeInlineSourceLine(std::string_view line, bool& sourceOpen);

// Reads the "2 ASSO" line that is the cursor's current line and the lines
// that make its person a witness ("3 TYPE INDI", then "3 RELA WITNESS" in
// any case); the witness is added to `witnesses` (at most MaxWitnesses) and
// the relation line goes to passOver. The cursor is left on the first line
// not taken, which the reader judges next.
void ReadWitnessLines(GedcomImportRun& run, GedcomLineCursor& cursor, const GedcomPassOver& passOver,
                      std::vector<int32_t>& witnesses);

} // namespace kw
