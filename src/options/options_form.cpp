#include "options/options_form.h"

#include "platform/control_kit.h"
#include "platform/geometry.h"
#include "platform/window_registry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace kw {

namespace {

constexpr const char* WindowName = "OptionsFRM";
constexpr int TabCount = 5;
constexpr double RowHeight = 285;

constexpr ControlFlags Wrap = ControlFlags::WordWrap;

// The rectangle of a control one text line high.
constexpr TwipsRect OneLine(double left, double top, double width)
{
    return {left, top, width, RowHeight};
}

// The three folder groups of tab 1 share one shape.
void CreateFolderGroup(QWidget* tab, double top, const char* caption, const char* namedFolder,
                       QGroupBox*& frame, std::array<QRadioButton*, 4>& options, QLineEdit*& below, QLineEdit*& anywhere)
{
    frame = NewControl<QGroupBox>(tab, caption, {120, top, 9000, 1950});
    CreateControls(frame, {
                              {options[0], "The same folder as KW6 data files", OneLine(240, 300, 6000)},
                              {options[1], namedFolder, OneLine(240, 600, 6000)},
                              {options[2], "The following folder below the KW6 data files", OneLine(240, 900, 4400)},
                              {below, "", OneLine(4700, 900, 4100)},
                              {options[3], "The following folder", OneLine(240, 1200, 4400)},
                              {anywhere, "", OneLine(4700, 1200, 4100)},
                          });
}

} // namespace

OptionsFRM::OptionsFRM()
{
    windows().add(WindowName, this);
    createControls();
    connectEvents();
    Form_Load();
}

OptionsFRM::~OptionsFRM()
{
    // A window destroyed without a close event (the registry unloading it)
    // still does its unload work.
    if (!unloaded_)
        Form_Unload();
}

void OptionsFRM::createControls()
{
    setWindowTitle(QStringLiteral("Options"));
    CreateControls(this, {
                             {menuBar, "", {0, 0, 9600, 300}},
                             {Line1, "", {0, 300, 9600, 15}},
                             {SSIndexTab1, "", {0, 330, 9480, 7000}},
                         });
    fileopt = menuBar->addMenu(QStringLiteral("&File"));
    Saveopt = fileopt->addAction(QStringLiteral("&Save options"));
    fileopt->addSeparator();
    SaveCloseopt = fileopt->addAction(QStringLiteral("Sa&ve and close"));
    fileopt->addSeparator();
    closenosave = fileopt->addAction(QStringLiteral("Close &without saving"));
    Line1->setFrameShape(QFrame::HLine);

    std::array<QWidget*, TabCount> tabs{};
    for (int i = 0; i < TabCount; ++i) {
        tabs[static_cast<std::size_t>(i)] = new QWidget;
        SSIndexTab1->addTab(tabs[static_cast<std::size_t>(i)], QStringLiteral("Tab %1").arg(i));
    }
    createTab0(tabs[0]);
    createTab1(tabs[1]);
    createTab2(tabs[2]);
    createTab3(tabs[3]);
    createTab4(tabs[4]);

    // The dialog sees every key before its controls do.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
    installEventFilter(this);
}

