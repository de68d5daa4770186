#include "gedcom/gedcomin_form.h"

#include "common/database_options.h"
#include "common/error_trap.h"
#include "common/file_utils.h"
#include "common/globals.h"
#include "common/language_blocks.h"
#include "common/language_file.h"
#include "common/messages.h"
#include "common/report_params.h"
#include "gedcom/gedcom_import_charset.h"
#include "gedcom/gedcom_import_dispatch.h"
#include "platform/child_window.h"
#include "platform/codepage.h"
#include "platform/control_kit.h"
#include "platform/file_lookup.h"
#include "platform/geometry.h"
#include "platform/main_window_geometry.h"
#include "platform/picture_box.h"
#include "platform/runtime.h"
#include "platform/ui.h"
#include "platform/window_registry.h"
#include "record/access_state.h"
#include "record/next_numbers.h"
#include "record/open_close.h"
#include "record/record_ops.h"
#include "record/recovery_file.h"
#include "gedcom/msgboxj8_form.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

namespace kw {

namespace {

constexpr const char* GEDCOMIN_FILE = "GEDCOMIN";
constexpr int FirstBlockLine = 742;
// Gauge values stay below this; larger imports count in hundreds.
constexpr double GaugeLimit = 32000;
// The option block of the import and export windows in KWPARAM.DTA.
constexpr int64_t GedcomMarkRecord = 1001;
constexpr int SavedOptions = 25;
constexpr int FlagGroups = 5;
constexpr int FlagNameRecords = 10;
constexpr std::size_t FlagNameRecordLength = 132;
constexpr int KeyF3 = 114, KeyF5 = 116;

const char* const FrameCaption = "KW Gedcom Import";

// One record of FlagName.KW: the number, "=", the name, CR LF.
std::string FlagNameRecord(int number, const std::string& name)
{
    return Fixed(std::to_string(number), 5) + "=" + Fixed(name, 124) + "\r\n";
}

void WriteFlagNameFile(const char* fileName)
{
    FileImage file(FindFile(WorkPath, fileName));
    for (int n = 1; n <= FlagNameRecords; ++n)
        file.put(FlagNameRecordLength, n, FlagNameRecord(n, n <= FlagGroups ? GedFlagNames[n] : std::string()));
    file.save();
}

} // namespace

void ShowGedcomImport()
{
    ProcTrace trace("-ShowGedcomImport", GEDCOMIN_FILE);
    ReportKind = "Gg";
    ShowOnlyChildWindow("GEDCOMIN", &GEDCOMIN::Form_Activate);
}

GEDCOMIN::GEDCOMIN() : Handlers(ProgramImportHandlers())
{
    windows().add("GEDCOMIN", this);
    createControls();
    connectEvents();
    Form_Load();
}

GEDCOMIN::~GEDCOMIN() { unload(); }

void GEDCOMIN::createControls()
{
    setWindowTitle(QStringLiteral("Gedcom"));
    SetTwips(this, 0, 0, 9600, 7200);
    constexpr ControlFlags Hidden = ControlFlags::Hidden;
    CreateControls(this, {
                             {Picture4, "", {0, 0, 9600, 1200}, Hidden},
                             {pic, "", {120, 120, 9360, 4560}},
                             {OKcmd, "OK", {2400, 6360, 1800, 495}},
                             {CancelCMD, "Cancel", {5400, 6360, 1800, 495}},
                             {OK2CMD, "OK", {2400, 6360, 1800, 495}, Hidden},
                             {Cancel2CMD, "Cancel", {5400, 6360, 1800, 495}, Hidden},
                             {Picture1, "", {120, 4740, 9360, 1500}},
                         });
    CreateControls(Picture1, {
                                 {IncludeFlagsCHK, "Include flags", {0, 0, 4500, 300}, Hidden},
                                 {PictureCHK, "Include names of pictures", {0, 360, 4500, 300}, Hidden},
                                 {ConvertEnglish, "Convert dates from English", {0, 720, 4500, 300}, Hidden},
                                 {CONCopt, "Set this option if you want to add a space between CONC lines",
                                  {0, 1080, 9300, 300}, Hidden},
                                 {FrameCharSet, "Character set in the gedcom file", {4680, 0, 4500, 1080}, Hidden},
                             });
    IncludeFlagsCHK->setChecked(true);
    PictureCHK->setChecked(true);
    const std::array<const char*, 3> charsets = {"DOS", "Windows", "Ansel"};
    for (std::size_t i = 0; i < CharsetOPT.size(); ++i)
        CharsetOPT[i] = NewControl<QRadioButton>(FrameCharSet, charsets[i], {120, 240 + 270 * static_cast<double>(i), 4200, 255});
    CreateControls(this, {
                             {Gauge1, "", {120, 5400, 9360, 360}, Hidden},
                             {pleasewait, "Please wait - importing gedcom file", {120, 5040, 9360, 300}, Hidden},
                         });
}

void GEDCOMIN::connectEvents()
{
    connect(OKcmd, &QPushButton::clicked, this, &GEDCOMIN::OKcmd_Click);
    connect(OK2CMD, &QPushButton::clicked, this, &GEDCOMIN::OK2CMD_Click);
    connect(CancelCMD, &QPushButton::clicked, this, &GEDCOMIN::CancelCMD_Click);
    connect(Cancel2CMD, &QPushButton::clicked, this, &GEDCOMIN::Cancel2CMD_Click);
    connect(ConvertEnglish, &QCheckBox::clicked, this, &GEDCOMIN::ConvertEnglish_Click);
}

std::string GEDCOMIN::Line(int n) const
{
    const int index = n - FirstBlockLine;
    return index >= 0 && index < static_cast<int>(FormText.size()) ? FormText[index] : std::string();
}

// ---- Opening ------------------------------------------------------------------

void GEDCOMIN::Form_Load()
{
    ProcTrace trace("+Form_Load", GEDCOMIN_FILE, ProcTrace::WithHandler);
    RunTrapped(trace, [&] {
        KeepGedcomNumbers = 0;
        HasChildRelationTags = 0;
        if (windows().isLoaded("KWMain")) {
            const WindowPlace place = PlaceOverMainWindow(MainWindowGeometry());
            SetTwips(this, place.left, place.top, place.width, place.height);
        }
        ReopenOnUnload = 0;
        GedCharSetChoice = 0;
        FamcCount = 0;
        ChilCount = 0;
        if (LanguageLoaded == 1)
            loadLanguageBlock();
        ReadGed();
        SetCaption(ConvertEnglish, Line(774));
    });
}

void GEDCOMIN::loadLanguageBlock()
{
    BlockRules rules;
    rules.missing = BlockRules::Missing::Quiet;
    rules.damaged = BlockRules::Damaged::Message;
    rules.shortFile = BlockRules::Short::Partial;
    const std::optional<WindowBlock> block = ReadWindowBlock(LanguageBlockOf("GEDCOMIN"), rules);
    if (!block)
        return;
    FormText = block->lines;
    SetCaption(FrameCharSet, Line(757));
    SetCaption(CharsetOPT[2], Line(760));
    SetCaption(CharsetOPT[1], Line(759));
    SetCaption(CharsetOPT[0], Line(758));
    ShortWords[220] = "Error 12 during open of KWGEDTMP.TMP   Please try again.";
    // An older layout of the block holds other texts at these lines.
    if (Line(818).empty()) {
        SetCaptionIfAny(CONCopt, Line(824));
        if (!Line(823).empty())
            ShortWords[220] = Line(823);
        if (!Line(820).empty()) {
            SetCaption(PictureCHK, Line(820));
            SetCaptionIfAny(PictureCHK, MSG[6040]);
        }
    }
    SetCaption(IncludeFlagsCHK, MSG[7643]);
    SetCaption(OKcmd, ShortWords[83]);
    SetCaption(OK2CMD, ShortWords[83]);
    SetCaption(CancelCMD, ShortWords[82]);
    SetCaption(Cancel2CMD, ShortWords[82]);
    for (int n = 201; n <= 219; ++n)
        ShortWords[n] = Line(n + 645);
    ShortWords[200] = ReportKind;
}

void GEDCOMIN::ReadGed()
{
    ProcTrace trace("-ReadGed", GEDCOMIN_FILE);
    pic->Cls();
    const std::string folder =
        DataPath.find('~') != std::string::npos && !DataPathShow.empty() ? DataPathShow : DataPath;
    if (NCODEMAX > 1) {
        Picture4->show();
        Picture4->Print(Line(805) + "  " + Line(806));
        Picture4->Print(Line(807) + " " + folder);
        Picture4->Print(MSG[5692]);
        Picture4->Print(MSG[5693]);
        for (int i = 0; i < 5; ++i)
            pic->Print(" ");
    }
    pic->Print(Line(806));
    pic->Print(Line(807) + " " + folder);
    pic->Print("");
    CountPersons();
    const int32_t persons = BtrStatus == 0 ? xcode : 0;
    if (persons > 1) {
        pic->Print(Line(808) + std::to_string(persons) + " " + ShortWords[155]);
        for (const int n : {809, 810})
            pic->Print(Line(n));
        pic->Print("");
        for (const int n : {811, 812, 813})
            pic->Print(Line(n));
        ReopenOnUnload = 0;
    } else {
        pic->Print(" ");
        if (Line(815).size() >= 40) {
            for (const int n : {815, 816, 817})
                pic->Print(Line(n));
        } else {
            pic->Print("If you have data in a KW5 database, it is better to not use gedcom to");
            pic->Print("move the data, but instead you should pick File, Convert KW5 data to KW6");
        }
        // An empty database takes the import in the record manager's fast mode.
        CloseFiles();
        KeyNumber = B_MODE_ACCELERATED;
        OpenFiles();
        CreateRecoveryFile();
        ReadDatabaseOptions();
        ReopenOnUnload = 1;
    }
    ReadGedParam();
}

void GEDCOMIN::ReadGedParam()
{
    ProcTrace trace("-ReadGedParam", GEDCOMIN_FILE);
    SetDefaultImportOptions();
    const FileImage file = PreparedReportParamFile();
    if (file.record(1, GedcomMarkRecord) == "G") {
        for (int n = 1; n <= SavedOptions; ++n) {
            const int value = static_cast<unsigned char>(file.record(1, GedcomMarkRecord + n)[0]);
            GedOptions[n] = static_cast<int16_t>(value > 29 && n != 10 && n != 15 ? 17 : value);
        }
    }
    PictureCHK->setChecked(GedOptions[1] == 22);
    for (int n = 1; n <= FlagGroups; ++n)
        GedFlagNames[n].clear();
}

void GEDCOMIN::SaveGedPar()
{
    ProcTrace trace("-SaveGedPar", GEDCOMIN_FILE);
    FileImage file = PreparedReportParamFile();
    file.put(1, GedcomMarkRecord, "G");
    for (int n = 1; n <= SavedOptions; ++n)
        file.put(1, GedcomMarkRecord + n, std::string(1, static_cast<char>(GedOptions[n])));
    file.save();
}

void GEDCOMIN::Form_Activate()
{
    if (QWidget* frame = windows().find("MDIForm1")) {
        const std::string caption = Trim(DataPathShow).empty() ? std::string(FrameCaption) + "     " + DataPath
                                                                : std::string(FrameCaption) + "    " + DataPathShow;
        SetCaption(frame, caption);
    }
    GedcomInOpen = 1;
}

void GEDCOMIN::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Form_Activate();
}

