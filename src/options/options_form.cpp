#include "options/options_form.h"

#include "platform/codepage.h"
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

QLabel* NewLabel(QWidget* parent, const char* text, double left, double top, double width, double height = RowHeight)
{
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setWordWrap(true);
    SetTwips(label, left, top, width, height);
    return label;
}

QLineEdit* NewTextBox(QWidget* parent, double left, double top, double width, int limit = 0)
{
    auto* box = new QLineEdit(parent);
    if (limit > 0)
        box->setMaxLength(limit);
    SetTwips(box, left, top, width, RowHeight);
    return box;
}

QCheckBox* NewCheckBox(QWidget* parent, const char* text, double left, double top, double width)
{
    auto* box = new QCheckBox(QString::fromUtf8(text), parent);
    SetTwips(box, left, top, width, RowHeight);
    return box;
}

QRadioButton* NewOption(QWidget* parent, const char* text, double left, double top, double width)
{
    auto* button = new QRadioButton(QString::fromUtf8(text), parent);
    SetTwips(button, left, top, width, RowHeight);
    return button;
}

QGroupBox* NewFrame(QWidget* parent, const char* text, double left, double top, double width, double height)
{
    auto* frame = new QGroupBox(QString::fromUtf8(text), parent);
    SetTwips(frame, left, top, width, height);
    return frame;
}

// The three folder groups of tab 1 share one shape.
void CreateFolderGroup(QWidget* tab, double top, const char* caption, const char* namedFolder,
                       QGroupBox*& frame, std::array<QRadioButton*, 4>& options, QLineEdit*& below, QLineEdit*& anywhere)
{
    frame = NewFrame(tab, caption, 120, top, 9000, 1950);
    options[0] = NewOption(frame, "The same folder as KW6 data files", 240, 300, 6000);
    options[1] = NewOption(frame, namedFolder, 240, 600, 6000);
    options[2] = NewOption(frame, "The following folder below the KW6 data files", 240, 900, 4400);
    below = NewTextBox(frame, 4700, 900, 4100);
    options[3] = NewOption(frame, "The following folder", 240, 1200, 4400);
    anywhere = NewTextBox(frame, 4700, 1200, 4100);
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
    menuBar = new QMenuBar(this);
    fileopt = menuBar->addMenu(QStringLiteral("&File"));
    Saveopt = fileopt->addAction(QStringLiteral("&Save options"));
    fileopt->addSeparator();
    SaveCloseopt = fileopt->addAction(QStringLiteral("Sa&ve and close"));
    fileopt->addSeparator();
    closenosave = fileopt->addAction(QStringLiteral("Close &without saving"));
    SetTwips(menuBar, 0, 0, 9600, 300);

    Line1 = new QFrame(this);
    Line1->setFrameShape(QFrame::HLine);
    SetTwips(Line1, 0, 300, 9600, 15);

    SSIndexTab1 = new QTabWidget(this);
    SetTwips(SSIndexTab1, 0, 330, 9480, 7000);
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
    DateFrame = NewFrame(tab, "Da&te format", 120, 120, 4560, 4500);
    static constexpr std::array DateTexts{
        "None", "04-May-1954", "04 May 1954", "05/04/1954", "05-04-1954", "May-04-1954", "May 04 1954",
        "04-May-1954 (enter as DDMMYYYY)", "04 May 1954 (enter as DDMMYYYY)", "04-05-1954 (enter as DDMMYYYY)",
        "1954.05.04", "1954-05-04", "04.05.1954 (enter as DDMMYYYY)", "not used"};
    for (std::size_t i = 0; i < DateOpt.size(); ++i)
        DateOpt[i] = NewOption(DateFrame, DateTexts[i], 240, 300 + 300 * static_cast<double>(i), 4200);
    DateOpt[13]->setVisible(false);
    DateOpt[13]->setEnabled(false);

    MonthFrame = NewFrame(tab, "&Month", 4800, 120, 4560, 1560);
    static constexpr std::array MonthTexts{"Upper case    04 MAY 1954", "Lower case       4 May 1954",
                                           "Lower case     04 May 1954", "Upper case      4 MAY 1954"};
    for (std::size_t i = 0; i < OptionMonth.size(); ++i)
        OptionMonth[i] = NewOption(MonthFrame, MonthTexts[i], 240, 300 + 300 * static_cast<double>(i), 4200);

    DateValidCHK = NewCheckBox(tab, "", 4800, 1800, 300);
    Label3 = NewLabel(tab, "Check each date for validity when entered on the Edit screen. (Invalid dates will be red.)",
                      5160, 1800, 4200, 600);
    Picture1 = new QWidget(tab);
    SetTwips(Picture1, 4800, 2520, 4560, 400);
    CentTXT = NewTextBox(Picture1, 0, 40, 450, 2);
    Label4 = NewLabel(Picture1, "Default century 18 or 19 or 20", 560, 40, 3900);
    Label5 = NewLabel(tab, "Do not show the computed age if larger than how many years?", 4800, 3000, 3900, 600);
    AgeTXT = NewTextBox(tab, 8760, 3000, 600, 3);
    comboinchescm = new QComboBox(tab);
    comboinchescm->setFont(QFont(QStringLiteral("Lucida Sans Unicode")));
    SetTwips(comboinchescm, 120, 4800, 5000, 330);
    SaveCMD = new QPushButton(QStringLiteral("Sa&ve options"), tab);
    SetTwips(SaveCMD, 120, 5400, 1800, 495);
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
    labels[1] = NewLabel(tab, "&Label size (lines top to top)", 120, 120, 3600);
    labtot = NewTextBox(tab, 3840, 120, 450, 2);
    labels[2] = NewLabel(tab, "&Which address lines to print", 120, 480, 3600);
    for (std::size_t n = 1; n < MailTXT.size(); ++n) {
        MailTXT[n] = NewTextBox(tab, 3840 + 450 * static_cast<double>(n - 1), 480, 420, 2);
        MailTXT[n]->setToolTip(QStringLiteral("name is line 1, phone is line 6, and email is line 8"));
    }
    labels[4] = NewLabel(tab, "Character before &KW code numbers", 120, 840, 3600);
    numsign = NewTextBox(tab, 3840, 840, 450, 1);
    labels[5] = NewLabel(tab, "&Zoom percentage for preview screen", 120, 1200, 3600);
    ZoomPercent = NewTextBox(tab, 3840, 1200, 600);
    SpacingLab = NewLabel(tab, "Spacing percent when printing single page from preview (80 - 100)", 4560, 1200, 4200, 570);
    SpacePercent = NewTextBox(tab, 8820, 1200, 600);

    Frame3D1 = NewFrame(tab, "", 120, 1860, 9300, 4700);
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
        OptionCHK[static_cast<std::size_t>(box.index)] = NewCheckBox(Frame3D1, box.text, 240, top, 8900);
        top += 330;
    }
}