void OptionsFRM::createTab0(QWidget* tab)
{
    DateFrame = NewControl<QGroupBox>(tab, "Da&te format", {120, 120, 4560, 4500});
    static constexpr std::array DateTexts{
        "None", "04-May-1954", "04 May 1954", "05/04/1954", "05-04-1954", "May-04-1954", "May 04 1954",
        "04-May-1954 (enter as DDMMYYYY)", "04 May 1954 (enter as DDMMYYYY)", "04-05-1954 (enter as DDMMYYYY)",
        "1954.05.04", "1954-05-04", "04.05.1954 (enter as DDMMYYYY)", "not used"};
    for (std::size_t i = 0; i < DateOpt.size(); ++i)
        DateOpt[i] = NewControl<QRadioButton>(DateFrame, DateTexts[i], OneLine(240, 300 + 300 * static_cast<double>(i), 4200));
    DateOpt[13]->setVisible(false);
    DateOpt[13]->setEnabled(false);

    MonthFrame = NewControl<QGroupBox>(tab, "&Month", {4800, 120, 4560, 1560});
    static constexpr std::array MonthTexts{"Upper case    04 MAY 1954", "Lower case       4 May 1954",
                                           "Lower case     04 May 1954", "Upper case      4 MAY 1954"};
    for (std::size_t i = 0; i < OptionMonth.size(); ++i)
        OptionMonth[i] = NewControl<QRadioButton>(MonthFrame, MonthTexts[i], OneLine(240, 300 + 300 * static_cast<double>(i), 4200));

    CreateControls(tab, {
                            {DateValidCHK, "", OneLine(4800, 1800, 300)},
                            {Label3, "Check each date for validity when entered on the Edit screen. (Invalid dates will be red.)",
                             {5160, 1800, 4200, 600}, Wrap},
                            {Picture1, "", {4800, 2520, 4560, 400}},
                        });
    CreateControls(Picture1, {
                                 {CentTXT, "", OneLine(0, 40, 450)},
                                 {Label4, "Default century 18 or 19 or 20", OneLine(560, 40, 3900), Wrap},
                             });
    CreateControls(tab, {
                            {Label5, "Do not show the computed age if larger than how many years?", {4800, 3000, 3900, 600}, Wrap},
                            {AgeTXT, "", OneLine(8760, 3000, 600)},
                            {comboinchescm, "", {120, 4800, 5000, 330}},
                            {SaveCMD, "Sa&ve options", {120, 5400, 1800, 495}},
                        });
    CentTXT->setMaxLength(2);
    AgeTXT->setMaxLength(3);
    comboinchescm->setFont(QFont(QStringLiteral("Lucida Sans Unicode")));
}

void OptionsFRM::createTab1(QWidget* tab)
{
    CreateFolderGroup(tab, 120, "Unless otherwise specified, the TEXT files are located in",
                      "The TEXT folder below the KW6 data files", Frame1, OPTtext, TextTXT1, TextTXT2);
    CreateFolderGroup(tab, 2160, "Unless otherwise specified, the PICTURE files are located in",
                      "The PICTURE folder below the KW6 data files", Frame2, OPTpicture, PictureTXT1, PictureTXT2);
    CreateFolderGroup(tab, 4200, "Unless otherwise specified, the MEDIA files are located in",
                      "The MEDIA folder below the KW6 data files", Frame3, OPTmedia, MediaTXT1, MediaTXT2);
}

void OptionsFRM::createTab2(QWidget* tab)
{
    CreateControls(tab, {
                            {labels[1], "&Label size (lines top to top)", OneLine(120, 120, 3600), Wrap},
                            {labtot, "", OneLine(3840, 120, 450)},
                            {labels[2], "&Which address lines to print", OneLine(120, 480, 3600), Wrap},
                        });
    labtot->setMaxLength(2);
    for (std::size_t n = 1; n < MailTXT.size(); ++n) {
        MailTXT[n] = NewControl<QLineEdit>(tab, "", OneLine(3840 + 450 * static_cast<double>(n - 1), 480, 420));
        MailTXT[n]->setMaxLength(2);
        MailTXT[n]->setToolTip(QStringLiteral("name is line 1, phone is line 6, and email is line 8"));
    }
    CreateControls(tab, {
                            {labels[4], "Character before &KW code numbers", OneLine(120, 840, 3600), Wrap},
                            {numsign, "", OneLine(3840, 840, 450)},
                            {labels[5], "&Zoom percentage for preview screen", OneLine(120, 1200, 3600), Wrap},
                            {ZoomPercent, "", OneLine(3840, 1200, 600)},
                            {SpacingLab, "Spacing percent when printing single page from preview (80 - 100)",
                             {4560, 1200, 4200, 570}, Wrap},
                            {SpacePercent, "", OneLine(8820, 1200, 600)},
                            {Frame3D1, "", {120, 1860, 9300, 4700}},
                        });
    numsign->setMaxLength(1);

    struct Box {
        int index;
        const char* text;
    };
    static constexpr std::array Boxes{
        Box{0, "Wife keeps her &maiden name"},
        Box{1, "&Right justify Ref field"},
        Box{3, "&Put changes in KWAUDIT.TXT file"},
        Box{5, "Start KW6 as full s&creen (with taskbar showing in Win95)"},
        Box{8, "Start KW6 as 640 by 480 window"},
        Box{10, "Start KW6 as 800 by 600 window"},
        Box{17, "Start KW6 as full screen (if no taskbar)"},
        Box{18, "Start KW6 as 1024 by 768 window"},
        Box{19, "Start KW6 as same screen size as it is right now"},
        Box{9, "Check this box if the second page of reports does not print correctly"},
        Box{12, "Do not clear print job from Windows when cancelling a printout"},
        Box{13, "Save Portrait/Landscape information for each report and restore printer after"},
        Box{15, "Check this box if clicking Portrait/Landscape does not work correctly"},
    };
    double top = 240;
    for (const Box& box : Boxes) {
        OptionCHK[static_cast<std::size_t>(box.index)] = NewControl<QCheckBox>(Frame3D1, box.text, OneLine(240, top, 8900));
        top += 330;
    }
}