void GEDCOMIN::keyPressEvent(QKeyEvent* event)
{
    int shift = 0;
    if (event->modifiers() & Qt::ShiftModifier)
        shift |= 1;
    if (event->modifiers() & Qt::ControlModifier)
        shift |= 2;
    if (event->modifiers() & Qt::AltModifier)
        shift |= 4;
    if (event->key() == Qt::Key_F3 || event->key() == Qt::Key_F5) {
        Form_KeyDown(event->key() == Qt::Key_F3 ? KeyF3 : KeyF5, shift);
        return;
    }
    QDialog::keyPressEvent(event);
}

void GEDCOMIN::Form_KeyDown(int keyCode, int shift)
{
    if (shift != 0)
        return;
    if (keyCode == KeyF5) {
        ConvertEnglish->show();
    } else if (keyCode == KeyF3) {
        if (NCODEMAX > 1) {
            ui().msgBox(MSG[7390] + " " + MSG[7391], vbOKOnly);
        } else {
            ui().msgBox(MSG[7392] + " " + MSG[7393], vbOKOnly);
            KeepGedcomNumbers = 1;
        }
    }
}

// ---- The pre-scan -------------------------------------------------------------------

void GEDCOMIN::OKcmd_Click()
{
    ProcTrace trace("+OKcmd_Click", GEDCOMIN_FILE, ProcTrace::WithHandler);
    RunTrapped(trace, [&] {
        Picture4->hide();
        OKcmd->hide();
        CancelCMD->hide();
        DoEvents();
        FileDialogRequest request;
        request.title = Line(779);
        request.filter = Line(778) + " (*.GED) |*.GED";
        const std::optional<std::filesystem::path> chosen = ui().openFileName(request);
        const std::string name = chosen ? RTrim(chosen->string()) : std::string();
        if (name.empty()) {
            ui().beep();
            unload();
            return;
        }
        pic->Cls();
        prescan_ = std::make_unique<GedcomPreScan>([this](int n) { return Line(n); },
                                                   [this](std::string_view text) { pic->Print(std::string(text)); });
        GedcomPreScan::Outcome outcome;
        {
            const BusyCursor busy;
            outcome = prescan_->Scan(name);
        }
        if (outcome == GedcomPreScan::Outcome::Refused)
            unload();
        else if (outcome == GedcomPreScan::Outcome::Accepted)
            showSummary();
    });
}

