#include "support/program_state.h"

#include "common/dates.h"
#include "common/error_trap.h"
#include "common/globals.h"
#include "common/options.h"
#include "common/report_params.h"
#include "common/sort_jobs.h"
#include "record/access_state.h"
#include "record/btr_reports.h"
#include "record/citations_sources.h"
#include "record/database_creation.h"
#include "record/event_readers.h"
#include "record/locations.h"
#include "record/marriage_records.h"
#include "record/next_numbers.h"
#include "record/notes.h"
#include "record/open_close.h"
#include "record/other_records.h"
#include "record/parent_relations.h"
#include "record/person_records.h"
#include "record/recovery_file.h"

namespace kw::test {

ProgramStateGuard::ProgramStateGuard()
{
    // The program's shared globals, its options and the date services.
    keep(Program);
    keep(Options);
    keep(DateServices);
    keep(TraceStack);
    keep(ProgramLocation);
    keep(FileBeingOpened);
    keep(CreatedFileName);
    keep(ReportParams);
    keep(RelativesSettings);

    // The record layer: both access sets, the calls, the opening and what the readers leave.
    keep(MainSet);
    keep(SecondSet);
    keep(RecordCalls);
    keep(NextNumbers);
    keep(Opening);
    keep(RecoveryFileStatus);
    keep(CreatingDatabase);
    keep(BtrProblemShown);
    keep(PersonNumber);
    keep(EventReaders);
    keep(OtherLists);
    keep(SpareOtherRec);
    keep(CitationListInputs);
    keep(CitationListOutputs);
    keep(RelationTests);
    keep(NoteWork);
    keep(MarriageLists);
    keep(VitalPlaceNames);
}

void ProgramStateGuard::restore() const
{
    for (const auto& restorer : restorers_)
        restorer();
}

} // namespace kw::test