void OptionsFRM::createTab3(QWidget* tab)
{
    static constexpr std::array SymbolWords{"", "Born", "Died", "Married"};
    for (std::size_t i = 1; i <= 3; ++i) {
        const double left = 120 + 1500 * static_cast<double>(i - 1);
        labelBDM[i] = NewLabel(tab, SymbolWords[i], left, 120, 900);
        TextBDM[i] = NewTextBox(tab, left + 960, 120, 360, 1);
        TextBDM[i]->setFont(QFont(QStringLiteral("Arial")));
    }
    TextBDM[2]->setToolTip(QString::fromUtf8("If you delete this field and save options, it will change to †"));
    TextBDM[3]->setToolTip(QStringLiteral("If you put the & character here, it will print the infinity symbol"));
    Picture4 = new QLabel(tab);
    SetTwips(Picture4, 4680, 60, 1200, 400);
    CheckSymbols = NewCheckBox(tab, "Show the option on reports to use symbols * and † for born and died, instead of letters like b. d.",
                               120, 540, 9200);
    CheckSymbols->setFont(QFont(QStringLiteral("Arial")));

    Panel3D3 = new QWidget(tab);
    SetTwips(Panel3D3, 0, 900, 9480, 5800);
    CheckWitness = NewCheckBox(Panel3D3, "When adding a witness, add a note showing to whom the witness points", 120, 0, 9200);
    CheckWitNeverPrint = NewCheckBox(Panel3D3, "Have the witness note be set to 'never print'", 480, 300, 8800);
    CheckButtons = NewCheckBox(Panel3D3, "Show shortcut buttons for 7 of the commonly used reports", 120, 600, 9200);
    PausePrinter = NewLabel(Panel3D3, "Pause printer after printing how many pages (0 to not pause)", 120, 900, 6000);
    PauseAfter = NewTextBox(Panel3D3, 6240, 900, 600, 3);
    CheckStop = NewCheckBox(Panel3D3, "When the program stops, ask if you want to backup data files", 120, 1200, 9200);
    CheckPage = NewCheckBox(Panel3D3, "Normally print source page number with footnote", 120, 1500, 9200);
    CheckParen = NewCheckBox(Panel3D3, "Normally print source publisher in parenthesis", 120, 1800, 9200);
    CheckItalic = NewCheckBox(Panel3D3, "Normally print source title in italics", 120, 2100, 9200);
    text1 = NewTextBox(Panel3D3, 120, 2400, 450, 2);
    sortlab = NewLabel(Panel3D3, "If alphabetical sort locks up, try 9", 680, 2400, 6000);
    Label7 = NewLabel(Panel3D3, "Use what external editor to edit text files or to open RTF files that are created for reports.",
                      120, 2760, 9200, 450);
    static constexpr std::array EditorTexts{"None", "NOTEPAD", "Microsoft WORD", "Word Perfect", "Ami Pro", "Other"};
    for (std::size_t i = 0; i < OptionEditor.size(); ++i)
        OptionEditor[i] = NewOption(Panel3D3, EditorTexts[i], 120, 3240 + 330 * static_cast<double>(i), 2400);
    for (std::size_t n = 1; n < EditorName.size(); ++n)
        EditorName[n] = NewTextBox(Panel3D3, 2640, 3240 + 330 * static_cast<double>(n + 1), 6700);
    OptionEditor[0]->setChecked(true);
    OptionEditor[1]->setVisible(false);
    OptionEditor[4]->setVisible(false);
    EditorName[3]->setVisible(false);
    Label1 = NewLabel(Panel3D3, "directory and program name", 2640, 3240, 6700);
}