// What the pre-scan found, and the options that apply to this file.
void GEDCOMIN::showSummary()
{
    if (!Line(818).empty() || Line(822).empty()) {
        const std::size_t at822 = 822 - FirstBlockLine, at821 = 821 - FirstBlockLine;
        if (FormText.size() <= at822)
            FormText.resize(at822 + 1);
        FormText[at822] = "Note: Allow about 1 minute for each 2000 names.";
        FormText[at821] = "Click OK to start the gedcom import";
    }
    pic->Cls();
    pic->Print(prescan_->OutputFile.string());
    pic->Print("");
    pic->Print(Line(794) + " " + std::to_string(prescan_->IndiCount));
    pic->Print(Line(795) + " " + std::to_string(prescan_->FamCount));
    pic->Print("");
    std::string note = Line(822);
    const std::size_t at = note.find("2000");
    if (prescan_->IndiCount > 30000 && at != std::string::npos)
        note[at] = '1';
    pic->Print(note);
    pic->Print("");
    pic->Print(Line(821));
    if (ConvertEnglishDates == 1)
        ConvertEnglish->setChecked(true);
    if (prescan_->DosCount + prescan_->WinCount > 0) {
        if (GedCharSetChoice == GedcomIbmPc)
            CharsetOPT[0]->setChecked(true);
        else if (GedCharSetChoice == GedcomWindows)
            CharsetOPT[1]->setChecked(true);
        else if (GedCharSetChoice == GedcomAnsel)
            CharsetOPT[2]->setChecked(true);
    }
    CONCopt->setVisible(prescan_->ConcSeen == 1 && prescan_->OwnProgramFile != 1);
    PictureCHK->setVisible(prescan_->ObjeSeen == 1);
    IncludeFlagsCHK->setVisible(prescan_->FlgsSeen == 1);
    OK2CMD->show();
    Cancel2CMD->show();
    OK2CMD->setFocus();
}

