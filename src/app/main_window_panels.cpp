#include "app/main_window.h"

#include "platform/picture_box.h"
#include "common/error_trap.h"
#include "platform/geometry.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace kw {

namespace {

constexpr const char* KWMAIN = "KWMAIN";

// The captions of the seven shortcut buttons, left to right.
constexpr const char* ShortcutCaptions[] = {"Tree Chart", "Box Chart", "Descendant", "Ancestor Chart",
                                            "Collapsed",  "Alpha List", "Group"};
constexpr int ShortcutSpacing = 1260;

// The statistics panel: rows for people, families, locations, master sources,
// source citations, events, other, addresses and notes; these are the items
// of StatLabel that hold a file's highest number.
constexpr int HighestNumberItems[] = {13, 14, 15, 19, 18, 17, 2, 10};

// Buttons and labels of the panels whose captions come from the language tables.
enum class Kind { Button, Label };
struct PanelControl {
    const char* name;
    int index;
    const char* panel;
    Kind kind;
};
constexpr PanelControl PanelControls[] = {
    {"namesLBL", -1, "mainpanel", Kind::Label},   {"Highest", 0, "mainpanel", Kind::Label},
    {"CloseStat", -1, "mainpanel", Kind::Button}, {"Label24", -1, "OpenPanelX", Kind::Label},
    {"AboutOKcmd", -1, "AboutPanel", Kind::Button},
};

template <typename Widget>
Widget* Hidden(Widget* widget)
{
    widget->hide();
    return widget;
}

} // namespace

void KWMain::addControl(const std::string& name, int index, QWidget* widget)
{
    widget->setObjectName(QString::fromStdString(index < 0 ? name : name + "(" + std::to_string(index) + ")"));
    controls_[{name, index}] = widget;
}

void KWMain::buildPanels()
{
    ProcTrace trace("-buildPanels", KWMAIN);
    MainMessage = Hidden(new PictureBox(this));
    SetTwips(MainMessage, 0, 1200, 9250, 4005);
    addControl("MainMessage", -1, MainMessage);

    WelcomeOneLineLabel = Hidden(new QLabel(QStringLiteral("Welcome"), this));
    SetTwips(WelcomeOneLineLabel, 0, 1200, 7800, 375);
    addControl("WelcomeOneLineLabel", -1, WelcomeOneLineLabel);

    PictureBig = Hidden(new QLabel(this));
    SetTwipsTop(PictureBig, 1600);
    addControl("PictureBig", -1, PictureBig);

    firsttimeuser = Hidden(new PictureBox(this));
    SetTwips(firsttimeuser, 0, 0, 8895, 1275);
    addControl("firsttimeuser", -1, firsttimeuser);

    AboutPanel = Hidden(new QWidget(this));
    SetTwips(AboutPanel, 0, 1200, 7800, 4005);
    addControl("AboutPanel", -1, AboutPanel);

    buildOpenPanelX();
    buildListPanel();

    buildOpenPanel();
    buildStatisticsPanel();
    for (const PanelControl& row : PanelControls) {
        QWidget* panel = control(row.panel);
        QWidget* widget = row.kind == Kind::Button ? static_cast<QWidget*>(new QPushButton(panel))
                                                   : static_cast<QWidget*>(new QLabel(panel));
        addControl(row.name, row.index, widget);
    }
    buildBottomPanel();
    buildButtons();

    Timer1 = new QTimer(this);
    Timer2 = new QTimer(this);
    Timer2->setInterval(1000);
}