void OptionsFRM::createTab3(QWidget* tab)
{
    static constexpr std::array SymbolWords{"", "Born", "Died", "Married"};
    for (std::size_t i = 1; i <= 3; ++i) {
        const double left = 120 + 1500 * static_cast<double>(i - 1);
        labelBDM[i] = NewControl<QLabel>(tab, SymbolWords[i], OneLine(left, 120, 900), Wrap);
        TextBDM[i] = NewControl<QLineEdit>(tab, "", OneLine(left + 960, 120, 360));
        TextBDM[i]->setMaxLength(1);
        TextBDM[i]->setFont(QFont(QStringLiteral("Arial")));
    }
    TextBDM[2]->setToolTip(QString::fromUtf8("If you delete this field and save options, it will change to †"));
    TextBDM[3]->setToolTip(QStringLiteral("If you put the & character here, it will print the infinity symbol"));
    CreateControls(tab, {
                            {Picture4, "", {4680, 60, 1200, 400}},
                            {CheckSymbols, "", OneLine(120, 540, 9200)},
                            {Panel3D3, "", {0, 900, 9480, 5800}},
                        });
    // The dagger is no letter of every code page, so this caption is not taken as code-page bytes.
    CheckSymbols->setText(
        QString::fromUtf8("Show the option on reports to use symbols * and † for born and died, instead of letters like b. d."));
    CheckSymbols->setFont(QFont(QStringLiteral("Arial")));

    CreateControls(Panel3D3, {
        {CheckWitness, "When adding a witness, add a note showing to whom the witness points", OneLine(120, 0, 9200)},
        {CheckWitNeverPrint, "Have the witness note be set to 'never print'", OneLine(480, 300, 8800)},
        {CheckButtons, "Show shortcut buttons for 7 of the commonly used reports", OneLine(120, 600, 9200)},
        {PausePrinter, "Pause printer after printing how many pages (0 to not pause)", OneLine(120, 900, 6000), Wrap},
        {PauseAfter, "", OneLine(6240, 900, 600)},
        {CheckStop, "When the program stops, ask if you want to backup data files", OneLine(120, 1200, 9200)},
        {CheckPage, "Normally print source page number with footnote", OneLine(120, 1500, 9200)},
        {CheckParen, "Normally print source publisher in parenthesis", OneLine(120, 1800, 9200)},
        {CheckItalic, "Normally print source title in italics", OneLine(120, 2100, 9200)},
        {text1, "", OneLine(120, 2400, 450)},
        {sortlab, "If alphabetical sort locks up, try 9", OneLine(680, 2400, 6000), Wrap},
        {Label7, "Use what external editor to edit text files or to open RTF files that are created for reports.",
         {120, 2760, 9200, 450}, Wrap},
    });
    PauseAfter->setMaxLength(3);
    text1->setMaxLength(2);
    static constexpr std::array EditorTexts{"None", "NOTEPAD", "Microsoft WORD", "Word Perfect", "Ami Pro", "Other"};
    for (std::size_t i = 0; i < OptionEditor.size(); ++i)
        OptionEditor[i] = NewControl<QRadioButton>(Panel3D3, EditorTexts[i], OneLine(120, 3240 + 330 * static_cast<double>(i), 2400));
    for (std::size_t n = 1; n < EditorName.size(); ++n)
        EditorName[n] = NewControl<QLineEdit>(Panel3D3, "", OneLine(2640, 3240 + 330 * static_cast<double>(n + 1), 6700));
    OptionEditor[0]->setChecked(true);
    OptionEditor[1]->setVisible(false);
    OptionEditor[4]->setVisible(false);
    EditorName[3]->setVisible(false);
    Label1 = NewControl<QLabel>(Panel3D3, "directory and program name", OneLine(2640, 3240, 6700), Wrap);
}

