#include "app/main_window.h"

#include "app/help_file.h"
#include "app/start_geometry.h"

#include "platform/picture_box.h"
#include "common/error_trap.h"
#include "platform/codepage.h"
#include "platform/geometry.h"
#include "platform/ui.h"
#include "platform/window_registry.h"
#include "record/open_close.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>

#include <optional>

namespace kw {

namespace {

constexpr const char* KWMAIN = "KWMAIN";

// The fixed frame sizes of the Help menu. A size applies only on a screen
// wider than its threshold.
struct FrameSizeRow {
    const char* item;
    const char* handler;
    std::optional<double> widerThan;
    double width;
    double height;
};

constexpr FrameSizeRow FrameSizes[] = {
    {"set640", "+set640_Click", std::nullopt, 9600, 7200},
    {"set800", "+set800_Click", 11500, 12000, 9000},
    {"set1024", "+set1024_Click", 15000, 15360, 11100},
    {"set1280", "+set1280_Click", 15500, 19200, 13500},
    {"set1440", "+set1440_Click", 21500, 21600, 13060},
};


// A screen of 10,900 twips or less in height takes the 1024 by 768 frame at this height.
constexpr double LowScreenHeight = 10900;
constexpr double LowScreenFrameHeight = 10512;

} // namespace

std::optional<std::pair<double, double>> FrameSizeFor(const std::string& item, double screenWidth,
                                                      double screenHeight)
{
    for (const FrameSizeRow& row : FrameSizes) {
        if (item != row.item)
            continue;
        if (row.widerThan && screenWidth <= *row.widerThan)
            return std::nullopt;
        const bool low = item == "set1024" && screenHeight <= LowScreenHeight;
        return std::pair{row.width, low ? LowScreenFrameHeight : row.height};
    }
    return std::nullopt;
}

void KWMain::setFrameSize(const char* item, const char* handler)
{
    ProcTrace trace(handler, KWMAIN);
    const auto [screenWidth, screenHeight] = ScreenTwips();
    const auto size = FrameSizeFor(item, screenWidth, screenHeight);
    QWidget* frame = windows().find("MDIForm1");
    if (!size || !frame)
        return;
    AboutPanel->hide();
    SetFrameSize(*frame, {FrameState::Normal, size->first, size->second});
}

void KWMain::CloseStat_Click()
{
    ProcTrace trace("+CloseStat_Click", KWMAIN);
    HelpContextID = MainHelpContext;
    mainpanel->hide();
}

void KWMain::MainMessage_DblClick()
{
    ProcTrace trace("+MainMessage_DblClick", KWMAIN);
    if (ScreenPictureShown != 1)
        return;
    MainMessage->hide();
    PictureBig->show();
    WelcomeOneLineLabel->show();
}

void KWMain::PictureBig_DblClick()
{
    ProcTrace trace("+PictureBig_DblClick", KWMAIN);
    PictureBig->hide();
    WelcomeOneLineLabel->hide();
    MainMessage->show();
}

void KWMain::tablecontents_Click()
{
    ProcTrace trace("+tablecontents_Click", KWMAIN);
    ShowHelp();
}

// Where the program file lies: the folder noted when the about box opened and the file's name.
void KWMain::info_Click()
{
    ProcTrace trace("+info_Click", KWMAIN);
    ui().msgBox(ExeFolder + fromQt(QFileInfo(QCoreApplication::applicationFilePath()).fileName()), vbOKOnly);
}

void KWMain::connectHelpCommands()
{
    // F1 opens the help from every window of the program.
    QAction* contents = menuItem("tablecontents");
    contents->setShortcut(QKeySequence(Qt::Key_F1));
    contents->setShortcutContext(Qt::ApplicationShortcut);
    connect(contents, &QAction::triggered, this, &KWMain::tablecontents_Click);
    for (const FrameSizeRow& row : FrameSizes)
        connect(menuItem(row.item), &QAction::triggered, this, [this, row] { setFrameSize(row.item, row.handler); });
    connect(static_cast<QPushButton*>(control("CloseStat")), &QPushButton::clicked, this, &KWMain::CloseStat_Click);
    MainMessage->installEventFilter(this);
    PictureBig->installEventFilter(this);
}

} // namespace kw
