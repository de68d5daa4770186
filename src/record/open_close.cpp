#include "record/open_close.h"

#include "common/error_trap.h"
#include "platform/btrieve.h"
#include "record/access_state.h"
#include "record/btr_reports.h"
#include "record/data_folder.h"
#include "record/database_creation.h"
#include "record/file_specs.h"
#include "record/record_call.h"

namespace kw {

namespace {

constexpr const char* ALLNEEDW = "ALLNEEDW";

void ReportFailure(DbFile file)
{
    ErrorFile = DatabaseFileOf(file).errorCode;
    BtrErr(BtrStatus);
}

} // namespace

void OpenFiles()
{
    ProcTrace trace("-OpenFiles", ALLNEEDW);
    KeyNumber = B_MODE_NORMAL;
    for (DbFile file : AllDbFiles) {
        FileAccess access = MainSet.access(file);
        access.dataLength = access.recordLength;
        if (CallWithFileName(B_OPEN, access, DataFilePath(file), access.record, access.dataLength) == B_OK)
            continue;
        // CreateFiles opens what it created; a person file it could not create needs no second report.
        if (file == DbFile::Person && BtrStatus == B_FILE_NOT_FOUND && CreatingDatabase == 1)
            return;
        ReportFailure(file);
    }
    KeyNumber = B_MODE_NORMAL;
}

void CloseFiles()
{
    ProcTrace trace("-CloseFiles", ALLNEEDW);
    bool failureReported = false;
    for (DbFile file : AllDbFiles) {
        if (CallRecordManager(B_CLOSE, MainSet.access(file)) == B_OK || failureReported)
            continue;
        ReportFailure(file);
        failureReported = true;
    }
}

} // namespace kw