void OptionsFRM::createTab4(QWidget* tab)
{
    CreateControls(tab, {
        {ComboBoldTabs, "", {120, 120, 9200, 330}},
        {OptionCHK[16], "Automatic resize of large pictures", OneLine(120, 540, 9200)},
        {OptionCHK[2], "Limit the Select Person list to 1000 names at a time", OneLine(120, 840, 9200)},
        {OptionCHK[14], "Make the Select Person list show in birth year order", OneLine(120, 1140, 9200)},
        {OptionCHK[11], "Do not use MS Sans Serif font for screen", OneLine(120, 1440, 5400)},
        {SFont, "", OneLine(5640, 1440, 3700), Wrap},
        {OptionCHK[7], "Do not use Western script for fonts", OneLine(120, 1740, 5400)},
        {scrpt, "", OneLine(5640, 1740, 3700), Wrap},
        {OptionCHK[4], "S&how date of last change", OneLine(120, 2040, 9200)},
        {OptionCHK[6], "Show all children on edit screen as the default", OneLine(120, 2340, 9200)},
        {Label2, "When you go to the edit screen, who do you want to have showing?", OneLine(120, 2700, 9200), Wrap},
    });
    ComboBoldTabs->setFont(QFont(QStringLiteral("Lucida Sans Unicode")));
    OptionCHK[6]->setVisible(false);
    static constexpr std::array PersonTexts{
        "The first person in the database", "The last person in the database",
        "The person which was showing the last time you used edit", "The person most recently printed in a report",
        "Person number:", "Have the screen blank", "Have the screen blank and prompt for a name to find"};
    double top = 3000;
    for (std::size_t i = 0; i < EOption.size(); ++i) {
        EOption[i] = NewControl<QRadioButton>(tab, PersonTexts[i], OneLine(240, top, i == 4 ? 2300 : 6000));
        if (i != 5)
            top += 300;
    }
    EOption[5]->setVisible(false);
    EPerson = NewControl<QLineEdit>(tab, "", OneLine(2640, 4200, 1200));
    checkstart = NewControl<QCheckBox>(tab, "When the program starts have it go to the edit screen", OneLine(120, top + 120, 9200));
}

void OptionsFRM::connectEvents()
{
    connect(Saveopt, &QAction::triggered, this, &OptionsFRM::Saveopt_Click);
    connect(SaveCloseopt, &QAction::triggered, this, &OptionsFRM::SaveCloseopt_Click);
    connect(closenosave, &QAction::triggered, this, &OptionsFRM::closenosave_Click);
    connect(SaveCMD, &QPushButton::clicked, this, &OptionsFRM::SaveCMD_Click);
    for (std::size_t i = 0; i < OptionCHK.size(); ++i)
        if (OptionCHK[i] != nullptr)
            connect(OptionCHK[i], &QCheckBox::toggled, this, [this, i] { OptionCHK_Click(static_cast<int>(i)); });
    for (std::size_t i = 0; i < OptionEditor.size(); ++i)
        connect(OptionEditor[i], &QRadioButton::toggled, this, [this, i](bool selected) {
            if (selected)
                OptionEditor_Click(static_cast<int>(i));
        });
    connect(CheckSymbols, &QCheckBox::toggled, this, &OptionsFRM::CheckSymbols_Click);
    connect(ComboBoldTabs, &QComboBox::currentIndexChanged, this, &OptionsFRM::ComboBoldTabs_Change);
    connect(SpacePercent, &QLineEdit::textChanged, this, &OptionsFRM::SpacePercent_Change);
    connect(SSIndexTab1, &QTabWidget::currentChanged, this, &OptionsFRM::SSIndexTab1_Click);
}

} // namespace kw
