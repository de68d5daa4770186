#include "record/options_declined.h"

#include "common/database_options.h"
#include "common/file_utils.h"
#include "common/globals.h"
#include "common/main_window_view.h"
#include "platform/runtime.h"
#include "record/open_close.h"
#include "record/recovery_file.h"

namespace kw {

void KeepOptionsAndReopen()
{
    OpenFiles();
    CreateRecoveryFile();
    ReadDatabaseOptions();
    WorkPath = DataPath;
    if (ReadOnlyState == 1 || ReadOnlyState == 2)
        FindTempFolder();
    if (MainWindowView* view = mainWindowView()) {
        view->setControlVisible("MainMessage", -1, true);
        view->setBusyPointer(false);
    }
    DoEvents();
}

} // namespace kw
