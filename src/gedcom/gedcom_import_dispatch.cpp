#include "gedcom/gedcom_import_dispatch.h"

#include "gedcom/gedcom_family.h"
#include "gedcom/gedcom_individual.h"
#include "gedcom/gedcom_todo.h"
#include "gedcom/gedcom_witness_pass.h"

namespace kw {

GedcomImportHandlers ProgramImportHandlers()
{
    GedcomImportHandlers handlers;
    handlers.runStart = [](GedcomImportRun& run) {
        StartIndividualImport(run);
        StartToDoImport(run);
    };
    handlers.individual = ImportIndividual;
    handlers.family = ImportFamily;
    handlers.afterFamilies = [](GedcomImportRun&) {
        // The last child read keeps its relations until here.
        if (FatherRelation > 0 || MotherRelation > 0)
            ApplyChildRelation();
    };
    handlers.generalToDo = ImportGeneralToDo;
    handlers.witnessPass = ImportWitnessLinks;
    return handlers;
}

} // namespace kw
