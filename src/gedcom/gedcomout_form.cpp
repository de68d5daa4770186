#include "gedcom/gedcomout_form.h"

#include "common/error_trap.h"
#include "common/event_names.h"
#include "common/globals.h"
#include "common/language_blocks.h"
#include "common/language_file.h"
#include "common/messages.h"
#include "common/options.h"
#include "gedcom/gedcom_export_options.h"
#include "gedcom/gedcom_export_run.h"
#include "gedcom/gedcom_import_run.h"
#include "platform/child_window.h"
#include "platform/codepage.h"
#include "platform/control_kit.h"
#include "platform/geometry.h"
#include "platform/runtime.h"
#include "platform/ui.h"
#include "platform/window_registry.h"
#include "record/next_numbers.h"
#include "record/record_ops.h"
#include "record/access_state.h"
#include "platform/main_window_geometry.h"
#include "gedcom/note_select_gedcom_form.h"
#include "gedcom/source_select_gedcom_form.h"
#include "gedcom/submit_form.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <optional>

namespace kw {

namespace {

constexpr const char* GEDCOMOUT_FILE = "GedcomOut";
constexpr std::string_view EnglishMonths = "JANFEBMARAPRMAYJUNJULAUGSEPOCTNOVDEC";
constexpr int FirstTextLine = 742;
constexpr double PanelLeft = 240;
// The caption of the notes box while only internal notes are exported.
constexpr int InternalNotesMessage = 758;

// The remembered event choice: this window's records of the shared work file
// of report event choices, 3 bytes each.
constexpr const char* EventChoiceFile = "KWEVNPRT.DTA";
constexpr std::size_t EventChoiceRecordLength = 3;
constexpr int64_t ReportKindRecord = 801;
constexpr int64_t FirstEventRecord = 803;
constexpr int64_t LastEventRecord = 1000;
constexpr int64_t LastEventRecordRead = 998;
// Every writer of the file keeps it at least this many records long.
constexpr int64_t EventChoiceRecords = 1600;
// A file no longer than this holds no choice of this window yet.
constexpr std::uintmax_t UnwrittenEventChoiceBytes = 4000;
// Born, died, buried and married: the first choice offered.
constexpr std::array<int, 4> FirstEventChoice = {Born, Died, Buried, Married};
constexpr int HighestEventType = 999;

// The privacy list's items by message numbers; the item index is the choice.
constexpr std::array<std::pair<int, int>, 7> PrivacyMessages = {
    {{6219, 0}, {6220, 6221}, {6222, 6223}, {6224, 6225}, {6226, 6227}, {7371, 7372}, {7373, 7374}}};

// The privacy list of a language file that does not translate its messages:
// entries above 0 are message numbers, the rest English texts.
constexpr const char* UntranslatedPrivacyMessage = "Show name, but say 'Details excluded' for";
const std::array<std::pair<int, const char*>, 7> UntranslatedPrivacyItems = {{
    {0, "Show details for living people"},
    {45, ""},
    {637, ""},
    {0, "Show name, but blank out the details for living people under the age of:"},
    {0, "Change name to 'Living' and blank out the details if under the age of:"},
    {0, "Show name, but blank out the details (even if dead) if born in the last how many years:"},
    {0, "Change name to 'Private' and blank out the details if born in the last how many years:"},
}};

// Scripts whose letters the UTF-8 export is known to write correctly.
constexpr std::array<int16_t, 4> Utf8TestedScripts = {238, 177, 178, 186};
constexpr int Utf8Button = 3;

// The charset buttons by index (0 DOS, 1 Windows, 2 ANSEL, 3 UTF-8) and the
// character set of the file and saved code each stands for.
constexpr std::array<int16_t, 4> CharsetOfButton = {GedcomIbmPc, GedcomWindows, GedcomAnsel, GedcomUtf8};
constexpr std::array<int16_t, 4> SavedCodeOfButton = {0, 22, 20, 21};

int16_t YesNo(const QCheckBox* box) { return box->isChecked() ? GedYes : GedNo; }
int16_t OneZero(const QCheckBox* box) { return box->isChecked() ? 1 : 0; }

} // namespace

void ShowGedcomExport()
{
    ProcTrace trace("-ShowGedcomExport", GEDCOMOUT_FILE);
    ReportKind = "GG";
    ShowOnlyChildWindow<GEDCOMOUT>("GEDCOMOUT");
}

GEDCOMOUT::GEDCOMOUT()
{
    windows().add("GEDCOMOUT", this);
    createControls();
    connectEvents();
    Form_Load();
}

GEDCOMOUT::~GEDCOMOUT() = default;


void GEDCOMOUT::createControls()
{
    setWindowTitle(QStringLiteral("Gedcom"));
    SetTwips(this, 0, 0, 9600, 7200);
    constexpr ControlFlags Hidden = ControlFlags::Hidden;
    CreateControls(this, {
                             {pic, "", {240, 120, 9120, 4560}, ControlFlags::WordWrap},
                             {OKcmd, "All people", {600, 6360, 2400, 495}},
                             {SelectedCMD, "Selected people", {3600, 6360, 2400, 495}},
                             {CancelCMD, "Cancel", {6600, 6360, 2400, 495}},
                             {GedPanel, "", {120, 120, 9360, 6120}, Hidden},
                         });
    pic->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The window that chooses the people comes with a later version.
    SelectedCMD->setEnabled(false);

    CreateControls(GedPanel, {
                                 {MessageCHK, "Include notes", {0, 0, 4800, 285}},
                                 {MessSelect, "Select which notes", {240, 300, 4800, 285}},
                                 {SourceCHK, "Include sources", {0, 600, 4800, 285}},
                                 {SourcePickCHK, "Only export certain fields of the sources", {240, 900, 4800, 285}},
                                 {AddressCHK, "Include mailing addresses ", {0, 1200, 4800, 285}},
                                 {PictureCHK, "Include names of pictures", {0, 1500, 4800, 285}},
                                 {MediaCHK, "Include names of media files", {0, 1800, 4800, 285}},
                                 {ToDoCHK, "Include 'to do' items", {0, 2100, 4800, 285}},
                                 {WitnessCHK, "Include links to witnesses", {0, 2400, 4800, 285}},
                                 {ChangeDateCHK, "Include date of last change", {0, 2700, 4800, 285}},
                                 {LatitudeCHK, "Include latitude and longitude for locations", {0, 3000, 4800, 285}},
                                 {LocationNotesCHK, "Include notes attached to locations", {0, 3300, 4800, 285}},
                                 {IncludeFlagsCHK, "Include flags", {0, 3600, 4800, 285}},
                                 {Option1, "Export all events", {0, 3960, 4800, 285}},
                                 {Option2, "Select which events to export", {0, 4260, 4800, 285}},
                                 {FrameCharSet, "Character set in the gedcom file", {5040, 0, 4200, 1560}},
                             });
    for (QCheckBox* box : {MessageCHK, SourceCHK, AddressCHK, PictureCHK, MediaCHK})
        box->setChecked(true);
    Option1->setChecked(true);
    const std::array<const char*, 4> charsets = {"DOS", "Windows ANSI", "Ansel (normal for gedcom files)", "UTF-8"};
    for (std::size_t i = 0; i < CharsetOPT.size(); ++i)
        CharsetOPT[i] = NewControl<QRadioButton>(FrameCharSet, charsets[i], {120, 240 + 300 * static_cast<double>(i), 3960, 285});
    CharsetOPT[2]->setChecked(true);
    CreateControls(GedPanel, {
                                 {ComboExcludeLiving, "", {5040, 1680, 4200, 315}},
                                 {AgeTXT, "100", {5040, 2100, 900, 315}},
                                 {ConvertEnglish, "Convert dates to English", {5040, 2520, 4200, 285}, Hidden},
                                 {CommandMaximum, "Click this button to set for maximum export of information",
                                  {0, 4680, 9240, 435}, Hidden},
                                 {Label1, "", {0, 5280, 9240, 285}},
                             });
    ConvertEnglish->setChecked(true);
    CreateControls(this, {
                             {OK2CMD, "OK", {2400, 6360, 1800, 495}, Hidden},
                             {Cancel2CMD, "Cancel", {5400, 6360, 1800, 495}, Hidden},
                             {pleasewait, "Please wait - exporting gedcom file", {240, 5400, 9120, 285}, Hidden},
                             {Gauge1, "", {240, 5760, 9120, 315}, Hidden},
                         });
    createEventPanel();
}

void GEDCOMOUT::createEventPanel()
{
    Picture1 = NewControl<QWidget>(this, "", {120, 90, 9360, 6960}, ControlFlags::Hidden);
    CreateControls(Picture1, {
                                 {Label10, "Events available", {120, 120, 3600, 285}},
                                 {Label9, "This is the list of events to export", {5520, 120, 3600, 285}},
                                 {List1, "", {120, 480, 3600, 5640}},
                                 {List2, "", {5520, 480, 3600, 5640}},
                                 {Command3, "Add --->", {3960, 1200, 1320, 435}},
                                 {Command4, "<--- Remove", {3960, 1920, 1320, 435}},
                                 {Command7, "Add all", {3960, 2640, 1320, 435}},
                                 {Command5, "Remove all", {3960, 3360, 1320, 435}},
                                 {Command1, "OK", {3960, 6240, 1320, 495}},
                             });
}

void GEDCOMOUT::connectEvents()
{
    connect(OKcmd, &QPushButton::clicked, this, &GEDCOMOUT::OKcmd_Click);
    connect(CancelCMD, &QPushButton::clicked, this, &GEDCOMOUT::CancelCMD_Click);
    connect(OK2CMD, &QPushButton::clicked, this, &GEDCOMOUT::OK2CMD_Click);
    connect(Cancel2CMD, &QPushButton::clicked, this, &GEDCOMOUT::Cancel2CMD_Click);
    connect(CommandMaximum, &QPushButton::clicked, this, &GEDCOMOUT::CommandMaximum_Click);
    connect(MessageCHK, &QCheckBox::clicked, this, &GEDCOMOUT::MessageCHK_Click);
    connect(MessSelect, &QCheckBox::clicked, this, &GEDCOMOUT::MessSelect_Click);
    connect(ConvertEnglish, &QCheckBox::clicked, this, &GEDCOMOUT::ConvertEnglish_Click);
    for (std::size_t i = 0; i < CharsetOPT.size(); ++i)
        connect(CharsetOPT[i], &QRadioButton::toggled, this, [this, i](bool chosen) {
            if (chosen)
                CharsetOPT_Click(static_cast<int>(i));
        });
    connect(Command3, &QPushButton::clicked, this, &GEDCOMOUT::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &GEDCOMOUT::Command4_Click);
    connect(Command7, &QPushButton::clicked, this, &GEDCOMOUT::Command7_Click);
    connect(Command5, &QPushButton::clicked, this, &GEDCOMOUT::Command5_Click);
    connect(List1, &QListWidget::itemDoubleClicked, this, &GEDCOMOUT::List1_DblClick);
    connect(List2, &QListWidget::itemDoubleClicked, this, &GEDCOMOUT::List2_DblClick);
    connect(Command1, &QPushButton::clicked, this, &GEDCOMOUT::Command1_Click);
}

void GEDCOMOUT::fillPrivacyList()
{
    const QSignalBlocker block(ComboExcludeLiving);
    ComboExcludeLiving->clear();
    if (LanguageFile != "ENGLISH.KWW" && MSG[6220] == UntranslatedPrivacyMessage) {
        for (const auto& [message, english] : UntranslatedPrivacyItems)
            ComboExcludeLiving->addItem(toQt(message > 0 ? MSG[static_cast<std::size_t>(message)] : english));
    } else {
        for (const auto& [first, second] : PrivacyMessages) {
            const std::string text = second == 0 ? MSG[first] : MSG[first] + " " + MSG[second];
            ComboExcludeLiving->addItem(toQt(text));
        }
    }
    ComboExcludeLiving->setCurrentIndex(0);
}

const std::string& GEDCOMOUT::Line(int line) const
{
    static const std::string none;
    const auto entry = static_cast<std::size_t>(line - FirstTextLine);
    return line >= FirstTextLine && entry < GedOutTexts.size() ? GedOutTexts[entry] : none;
}

void GEDCOMOUT::Form_Load()
{
    ProcTrace trace("+Form_Load", GEDCOMOUT_FILE);
    placeOverMainWindow();
    GedCharset = GedcomAnsel;
    GedDatesToEnglish = UCase(Left(MonthNames, 36)) != EnglishMonths ? 1 : 0;
    ConvertEnglish->setChecked(GedDatesToEnglish == 1);
    if (LanguageLoaded == 1)
        loadLanguageBlock();
    SetCaption(Label10, MSG[981]);
    SetCaption(Label9, MSG[987]);
    SetCaption(Command3, MSG[983]);
    SetCaption(Command4, MSG[984]);
    SetCaption(Command7, MSG[985]);
    SetCaption(Command5, MSG[986]);
    fillPrivacyList();
    WindowReady = 2;
    WriteGed();
    SetCaption(ConvertEnglish, Line(846));
}

// Over the main window and as large as it; at the top left when it is small.
void GEDCOMOUT::placeOverMainWindow()
{
    if (!windows().isLoaded("KWMain"))
        return;
    const WindowPlace place = PlaceOverMainWindow(MainWindowGeometry());
    SetTwips(this, place.left, place.top, place.width, place.height);
    SetTwipsLeft(pic, PanelLeft);
}

// The captions of the chosen language; without its block the window keeps
// the English captions it was built with.
void GEDCOMOUT::loadLanguageBlock()
{
    const std::optional<WindowBlock> block = ReadWindowBlock(
        LanguageBlockOf("GEDCOMOUT"), {BlockRules::Missing::Quiet, BlockRules::Damaged::Message, BlockRules::Short::Partial, false});
    if (!block)
        return;
    GedOutTexts = block->lines;
    GedOutTexts.resize(124);
    SetCaption(FrameCharSet, Line(757));
    for (int i = 0; i < 3; ++i)
        SetCaption(CharsetOPT[static_cast<std::size_t>(i)], Line(758 + i));
    if (InStr(UCase(Line(759)), "ANSI") == 0)
        SetCaption(CharsetOPT[1], Line(759) + " ANSI");
    SetCaption(CharsetOPT[3], MSG[5805]);
    SetCaption(AddressCHK, Line(761));
    SetCaption(SourceCHK, Line(762));
    // An older layout of the block holds other texts from line 818 on.
    if (Line(818).empty()) {
        if (!Line(819).empty())
            SetCaption(MessageCHK, Line(819));
        if (!Line(820).empty())
            SetCaption(PictureCHK, Line(820));
    }
    const std::array<std::pair<QAbstractButton*, int>, 14> captions = {{
        {IncludeFlagsCHK, 7643}, {ToDoCHK, 638}, {MediaCHK, 639}, {WitnessCHK, 393}, {ChangeDateCHK, 664},
        {LatitudeCHK, 1085}, {MessSelect, 1086}, {SourcePickCHK, 1097}, {LocationNotesCHK, 5685},
        {CommandMaximum, 6063}, {OKcmd, 333}, {SelectedCMD, 332}, {Option1, 958}, {Option2, 959},
    }};
    for (const auto& [control, message] : captions)
        SetCaption(control, MSG[static_cast<std::size_t>(message)]);
    CommandMaximum->setToolTip(toQt(MSG[6064] + " " + MSG[6065]));
    for (QAbstractButton* ok : std::initializer_list<QAbstractButton*>{OK2CMD, Command1})
        SetCaption(ok, ShortWords[83]);
    for (QAbstractButton* cancel : std::initializer_list<QAbstractButton*>{CancelCMD, Cancel2CMD})
        SetCaption(cancel, ShortWords[82]);
    setFrameCaption();
    for (int n = 201; n <= 219; ++n)
        ShortWords[static_cast<std::size_t>(n)] = Line(n + 645);
    ShortWords[200] = ReportKind;
}

// The frame window names the data folder and this window.
void GEDCOMOUT::setFrameCaption()
{
    QWidget* frame = windows().find("MDIForm1");
    if (!frame)
        return;
    const std::string caption = Trim(DataPathShow).empty() ? DataPath + "     " + Line(839) : DataPathShow + "    " + Line(839);
    SetCaption(frame, caption);
}

void GEDCOMOUT::WriteGed()
{
    ProcTrace trace("-WriteGed", GEDCOMOUT_FILE);
    DoEvents();
    SetCaption(this, Line(839));
    // A short folder name (with "~") is shown as the user knows it.
    const std::string folder =
        !DataPathShow.empty() && DataPath.find('~') != std::string::npos ? DataPathShow : DataPath;
    std::string text = Line(840) + "\n" + Line(841) + " " + folder + "\n\n";
    if (NCODEMAX < 2) {
        text += Line(845);
        OKcmd->setEnabled(false);
        SelectedCMD->setEnabled(false);
    } else {
        CountPersons();
        const int32_t count = BtrStatus == 0 ? xcode : NCODEMAX - 1;
        text += Line(842) + Str(count) + "\n" + Line(843) + "\n" + Line(844) + "\n\n";
        for (int message = 6103; message <= 6106; ++message)
            text += MSG[static_cast<std::size_t>(message)] + "\n";
    }
    SetCaption(pic, text);
    DoEvents();
    ReadGedParam();
}

void GEDCOMOUT::ReadGedParam()
{
    ProcTrace trace("-ReadGedParam", GEDCOMOUT_FILE);
    ReadGedcomExportOptions();
    const int16_t privacy = GedOptions[21];
    ComboExcludeLiving->setCurrentIndex(privacy == 1 ? 2 : privacy == 2 ? 1 : privacy >= 3 && privacy <= 6 ? privacy : 0);
    if (GedOptions[22] >= 1 && GedOptions[22] <= 1000)
        AgeTXT->setText(QString::number(GedOptions[22]));
    Option1->setChecked(true);
    const std::array<QCheckBox*, 6> yesNo = {nullptr, PictureCHK, WitnessCHK, MediaCHK, ToDoCHK, ChangeDateCHK};
    for (std::size_t n = 1; n < yesNo.size(); ++n)
        yesNo[n]->setChecked(GedOptions[n] == GedYes);
    LatitudeCHK->setChecked(GedOptions[9] == 1);
    for (std::size_t i = 0; i < SavedCodeOfButton.size(); ++i)
        if (SavedCodeOfButton[i] != 0 && GedOptions[8] == SavedCodeOfButton[i])
            CharsetOPT[i]->setChecked(true);
    LocationNotesCHK->setChecked(GedOptions[24] == 1);
    IncludeFlagsCHK->setChecked(GedOptions[25] == 1);
    const int16_t sources = GedOptions[12];
    SourceCHK->setChecked(sources == 24 || sources == 30 || sources == 40 || sources == 50);
    SourcePickCHK->setChecked(sources == 30 || sources == 40 || sources == 50);
    if (sources != 30 && sources != 40 && sources != 50) {
        bool anyField = false;
        for (int n = 26; n <= 40; ++n)
            anyField = anyField || GedOptions[static_cast<std::size_t>(n)] != 0;
        if (!anyField)
            for (int n = 26; n <= 40; ++n)
                GedOptions[static_cast<std::size_t>(n)] = 1;
    }
    AddressCHK->setChecked(GedOptions[13] == GedYes);
    MessageCHK->setChecked(GedOptions[10] == GedNotes || GedOptions[10] == GedInternalNotesOnly);
    MessSelect->setChecked(MessageCHK->isChecked() && GedOptions[11] == GedNoteKindsChosen);
    if (GedOptions[10] == GedInternalNotesOnly)
        SetCaption(MessageCHK, MSG[InternalNotesMessage]);
}

void GEDCOMOUT::keyPressEvent(QKeyEvent* event)
{
    const int shift = event->modifiers() & Qt::ShiftModifier ? 1 : 0;
    switch (event->key()) {
    case Qt::Key_F3: Form_KeyDown(114, shift); return;
    case Qt::Key_F5: Form_KeyDown(116, shift); return;
    case Qt::Key_F7: Form_KeyDown(118, shift); return;
    case Qt::Key_F8: Form_KeyDown(119, shift); return;
    case Qt::Key_F9: Form_KeyDown(120, shift); return;
    default: QDialog::keyPressEvent(event);
    }
}

void GEDCOMOUT::Form_KeyDown(int keyCode, int shift)
{
    ProcTrace trace("+Form_KeyDown", GEDCOMOUT_FILE);
    switch (keyCode) {
    case 114:
        GedOptions[14] = shift ? 0 : 14;
        ui().msgBox(shift ? MSG[6291] + " " + MSG[6292] : MSG[6289] + " " + MSG[6290], vbOKOnly);
        break;
    case 116: ConvertEnglish->show(); break;
    case 118:
        GedOptions[6] = shift ? 0 : 7;
        ui().msgBox(shift ? "Will NOT also export name SORT field" : MSG[7387], vbOKOnly);
        break;
    case 119:
        if (MessageCHK->text() == toQt(Line(819))) {
            SetCaption(MessageCHK, MSG[InternalNotesMessage]);
            MessageCHK->setChecked(true);
            GedOptions[10] = GedInternalNotesOnly;
        } else if (MessageCHK->text() == toQt(MSG[InternalNotesMessage])) {
            SetCaption(MessageCHK, Line(819));
            GedOptions[10] = GedNotes;
        }
        break;
    case 120:
        GedOptions[16] = shift ? 0 : 16;
        ui().msgBox(shift ? MSG[6736] + " " + MSG[6737] : MSG[6733] + " " + MSG[6734], vbOKOnly);
        break;
    default: break;
    }
}

void GEDCOMOUT::MessageCHK_Click()
{
    if (!MessageCHK->isChecked())
        MessSelect->setChecked(false);
}

void GEDCOMOUT::MessSelect_Click()
{
    if (MessSelect->isChecked())
        MessageCHK->setChecked(true);
}

void GEDCOMOUT::ConvertEnglish_Click() { GedDatesToEnglish = ConvertEnglish->isChecked() ? 1 : 0; }

// UTF-8 for a script it has not been tried with earns a warning.
void GEDCOMOUT::CharsetOPT_Click(int index)
{
    if (index != Utf8Button || ScriptCharset < 1)
        return;
    if (std::find(Utf8TestedScripts.begin(), Utf8TestedScripts.end(), ScriptCharset) == Utf8TestedScripts.end())
        ui().msgBox(MSG[6108] + " " + MSG[6109] + " " + MSG[6110], vbOKOnly);
}

void GEDCOMOUT::CommandMaximum_Click()
{
    for (QCheckBox* box : {MessageCHK, SourceCHK, AddressCHK, PictureCHK, MediaCHK, ToDoCHK, WitnessCHK, ChangeDateCHK,
                           LatitudeCHK, LocationNotesCHK, IncludeFlagsCHK})
        box->setChecked(true);
    MessSelect->setChecked(false);
    SourcePickCHK->setChecked(false);
    ComboExcludeLiving->setCurrentIndex(0);
    Option1->setChecked(true);
}

void GEDCOMOUT::CancelCMD_Click()
{
    reject();
}

void GEDCOMOUT::Cancel2CMD_Click()
{
    ProcTrace trace("+Cancel2CMD_Click", GEDCOMOUT_FILE);
    reject();
}

void GEDCOMOUT::OKcmd_Click()
{
    ProcTrace trace("+OKcmd_Click", GEDCOMOUT_FILE);
    if (WindowReady == 2)
        OKWrite();
}

void GEDCOMOUT::OKWrite()
{
    ProcTrace trace("-OKWrite", GEDCOMOUT_FILE);
    FileDialogRequest request;
    // The window's block names the dialog; without a language file the
    // English words stand.
    request.title = Line(797).empty() ? "Export gedcom file" : Line(797);
    request.filter = (Line(778).empty() ? std::string("Gedcom files") : Line(778)) + " (*.GED) |*.GED";
    request.folder = DataPath;
    const auto chosen = ui().saveFileName(request);
    const std::string name = chosen ? RTrim(chosen->string()) : "";
    if (name.empty()) {
        ui().beep();
        CancelCMD_Click();
        return;
    }
    OutputFile = std::filesystem::path(name).filename().string().find('.') == std::string::npos ? name + ".GED" : name;
    std::FILE* probe = std::fopen(OutputFile.c_str(), "wb");
    if (!probe) {
        const int error = errno;
        ui().msgBox("Error opening file: " + OutputFile + "\r\n" + Str(error) + " " + std::strerror(error), vbOKOnly);
        CancelCMD_Click();
        return;
    }
    std::fclose(probe);
    SetCaption(Label1, OutputFile);
    pic->hide();
    OKcmd->hide();
    SelectedCMD->hide();
    CancelCMD->hide();
    GedPanel->show();
    OK2CMD->show();
    Cancel2CMD->show();
    CommandMaximum->show();
    OK2CMD->setFocus();
}

void GEDCOMOUT::OK2CMD_Click()
{
    ProcTrace trace("+OK2CMD_Click", GEDCOMOUT_FILE);
    OK2CMD->setEnabled(false);
    CommandMaximum->hide();
    if (MessSelect->isChecked()) {
        NoteSelectGedcom notes;
        ui().showModal(notes);
    }
    if (SourcePickCHK->isChecked()) {
        SourceSelectGedcom sources;
        ui().showModal(sources);
    }
    if (!Option2->isChecked()) {
        PrepareWrite();
        return;
    }
    FillEventList();
    readEventChoice();
    Picture1->raise();
    Picture1->show();
}

void GEDCOMOUT::FillEventList()
{
    ProcTrace trace("-FillEventList", GEDCOMOUT_FILE);
    List1->clear();
    for (int type = 1; type <= HighestEventType; ++type) {
        const std::string& name = EventName[static_cast<std::size_t>(type)];
        if (!name.empty() && name != EventDivider)
            List1->addItem(toQt(name));
    }
}

// The choice last made in this window, or born, died, buried and married
// while the file holds none.
void GEDCOMOUT::readEventChoice()
{
    const std::filesystem::path file = std::filesystem::path(WorkPath) / EventChoiceFile;
    RandomFile choice(file, EventChoiceRecordLength);
    std::error_code error;
    const std::uintmax_t bytes = std::filesystem::file_size(file, error);
    if (error || bytes <= UnwrittenEventChoiceBytes) {
        if (List2->count() == 0)
            for (int type : FirstEventChoice)
                List2->addItem(toQt(EventName[static_cast<std::size_t>(type)]));
    } else {
        for (int64_t record = FirstEventRecord; record <= LastEventRecordRead; ++record) {
            const auto type = static_cast<int>(Val(choice.get(record)));
            if (type >= 1 && type <= HighestEventType && !EventName[static_cast<std::size_t>(type)].empty())
                List2->addItem(toQt(EventName[static_cast<std::size_t>(type)]));
        }
    }
    choice.close();
}

void GEDCOMOUT::Command3_Click()
{
    if (List1->currentRow() >= 0)
        List2->addItem(List1->currentItem()->text());
}

void GEDCOMOUT::Command4_Click()
{
    const int removed = List2->currentRow();
    if (removed < 0)
        return;
    delete List2->takeItem(removed);
    const int left = List2->count();
    List2->setCurrentRow(left > 1 ? std::min(removed, left - 1) : -1);
}

void GEDCOMOUT::Command7_Click()
{
    List2->clear();
    for (int row = 0; row < List1->count(); ++row)
        List2->addItem(List1->item(row)->text());
}

void GEDCOMOUT::Command5_Click() { List2->clear(); }

void GEDCOMOUT::List1_DblClick() { Command3_Click(); }

void GEDCOMOUT::List2_DblClick() { Command4_Click(); }

void GEDCOMOUT::Command1_Click()
{
    ProcTrace trace("+Command1_Click", GEDCOMOUT_FILE);
    BuildEventSelection();
    writeEventChoice();
    Picture1->hide();
    PrepareWrite();
}

void GEDCOMOUT::BuildEventSelection()
{
    ProcTrace trace("-BuildEventSelection", GEDCOMOUT_FILE);
    std::fill(EventsToPrint.begin() + 1, EventsToPrint.end(), int16_t{0});
    std::size_t entry = 1;
    for (int row = 0; row < List2->count() && entry < EventsToPrint.size(); ++row) {
        const std::string text = fromQt(List2->item(row)->text());
        const auto first = EventName.begin() + 1;
        const auto match = std::find(first, first + HighestEventType, text);
        if (match != first + HighestEventType)
            EventsToPrint[entry++] = static_cast<int16_t>(match - EventName.begin());
    }
    EventsToPrint[0] = 1;
}

// The report kind and entries 0 to 198 of the choice into this window's
// records; a file too short for them is first made up to its full length
// with blank records, leaving the records other dialogs wrote as they are.
void GEDCOMOUT::writeEventChoice()
{
    RandomFile choice(std::filesystem::path(WorkPath) / EventChoiceFile, EventChoiceRecordLength);
    if (choice.recordCount() < EventChoiceRecords)
        choice.put(EventChoiceRecords, "");
    choice.put(ReportKindRecord, ReportKind);
    for (int64_t record = ReportKindRecord + 1; record <= LastEventRecord; ++record)
        choice.put(record, std::to_string(EventsToPrint[static_cast<std::size_t>(record - ReportKindRecord - 1)]));
    choice.close();
}

// The options panel into GedOptions, the character set and the age limit.
void GEDCOMOUT::takeChoices()
{
    GedOptions[7] = Option2->isChecked() ? 1 : 0;
    for (std::size_t i = 0; i < CharsetOPT.size(); ++i) {
        if (!CharsetOPT[i]->isChecked())
            continue;
        GedCharset = CharsetOfButton[i];
        if (SavedCodeOfButton[i] != 0)
            GedOptions[8] = SavedCodeOfButton[i];
    }
    GedOptions[9] = OneZero(LatitudeCHK);
    GedOptions[24] = OneZero(LocationNotesCHK);
    GedOptions[25] = OneZero(IncludeFlagsCHK);
    GedOptions[1] = YesNo(PictureCHK);
    GedOptions[2] = YesNo(WitnessCHK);
    GedOptions[3] = YesNo(MediaCHK);
    GedOptions[4] = YesNo(ToDoCHK);
    GedOptions[5] = YesNo(ChangeDateCHK);
    GedOptions[13] = YesNo(AddressCHK);
    if (!SourceCHK->isChecked())
        GedOptions[12] = GedNo;
    else if (!SourcePickCHK->isChecked())
        GedOptions[12] = GedAllSourceFields;
    GedOptions[10] = !MessageCHK->isChecked()                                 ? GedNo
                     : MessageCHK->text() == toQt(MSG[InternalNotesMessage]) ? GedInternalNotesOnly
                                                                             : GedNotes;
    GedOptions[11] = MessSelect->isChecked() ? GedNoteKindsChosen : GedNo;
    const int item = ComboExcludeLiving->currentIndex();
    GedOptions[21] = static_cast<int16_t>(item == 1 ? 2 : item == 2 ? 1 : std::max(item, 0));
    const std::string ageText = fromQt(AgeTXT->text());
    const int32_t age = RoundHalfEven(Val(ageText));
    if (age > 999)
        ui().msgBox(MSG[1137] + " " + ageText, vbOKOnly);
    AgeLimit = age < 0 || age > 1000 ? 125 : age;
    GedOptions[22] = static_cast<int16_t>(AgeLimit);
}

void GEDCOMOUT::PrepareWrite()
{
    ProcTrace trace("-PrepareWrite", GEDCOMOUT_FILE);
    // The hourglass goes before the closing message, and on any way out.
    std::optional<BusyCursor> busy(std::in_place);
    takeChoices();
    SaveGedcomExportOptions();
    SubmitFRM submitter;
    ui().showModal(submitter);

    GedcomExportSettings settings;
    settings.options = GedOptions;
    settings.charSet = GedCharset;
    settings.datesToEnglish = GedDatesToEnglish == 1;
    settings.ageLimit = AgeLimit;
    settings.eventsToPrint = EventsToPrint;
    settings.outputFile = OutputFile;
    settings.fileName = OutputFile;
    settings.submitterFile = SubmitterFile();
    settings.pictureList = std::filesystem::path(DataPath) / "KWGedcomPicMedia.TXT";
    settings.noPartnerLinesMarker = std::filesystem::path(ProgramPath) / "NO_MSTAT.KW";
    settings.page = CurrentCodePageKind();
    for (std::size_t k = 1; k < settings.noteKinds.size(); ++k)
        settings.noteKinds[k] = NoteWhereChosen[k] == 1;

    GedPanel->hide();
    OK2CMD->hide();
    Cancel2CMD->hide();
    pleasewait->show();
    Gauge1->show();
    const int32_t total = NCODEMAX + nmarrmax;
    const bool scaled = total > 31999;
    Gauge1->setMaximum(scaled ? total / 100 : total);
    GedcomExport run(settings);
    run.progress = [this, scaled](int32_t visited) {
        Gauge1->setValue(scaled ? visited / 100 : visited);
        DoEvents();
    };
    const bool written = run.run();
    Gauge1->setValue(Gauge1->maximum());
    busy.reset();
    ui().msgBox(written ? ShortWords[151] : "Error writing file: " + OutputFile, vbOKOnly);
    accept();
}

} // namespace kw
