#include "tools/maintenance.h"

#include "common/messages.h"
#include "platform/ui.h"
#include "record/btr_reports.h"
#include "record/file_specs.h"

namespace kw {

void ShowBackupReminder() { ui().msgBox(MSG[445] + " " + MSG[446], vbOKOnly); }

void ReportFileFailure(DbFile file)
{
    ErrorFile = DatabaseFileOf(file).errorCode;
    BtrErr(BtrStatus);
}

} // namespace kw
