#pragma once
// To-do items of a GEDCOM import: "1 _TODO" inside an individual record (an
// item of that person, its lines at level 2) and level-0 "_TODO" records
// (general items that belong to no person, their lines at level 1). Both
// become other records of record type "8" with the description, date,
// completion date, place, status, type and priority of the item, the
// repository it names and the note that only the item points to.

#include "gedcom/gedcom_import_run.h"

#include <cstddef>

namespace kw {

// Forgets the sequences of the previous run; called when a run starts.
void StartToDoImport(GedcomImportRun& run);

// Reads the item whose "1 _TODO" line is record[head] as an item of the
// person run.CurrentNumber and stores it; returns the index of the line that
// ended the item (record.size() when the record ended).
std::size_t ImportPersonToDo(GedcomImportRun& run, GedcomRecordLines record, std::size_t head);

// Reads a level-0 "_TODO" record as a general item and stores it.
void ImportGeneralToDo(GedcomImportRun& run, GedcomRecordLines record);

} // namespace kw
