// The File menu's database statistics: the panel with each database file's
// record count, highest record number and the date it was last written.

#include "app/main_window.h"

#include "app/start_geometry.h"
#include "platform/geometry.h"
#include "tools/source_repair.h"

#include <QAction>

namespace kw {

namespace {

constexpr int StatisticsHelpContext = 4410;
// The panel stands this far left of the centre of the main window.
constexpr int CentreOffset = 200;

} // namespace

// The counts and highest numbers are already on the panel: the record layer
// writes them whenever it recomputes the next free numbers. Only the dates
// are read here. The command makes no trace entry.
void KWMain::statistics_Click()
{
    AboutPanel->hide();
    OpenPanel->hide();
    Panel3D1->hide();
    // A database highlighted on the open panel is opened first, so the
    // statistics are those of the database the user was choosing.
    if (!OpenPanelX->isHidden()) {
        OkOpenCMD_Click();
        OpenPanelX->hide();
    }
    HelpContextID = StatisticsHelpContext;
    SetTwipsLeft(mainpanel, HalfOf(TwipsWidth(this) - TwipsWidth(mainpanel)) - CentreOffset);
    mainpanel->show();
    mainpanel->raise();
    ShowDatabaseFileDates();
}

void KWMain::connectStatistics()
{
    connect(menuItem("statistics"), &QAction::triggered, this, &KWMain::statistics_Click);
}

} // namespace kw
