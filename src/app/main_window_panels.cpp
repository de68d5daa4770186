#include "app/main_window.h"

#include "platform/picture_box.h"
#include "common/error_trap.h"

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

// A cell of the statistics panel in the row's line; numbers stand right-aligned.
QLabel* StatisticsCell(QLabel* label, double left, double top, double width, Qt::Alignment alignment)
{
    PlaceControl(label, "", {left, top, width, CellHeight});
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
    MainMessage = newControl<PictureBox>("MainMessage", this, "", {0, 1200, 9250, 4005}, ControlFlags::Hidden);
    WelcomeOneLineLabel =
        newControl<PlainLabel>("WelcomeOneLineLabel", this, "Welcome", {0, 1200, 7800, 375}, ControlFlags::Hidden);
    PictureBig = newControl<QLabel>("PictureBig", this, "", {0, 1600, UnplacedRect.width, UnplacedRect.height},
                                    ControlFlags::Hidden);
    firsttimeuser = newControl<PictureBox>("firsttimeuser", this, "", {0, 0, 8895, 1275}, ControlFlags::Hidden);
    AboutPanel = newControl<QWidget>("AboutPanel", this, "", {0, 1200, 7800, 4005}, ControlFlags::Hidden);
    // The number a repair of the person file is re-creating.
    Label17 = newControl<PlainLabel>("Label17", this, "", {120, 1200, 3000, 300}, ControlFlags::Hidden);

    buildOpenPanelX();
    buildListPanel();

    buildOpenPanel();
    buildStatisticsPanel();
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
    OpenPanel = newControl<QWidget>("OpenPanel", this, "", {0, 1200, 7800, 4005}, ControlFlags::Hidden);
    Openpic = newControl<PictureBox>("Openpic", OpenPanel, "", {0, 0, 7800, 3400});
    const std::pair<QPushButton**, const char*> buttons[] = {
        {&printformCMD, "printformCMD"}, {&CloseCMD, "CloseCMD"}, {&YesCMD, "YesCMD"}, {&NoCMD, "NoCMD"}};
    double left = 120;
    for (const auto& [button, name] : buttons) {
        *button = newControl<QPushButton>(name, OpenPanel, "", {left, 3480, 1200, 400}, ControlFlags::Hidden);
        left += 1320;
    }
}

void KWMain::buildStatisticsPanel()
{
    mainpanel = newControl<QWidget>("mainpanel", this, "", {0, 1200, StatPanelWidth, StatPanelHeight},
                                    ControlFlags::Hidden);
    // Every item starts hidden; the rows place and show theirs. StatLabel
    // items 7, 8 and 16 and the count and date items 6 belong to no row.
    // Figures, dates and folders are plain text: an "&" in them shows.
    const auto addItems = [this](auto& items, const char* name) {
        for (std::size_t item = 0; item < items.size(); ++item) {
            items[item] = NewControl<PlainLabel>(mainpanel, "", UnplacedRect, ControlFlags::Hidden);
            addControl(name, static_cast<int>(item), items[item]);
        }
    };
    addItems(StatLabel, "StatLabel");
    addItems(Actual, "Actual");
    addItems(dateofFile, "dateofFile");
    NamesPanel = newControl<PlainLabel>("NamesPanel", mainpanel, "", UnplacedRect);
    placeStatisticsRows();
    placeStatisticsControls();
}

void KWMain::placeStatisticsRows()
{
    double top = FirstRowTop;
    for (const StatisticsRow& row : StatisticsRows) {
        QLabel* caption = StatLabel.at(static_cast<std::size_t>(row.captionItem));
        SetCaption(caption, row.caption);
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
    newControl<QLabel>("namesLBL", mainpanel, "", {StatMargin, HeaderTop, CaptionWidth, HeaderHeight});
    auto* highest = NewControl<QLabel>(mainpanel, "", {HighestLeft, HeaderTop, HighestWidth, HeaderHeight},
                                       ControlFlags::WordWrap);
    highest->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    addControl("Highest", 0, highest);
    PathPanel = newControl<PlainLabel>("PathPanel", mainpanel, "",
                                   {StatMargin, PathLineTop, StatPanelWidth - 2 * StatMargin, PathLineHeight});
    newControl<QPushButton>("CloseStat", mainpanel, "Close",
                            {(StatPanelWidth - CloseWidth) / 2, CloseTop, CloseWidth, CloseHeight});
}

void KWMain::buildBottomPanel()
{
    PanelBottom = newControl<QWidget>("PanelBottom", this, "", {0, 6000, 9915, 1125});
    Picture4 = newControl<QWidget>("Picture4", PanelBottom, "", {0, 0, 6000, 1125});
    const std::pair<QLabel**, const char*> labels[] = {{&PanelNumNames, "PanelNumNames"},
                                                       {&PanelNumMarrs, "PanelNumMarrs"},
                                                       {&recoveryLBL, "recoveryLBL"},
                                                       {&RecoveryLBL2, "RecoveryLBL2"}};
    double top = 0;
    for (const auto& [label, name] : labels) {
        *label = newControl<PlainLabel>(name, Picture4, "", {0, top, 6000, 270});
        top += 270;
    }
    recoveryLBL->hide();
    RecoveryLBL2->hide();
    PanelPath = newControl<PlainLabel>("PanelPath", PanelBottom, "", {6000, 0, 3915, 1125});
}

void KWMain::buildButtons()
{
    for (std::size_t item = 0; item < Command3D.size(); ++item) {
        Command3D[item] = NewControl<QPushButton>(this, ShortcutCaptions[item],
                                                  {static_cast<double>(item) * ShortcutSpacing, 0, 1245, 1125});
        addControl("Command3D", static_cast<int>(item), Command3D[item]);
    }
    Label23 = newControl<QLabel>("Label23", this,
                                 "For more reports pick Descendant, Ancestor, Lists, or Other from the top menu",
                                 {7 * ShortcutSpacing, 0, 1445, 1125}, ControlFlags::Hidden | ControlFlags::WordWrap);

    // The language buttons are placed with the bottom panel.
    Command1 = newControl<QPushButton>("Command1", this, "Command1", UnplacedRect, ControlFlags::Hidden);
    Command6 = newControl<QPushButton>("Command6", this, "Click to change language", UnplacedRect,
                                       ControlFlags::Hidden);
    const std::pair<QPushButton**, const char*> languageButtons[] = {
        {&Command8, "Command8"}, {&Command9, "Command9"}, {&Command10, "Command10"}};
    for (const auto& [button, name] : languageButtons)
        *button = newControl<QPushButton>(name, this, "change language", UnplacedRect, ControlFlags::Hidden);
}

} // namespace kw