void GEDCOMIN::ConvertEnglish_Click() { ConvertEnglishDates = ConvertEnglish->isChecked() ? 1 : 0; }

// ---- The import ----------------------------------------------------------------------

void GEDCOMIN::OK2CMD_Click()
{
    ProcTrace trace("+OK2CMD_Click", GEDCOMIN_FILE, ProcTrace::WithHandler);
    RunTrapped(trace, [&] {
        if (!prescan_)
            return;
        GedOptions[12] = 24;
        GedOptions[13] = 22;
        if (CharsetOPT[0]->isChecked())
            GedCharSetChoice = GedcomIbmPc;
        else if (CharsetOPT[1]->isChecked())
            GedCharSetChoice = GedcomWindows;
        else if (CharsetOPT[2]->isChecked())
            GedCharSetChoice = GedcomAnsel;
        GedOptions[23] = CONCopt->isChecked() ? 1 : 0;
        GedOptions[10] = 21;
        GedOptions[1] = PictureCHK->isChecked() ? 22 : 18;
        if (IncludeFlagsCHK->isVisible())
            GedOptions[25] = IncludeFlagsCHK->isChecked() ? 1 : 0;
        FrameCharSet->hide();
        CONCopt->hide();
        PictureCHK->hide();
        IncludeFlagsCHK->hide();
        SaveGedPar();

        pic->Cls();
        Gauge1->show();
        SetCaption(pleasewait, Line(777));
        pleasewait->show();
        const double size = static_cast<double>(prescan_->IndiCount) + static_cast<double>(prescan_->FamCount) / 4;
        GaugeScaled = size < GaugeLimit ? 0 : 1;
        Gauge1->setMaximum(static_cast<int>(GaugeScaled == 0 ? size + 1 : size / 100 + 2));
        // Nothing may pull the file or the database away while the run writes.
        OK2CMD->setEnabled(false);
        Cancel2CMD->setEnabled(false);
        DoEvents(2);
        GedcomImportRun run(prescan_->OutputFile, Handlers, this);
        run.SetRecordIndex(prescan_->RecordIndex);
        GedcomImportResult result;
        {
            const BusyCursor busy;
            result = run.Run();
        }
        DoEvents();
        // After a failed write nothing of the file is kept, its flag names
        // neither, and the run has said so.
        if (result != GedcomImportResult::WriteFailed) {
            adoptFlagNames();
            offerImportLog(run);
        }
        SignalCode = 0;
        DoEvents();
        FindNextNumbers();
        unload();
    });
}

