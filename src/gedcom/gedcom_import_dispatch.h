#pragma once
// Which reader takes which kind of record in the program's GEDCOM import.
// A kind without a reader is passed over and counted by the run.

#include "gedcom/gedcom_import_run.h"

namespace kw {

GedcomImportHandlers ProgramImportHandlers();

} // namespace kw
