#include "gedcom/gedcom_import_dispatch.h"

#include "gedcom/gedcom_individual.h"

namespace kw {

GedcomImportHandlers ProgramImportHandlers()
{
    GedcomImportHandlers handlers;
    handlers.runStart = StartIndividualImport;
    handlers.individual = ImportIndividual;
    handlers.afterFamilies = [](GedcomImportRun&) {
        // The last child read keeps its relations until here.
        if (FatherRelation > 0 || MotherRelation > 0)
            ApplyChildRelation();
    };
    return handlers;
}

} // namespace kw
