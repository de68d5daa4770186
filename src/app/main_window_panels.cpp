#include "app/main_window.h"

#include "platform/picture_box.h"
#include "common/error_trap.h"
#include "platform/geometry.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <iterator>

namespace kw {

namespace {

constexpr const char* KWMAIN = "KWMAIN";

// The captions of the seven shortcut buttons, left to right.
constexpr const char* ShortcutCaptions[] = {"Tree Chart", "Box Chart", "Descendant", "Ancestor Chart",
                                            "Collapsed",  "Alpha List", "Group"};
constexpr int ShortcutSpacing = 1260;

// The statistics panel: one row per database file with its caption, its
// record count, the date it was last written and its highest record number.
// The count and the date labels share one item number; the people row's
// highest number is NamesPanel, the other rows' are StatLabel items, hidden
// until a click on NamesPanel shows them. The captions are the built-in
// ones; the language file replaces them by StatLabel item.
struct StatisticsRow {
    int captionItem; // StatLabel
    const char* caption;
    int countItem;   // Actual and dateofFile
    int highestItem; // StatLabel; NamesPanel for the people row
};
constexpr int NamesPanelRow = -1;
constexpr StatisticsRow StatisticsRows[] = {
    {0, "People", 1, NamesPanelRow},
    {4, "Families", 3, 13},
    {1, "Locations", 4, 14},
    {3, "Master Sources", 5, 15},
    {9, "Number of source citations", 9, 19},
    {5, "Events", 8, 18},
    {12, "Other", 7, 17},
    {6, "Addresses", 0, 2},
    {11, "Internal messages and source comments and actual text", 2, 10},
};

// Columns and rows of the statistics panel, in twips. The longest captions
// take two lines.
constexpr double StatMargin = 120;
constexpr double CaptionWidth = 4200;
constexpr double CountLeft = 4400;
constexpr double CountWidth = 1000;
constexpr double DateLeft = 5500;
constexpr double DateWidth = 1400;
constexpr double HighestLeft = 7000;
constexpr double HighestWidth = 1780;
constexpr double HeaderTop = 100;
constexpr double HeaderHeight = 420;
constexpr double FirstRowTop = 600;
constexpr double RowHeight = 450;
constexpr double CellHeight = 420;
constexpr double PathLineTop = FirstRowTop + std::size(StatisticsRows) * RowHeight + 100;
constexpr double PathLineHeight = 300;
constexpr double CloseTop = 5250;
constexpr double CloseWidth = 1200;
constexpr double CloseHeight = 450;
constexpr double StatPanelWidth = 8900;
constexpr double StatPanelHeight = 5930;
static_assert(HighestLeft + HighestWidth <= StatPanelWidth - StatMargin);
static_assert(PathLineTop + PathLineHeight < CloseTop && CloseTop + CloseHeight < StatPanelHeight);

// Buttons and labels of the panels whose captions come from the language tables.
enum class Kind { Button, Label };
struct PanelControl {
    const char* name;
    int index;
    const char* panel;
    Kind kind;
};
constexpr PanelControl PanelControls[] = {
    {"Label24", -1, "OpenPanelX", Kind::Label},
    {"AboutOKcmd", -1, "AboutPanel", Kind::Button},
};

// The panels that share the middle of the main window: each one shown comes
// to the front, and none lets another show through it.
constexpr const char* OverlappingPanels[] = {"MainMessage", "firsttimeuser", "AboutPanel", "OpenPanelX",
                                             "Panel3D1",    "OpenPanel",     "mainpanel"};

class RaiseOnShow : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            static_cast<QWidget*>(watched)->raise();
        return false;
    }
};

template <typename Widget>
Widget* Hidden(Widget* widget)
{
    widget->hide();
    return widget;
}

// A cell of the statistics panel in the row's line; numbers stand right-aligned.
QLabel* StatisticsCell(QLabel* label, double left, double top, double width, Qt::Alignment alignment)
{
    SetTwips(label, left, top, width, CellHeight);
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setWordWrap(true);
    return label;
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

    // The number a repair of the person file is re-creating.
    Label17 = Hidden(new QLabel(this));
    SetTwips(Label17, 120, 1200, 3000, 300);
    addControl("Label17", -1, Label17);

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
    auto* raiser = new RaiseOnShow(this);
    for (const char* name : OverlappingPanels) {
        QWidget* panel = control(name);
        panel->setAutoFillBackground(true);
        panel->installEventFilter(raiser);
    }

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
    SetTwips(mainpanel, 0, 1200, StatPanelWidth, StatPanelHeight);
    addControl("mainpanel", -1, mainpanel);
    // Every item starts hidden; the rows show theirs. StatLabel items 7, 8
    // and 16 and the count and date items 6 belong to no row.
    for (std::size_t item = 0; item < StatLabel.size(); ++item) {
        StatLabel[item] = Hidden(new QLabel(mainpanel));
        addControl("StatLabel", static_cast<int>(item), StatLabel[item]);
    }
    for (std::size_t item = 0; item < Actual.size(); ++item) {
        Actual[item] = Hidden(new QLabel(mainpanel));
        addControl("Actual", static_cast<int>(item), Actual[item]);
        dateofFile[item] = Hidden(new QLabel(mainpanel));
        addControl("dateofFile", static_cast<int>(item), dateofFile[item]);
    }
    NamesPanel = new QLabel(mainpanel);
    addControl("NamesPanel", -1, NamesPanel);
    placeStatisticsRows();
    placeStatisticsControls();
}

void KWMain::placeStatisticsRows()
{
    double top = FirstRowTop;
    for (const StatisticsRow& row : StatisticsRows) {
        QLabel* caption = StatLabel.at(static_cast<std::size_t>(row.captionItem));
        caption->setText(QString::fromLatin1(row.caption));
        StatisticsCell(caption, StatMargin, top, CaptionWidth, Qt::AlignLeft)->show();
        const auto countItem = static_cast<std::size_t>(row.countItem);
        StatisticsCell(Actual.at(countItem), CountLeft, top, CountWidth, Qt::AlignRight)->show();
        StatisticsCell(dateofFile.at(countItem), DateLeft, top, DateWidth, Qt::AlignRight)->show();
        QLabel* highest =
            row.highestItem == NamesPanelRow ? NamesPanel : StatLabel.at(static_cast<std::size_t>(row.highestItem));
        StatisticsCell(highest, HighestLeft, top, HighestWidth, Qt::AlignRight);
        top += RowHeight;
    }
}

void KWMain::placeStatisticsControls()
{
    auto* namesLBL = new QLabel(mainpanel);
    SetTwips(namesLBL, StatMargin, HeaderTop, CaptionWidth, HeaderHeight);
    addControl("namesLBL", -1, namesLBL);
    auto* highest = new QLabel(mainpanel);
    SetTwips(highest, HighestLeft, HeaderTop, HighestWidth, HeaderHeight);
    highest->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    highest->setWordWrap(true);
    addControl("Highest", 0, highest);

    PathPanel = new QLabel(mainpanel);
    SetTwips(PathPanel, StatMargin, PathLineTop, StatPanelWidth - 2 * StatMargin, PathLineHeight);
    addControl("PathPanel", -1, PathPanel);
    auto* closeStat = new QPushButton(QStringLiteral("Close"), mainpanel);
    SetTwips(closeStat, (StatPanelWidth - CloseWidth) / 2, CloseTop, CloseWidth, CloseHeight);
    addControl("CloseStat", -1, closeStat);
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