void OptionsFRM::createTab4(QWidget* tab)
{
    ComboBoldTabs = new QComboBox(tab);
    ComboBoldTabs->setFont(QFont(QStringLiteral("Lucida Sans Unicode")));
    SetTwips(ComboBoldTabs, 120, 120, 9200, 330);
    OptionCHK[16] = NewCheckBox(tab, "Automatic resize of large pictures", 120, 540, 9200);
    OptionCHK[2] = NewCheckBox(tab, "Limit the Select Person list to 1000 names at a time", 120, 840, 9200);
    OptionCHK[14] = NewCheckBox(tab, "Make the Select Person list show in birth year order", 120, 1140, 9200);
    OptionCHK[11] = NewCheckBox(tab, "Do not use MS Sans Serif font for screen", 120, 1440, 5400);
    SFont = NewLabel(tab, "", 5640, 1440, 3700);
    OptionCHK[7] = NewCheckBox(tab, "Do not use Western script for fonts", 120, 1740, 5400);
    scrpt = NewLabel(tab, "", 5640, 1740, 3700);
    OptionCHK[4] = NewCheckBox(tab, "S&how date of last change", 120, 2040, 9200);
    OptionCHK[6] = NewCheckBox(tab, "Show all children on edit screen as the default", 120, 2340, 9200);
    OptionCHK[6]->setVisible(false);
    Label2 = NewLabel(tab, "When you go to the edit screen, who do you want to have showing?", 120, 2700, 9200);
    static constexpr std::array PersonTexts{
        "The first person in the database", "The last person in the database",
        "The person which was showing the last time you used edit", "The person most recently printed in a report",
        "Person number:", "Have the screen blank", "Have the screen blank and prompt for a name to find"};
    double top = 3000;
    for (std::size_t i = 0; i < EOption.size(); ++i) {
        EOption[i] = NewOption(tab, PersonTexts[i], 240, top, i == 4 ? 2300 : 6000);
        if (i != 5)
            top += 300;
    }
    EOption[5]->setVisible(false);
    EPerson = NewTextBox(tab, 2640, 4200, 1200);
    checkstart = NewCheckBox(tab, "When the program starts have it go to the edit screen", 120, top + 120, 9200);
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