void KWMain::buildOpenPanel()
{
    OpenPanel = Hidden(new QWidget(this));
    SetTwips(OpenPanel, 0, 1200, 7800, 4005);
    addControl("OpenPanel", -1, OpenPanel);
    Openpic = new PictureBox(OpenPanel);
    SetTwips(Openpic, 0, 0, 7800, 3400);
    addControl("Openpic", -1, Openpic);
    const std::pair<QPushButton**, const char*> buttons[] = {
        {&printformCMD, "printformCMD"}, {&CloseCMD, "CloseCMD"}, {&YesCMD, "YesCMD"}, {&NoCMD, "NoCMD"}};
    int left = 120;
    for (const auto& [button, name] : buttons) {
        *button = Hidden(new QPushButton(OpenPanel));
        SetTwips(*button, left, 3480, 1200, 400);
        addControl(name, -1, *button);
        left += 1320;
    }
}

void KWMain::buildStatisticsPanel()
{
    mainpanel = Hidden(new QWidget(this));
    SetTwips(mainpanel, 0, 1200, 8900, 5930);
    addControl("mainpanel", -1, mainpanel);
    NamesPanel = new QLabel(mainpanel);
    addControl("NamesPanel", -1, NamesPanel);
    for (std::size_t item = 0; item < StatLabel.size(); ++item) {
        StatLabel[item] = new QLabel(mainpanel);
        addControl("StatLabel", static_cast<int>(item), StatLabel[item]);
        Actual[item] = new QLabel(mainpanel);
        addControl("Actual", static_cast<int>(item), Actual[item]);
    }
    for (int item : HighestNumberItems)
        StatLabel[static_cast<std::size_t>(item)]->hide();
}

void KWMain::buildBottomPanel()
{
    PanelBottom = new QWidget(this);
    SetTwips(PanelBottom, 0, 6000, 9915, 1125);
    addControl("PanelBottom", -1, PanelBottom);
    Picture4 = new QWidget(PanelBottom);
    SetTwips(Picture4, 0, 0, 6000, 1125);
    addControl("Picture4", -1, Picture4);
    const std::pair<QLabel**, const char*> labels[] = {{&PanelNumNames, "PanelNumNames"},
                                                       {&PanelNumMarrs, "PanelNumMarrs"},
                                                       {&recoveryLBL, "recoveryLBL"},
                                                       {&RecoveryLBL2, "RecoveryLBL2"}};
    int top = 0;
    for (const auto& [label, name] : labels) {
        *label = new QLabel(Picture4);
        SetTwips(*label, 0, top, 6000, 270);
        addControl(name, -1, *label);
        top += 270;
    }
    recoveryLBL->hide();
    RecoveryLBL2->hide();
    PanelPath = new QLabel(PanelBottom);
    SetTwips(PanelPath, 6000, 0, 3915, 1125);
    addControl("PanelPath", -1, PanelPath);
    PathPanel = new QLabel(mainpanel);
    addControl("PathPanel", -1, PathPanel);
}

void KWMain::buildButtons()
{
    for (std::size_t item = 0; item < Command3D.size(); ++item) {
        Command3D[item] = new QPushButton(QString::fromLatin1(ShortcutCaptions[item]), this);
        SetTwips(Command3D[item], static_cast<double>(item) * ShortcutSpacing, 0, 1245, 1125);
        addControl("Command3D", static_cast<int>(item), Command3D[item]);
    }
    Label23 = Hidden(new QLabel(
        QStringLiteral("For more reports pick Descendant, Ancestor, Lists, or Other from the top menu"), this));
    Label23->setWordWrap(true);
    SetTwips(Label23, 7 * ShortcutSpacing, 0, 1445, 1125);
    addControl("Label23", -1, Label23);

    Command1 = Hidden(new QPushButton(QStringLiteral("Command1"), this));
    addControl("Command1", -1, Command1);
    Command6 = Hidden(new QPushButton(QStringLiteral("Click to change language"), this));
    addControl("Command6", -1, Command6);
    const std::pair<QPushButton**, const char*> languageButtons[] = {
        {&Command8, "Command8"}, {&Command9, "Command9"}, {&Command10, "Command10"}};
    for (const auto& [button, name] : languageButtons) {
        *button = Hidden(new QPushButton(QStringLiteral("change language"), this));
        addControl(name, -1, *button);
    }
}

} // namespace kw
