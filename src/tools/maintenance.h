#pragma once
// What the maintenance commands of the main window share: the reminder to
// make a backup first and the report of a failed write.

#include "record/access_state.h"

namespace kw {

// "Please be sure you make a Backup of your database before running this routine."
void ShowBackupReminder();

// The record manager's report of the failure in BtrStatus on the file.
void ReportFileFailure(DbFile file);

} // namespace kw
