#include "record/event_records.h"

#include "common/error_trap.h"
#include "platform/btrieve.h"
#include "record/access_state.h"
#include "record/next_numbers.h"
#include "record/other_records.h"
#include "record/record_call.h"

namespace kw {

namespace {

constexpr const char* ALLNEEDW = "ALLNEEDW";

constexpr RecordOperation UpdateEventOp{DbFile::Event, B_UPDATE, 0, nullptr, DataLength::AsLeft,
                                        OnFailure::StatusOnly};

} // namespace

void UpdateEvent()
{
    ProcTrace trace("-UpdateEvent", ALLNEEDW);
    PerformOperation(MainSet.access(DbFile::Event), UpdateEventOp);
}

bool InsertEvent()
{
    ProcTrace trace("-InsertEvent", ALLNEEDW);
    return InsertNumberedRecord(DbFile::Event, nEVENTmax, EventRec.RecordNumber());
}

} // namespace kw
