#include "app/frame_window.h"
#include "app/main_window.h"
#include "app/start_geometry.h"
#include "platform/picture_box.h"
#include "common/error_trap.h"
#include "common/globals.h"
#include "common/messages.h"
#include "common/options.h"
#include "platform/child_window.h"
#include "platform/geometry.h"
#include "platform/runtime.h"
#include "platform/window_registry.h"
#include "record/next_numbers.h"

#include <QLabel>
#include <QMdiArea>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>

#include <filesystem>
#include <system_error>

namespace kw {

namespace {

constexpr const char* KWMAIN = "KWMAIN";

// Left edge that centres a panel of that width in the main window, 200 twips left of the centre.
int CentredLeft(double windowWidth, const QWidget* panel)
{
    return HalfOf(windowWidth - TwipsWidth(panel)) - 200;
}

} // namespace

bool IsNewDatabase()
{
    return NCODEMAX == 1 && nmarrmax < 3;
}

KWMain* AddMainWindow(MDIForm1& frame)
{
    auto* main = new KWMain;
    AddChildWindow(*frame.mdiArea(), main, [main] { main->Form_Activate(); });
    // The main window's menus stand in the frame's menu bar, above the child
    // windows, so that the panels placed at the top of the main window leave
    // them free; they leave with the main window.
    QMenuBar* menus = main->menuBar();
    main->layout()->setMenuBar(nullptr);
    frame.setMenuBar(menus);
    QObject::connect(main, &QObject::destroyed, menus, &QObject::deleteLater);
    return main;
}

void KWMain::HideShortcutButtons()
{
    for (QPushButton* button : Command3D)
        button->hide();
    Label23->hide();
}

void KWMain::ShowShortcutButtons()
{
    for (QPushButton* button : Command3D)
        button->show();
    Label23->show();
}

void KWMain::Form_Activate()
{
    ProcTrace trace("+Form_Activate", KWMAIN);
    setFrameCaption(ShortWords[145] + " 6.6");
    std::error_code ignored;
    std::filesystem::current_path(ProgramPath, ignored);
    const bool newDatabase = IsNewDatabase();
    firsttimeuser->setVisible(newDatabase);
    if (ShortcutButtonsOption == 1) {
        if (newDatabase)
            HideShortcutButtons();
        else
            ShowShortcutButtons();
    }
}

void KWMain::Form_Unload()
{
    ProcTrace trace("+Form_Unload", KWMAIN);
    SignalCode = ProgramEnding;
}

void KWMain::NamesPanel_Click()
{
    ProcTrace trace("+NamesPanel_Click", KWMAIN);
    for (int item : {13, 14, 15, 19, 18, 17, 2, 10})
        StatLabel[static_cast<std::size_t>(item)]->show();
}

void KWMain::Form_Resize()
{
    ProcTrace trace("+Form_Resize", KWMAIN);
    DoEvents(50);
    const double width = TwipsWidth(this);
    const bool wide = width > TwipsWidth(mainpanel);
    SetTwipsLeft(mainpanel, wide ? CentredLeft(width, mainpanel) : 0);
    SetTwipsLeft(MainMessage, wide ? HalfOf(width - TwipsWidth(AboutPanel)) - 300 : 0);
    SetTwipsLeft(WelcomeOneLineLabel, wide ? TwipsLeft(MainMessage) + 100 : 0);
    const QWidget* frame = windows().find("MDIForm1");
    if (PictureBig->isVisibleTo(this))
        SetTwipsLeft(PictureBig, (TwipsWidth(frame ? frame : this) - TwipsWidth(PictureBig)) / 2 - 200);
    SetTwipsLeft(firsttimeuser, CentredLeft(width, firsttimeuser));
    SetTwipsLeft(OpenPanelX, CentredLeft(width, OpenPanelX));
    SetTwipsLeft(Panel3D1, CentredLeft(width, Panel3D1));
    placeBottomPanel(width);
    DoEvents(50);
}

double KWMain::clientHeight() const
{
    const auto* frame = qobject_cast<const MDIForm1*>(windows().find("MDIForm1"));
    return frame ? TwipsHeight(frame->mdiArea()) : TwipsHeight(this);
}

// The bottom panel across the foot of the window, with the language buttons above it.
void KWMain::placeBottomPanel(double width)
{
    SetTwipsWidth(PanelBottom, width);
    SetTwipsWidth(PanelPath, width - 500);
    SetTwipsLeft(PanelPath, (TwipsWidth(PanelBottom) - TwipsWidth(PanelPath)) / 2 - 90);
    SetTwipsLeft(Picture4, (TwipsWidth(PanelBottom) - TwipsWidth(Picture4)) / 2);
    SetTwipsTop(PanelBottom, clientHeight() - 1085);
    SetTwipsTop(Command6, TwipsTop(PanelBottom) - 480);
    for (QPushButton* button : {Command8, Command9, Command10})
        SetTwipsTop(button, TwipsTop(PanelBottom) - 460);
    SetTwipsLeft(Command6, TwipsWidth(PanelBottom) - 2790);
}

void KWMain::resizeEvent(QResizeEvent*)
{
    resizeStep_.request();
}

void KWMain::closeEvent(QCloseEvent*)
{
    Form_Unload();
}

} // namespace kw