void GEDCOMIN::ShowProgress(int64_t value)
{
    Gauge1->setValue(static_cast<int>(std::min<int64_t>(value, Gauge1->maximum())));
    DoEvents();
}

void GEDCOMIN::ShowProgressComplete() { Gauge1->setValue(Gauge1->maximum()); }

// Flag-group names that came with the file: a database without names of its
// own adopts them; one with names keeps its own and the file's are kept aside.
void GEDCOMIN::adoptFlagNames()
{
    bool differs = false;
    for (int n = 1; n <= FlagGroups && !differs; ++n)
        differs = !Trim(GedFlagNames[n]).empty() && Trim(GedFlagNames[n]) != Trim(FlagNames[n]);
    if (!differs)
        return;
    bool databaseHasNames = false;
    for (int n = 1; n <= FlagGroups; ++n)
        databaseHasNames = databaseHasNames || !Trim(FlagNames[n]).empty();
    if (databaseHasNames) {
        WriteFlagNameFile("FlagNameX.KW");
        return;
    }
    WriteFlagNameFile("FlagName.KW");
    for (int n = 1; n <= FlagGroups; ++n)
        FlagNames[n] = GedFlagNames[n];
}

void GEDCOMIN::offerImportLog(const GedcomImportRun& run)
{
    if (run.LoggedLineCount() == 0) {
        ui().msgBox(ShortWords[151], vbOKOnly);
        return;
    }
    SignalCode = 0;
    msgboxj8FRM box(ChangedCharactersNote(run.ChangedCharacterValues()));
    ui().showModal(box);
    if (SignalCode == 1) {
        DoEvents(2);
        openImportLog();
        DoEvents(2);
    }
}

// The log opens in the desktop's text viewer through the dialog service; when
// that cannot be done the user is told why and where the file is.
void GEDCOMIN::openImportLog()
{
    const std::filesystem::path log = FindFile(DataPath, "GED.LST");
    if (!std::filesystem::is_regular_file(log)) {
        ui().msgBox("The import log " + log.string() + " cannot be opened: the file is not there.", vbOKOnly);
        return;
    }
    if (!ui().openDocument(log))
        ui().msgBox("The import log " + log.string() +
                        " could not be opened: no program to view text files is set up on this desktop. "
                        "Open it with any text editor.",
                    vbOKOnly);
}

// ---- Closing -------------------------------------------------------------------------

void GEDCOMIN::CancelCMD_Click()
{
    ProcTrace trace("+CancelCMD_Click", GEDCOMIN_FILE, ProcTrace::WithHandler);
    RunTrapped(trace, [&] { unload(); });
}

void GEDCOMIN::Cancel2CMD_Click()
{
    ProcTrace trace("+Cancel2CMD_Click", GEDCOMIN_FILE, ProcTrace::WithHandler);
    RunTrapped(trace, [&] {
        DoEvents(3);
        unload();
    });
}

void GEDCOMIN::Form_QueryUnload() { DoEvents(4); }

void GEDCOMIN::closeEvent(QCloseEvent* event)
{
    Form_QueryUnload();
    unload();
    event->accept();
}

void GEDCOMIN::unload()
{
    if (unloaded_)
        return;
    unloaded_ = true;
    Form_Unload();
    done(Rejected);
}

void GEDCOMIN::Form_Unload()
{
    ProcTrace trace("+Form_Unload", GEDCOMIN_FILE, ProcTrace::WithHandler);
    RunTrapped(trace, [&] {
        GedcomInOpen = 0;
        if (ReopenOnUnload == 1) {
            // Back to the normal open mode, with a fresh recovery file.
            CloseFiles();
            KeyNumber = B_MODE_NORMAL;
            OpenFiles();
            CreateRecoveryFile();
            ReadDatabaseOptions();
            ReopenOnUnload = 0;
        }
    });
}

} // namespace kw
