#include "options/options_form.h"

#include "common/database_options.h"
#include "common/error_trap.h"
#include "common/globals.h"
#include "common/language_tables.h"
#include "common/main_window_view.h"
#include "common/messages.h"
#include "common/option_table.h"
#include "common/options.h"
#include "platform/codepage.h"
#include "platform/file_lookup.h"
#include "platform/runtime.h"
#include "platform/ui.h"
#include "platform/window_registry.h"
#include "record/open_close.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <cmath>
#include <filesystem>
#include <limits>

namespace kw {

namespace {

constexpr const char* OPTIONSF = "OPTIONSF";
constexpr int AuditFileNumber = 11;
constexpr int ShortcutButtonCount = 7;

// The number a text box holds: the number at its start, rounded half to even.
double TypedNumber(const QLineEdit* box) { return std::nearbyint(Val(fromQt(box->text()))); }

int16_t Number16(const QLineEdit* box) { return static_cast<int16_t>(TypedNumber(box)); }

bool Ticked(const QCheckBox* box) { return box->isChecked(); }
int16_t Flag(const QCheckBox* box) { return Ticked(box) ? 1 : 0; }

template <std::size_t N>
int SelectedIndex(const std::array<QRadioButton*, N>& buttons)
{
    for (std::size_t i = 0; i < N; ++i)
        if (buttons[i]->isChecked())
            return static_cast<int>(i);
    return -1;
}

template <std::size_t N>
void TakeSelected(const std::array<QRadioButton*, N>& buttons, int16_t& option)
{
    if (const int index = SelectedIndex(buttons); index >= 0)
        option = static_cast<int16_t>(index);
}

int16_t WithinOr(int16_t value, int low, int high, int16_t replacement)
{
    return value < low || value > high ? replacement : value;
}

void TakeFolder(int16_t mode, const QLineEdit* below, const QLineEdit* anywhere, std::string& folder)
{
    if (mode == 2)
        folder = LTrim(fromQt(below->text()));
    else if (mode == 3)
        folder = LTrim(fromQt(anywhere->text()));
}

// A folder typed for "below the data folder" stays below it: a relative path
// without a parent step.
bool StaysBelow(const std::string& folder)
{
    const std::filesystem::path path(folder);
    if (path.empty() || path.is_absolute())
        return false;
    for (const auto& part : path)
        if (part == "..")
            return false;
    return true;
}

// One folder level below the data folder; an existing folder, a missing
// parent or a folder that cannot be made is passed over without a word.
void CreateDataSubFolder(int16_t mode, const char* named, const std::string& folder)
{
    std::error_code ignored;
    if (mode == 1)
        std::filesystem::create_directory(std::filesystem::path(DataPath) / named, ignored);
    else if (mode == 2 && !Trim(folder).empty() && StaysBelow(folder))
        std::filesystem::create_directory(std::filesystem::path(DataPath) / folder, ignored);
}

} // namespace

// ---- The save ------------------------------------------------------------------------------

void OptionsFRM::Saveopt_Click() { saveOptions(); }

bool OptionsFRM::saveOptions()
{
    ProcTrace trace("+saveopt_Click", OPTIONSF, ProcTrace::WithHandler);
    if (!typedNumbersFit())
        return false;
    // The edit screen closes before the options change under it; its close
    // handler saves or asks about what the user changed there, and may keep
    // it open, which stops this save before anything is stored.
    if (windows().isLoaded("EditForm") && !windows().unload("EditForm"))
        return false;
    SavedFlag = 1;
    const bool saved = RunTrapped(trace, [this] {
        copyControlsToOptions();
        warnAboutSeparators();
        SaveOptions();
        if (EOption[4]->isChecked())
            WriteDatabaseOptions();
        CloseNumbered(AuditFileNumber);
        if (AuditOption == 1)
            OpenAuditLog();
    });
    if (saved) {
        SkippingErrors(trace, [] { CreateDataSubFolder(TextFolderMode, "Text", TextFolderName); });
        SkippingErrors(trace, [] { CreateDataSubFolder(PictureFolderMode, "Picture", PictureFolderName); });
        SkippingErrors(trace, [] { CreateDataSubFolder(MediaFolderMode, "Media", MediaFolderName); });
    }
    return saved;
}

// A number too large for its option is refused before anything is stored,
// with the box it stands in named by its text.
bool OptionsFRM::typedNumbersFit()
{
    std::vector<QLineEdit*> boxes{AgeTXT, labtot, text1, ZoomPercent, SpacePercent, CentTXT, PauseAfter};
    for (std::size_t n = 1; n < MailTXT.size(); ++n)
        boxes.push_back(MailTXT[n]);
    const auto refuse = [](QLineEdit* box) {
        ui().msgBox("The number " + fromQt(box->text()) + " is too large for this option.", vbOKOnly);
        box->setFocus();
        box->selectAll();
        return false;
    };
    for (QLineEdit* box : boxes) {
        const double value = TypedNumber(box);
        if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max())
            return refuse(box);
    }
    const double person = TypedNumber(EPerson);
    if (person < std::numeric_limits<int32_t>::min() || person > std::numeric_limits<int32_t>::max())
        return refuse(EPerson);
    return true;
}

void OptionsFRM::copyControlsToOptions()
{
    TakeSelected(DateOpt, DateFormat);
    for (std::size_t i = 1; i <= 3; ++i) {
        const std::string mark = fromQt(TextBDM[i]->text());
        BDMSymbols[i] = Trim(mark).empty() ? std::string(DefaultBDMSymbols[i]) : mark;
    }
    TabBoldMode = WithinOr(static_cast<int16_t>(ComboBoldTabs->currentIndex() + 1), 1, 4, 1);
    MeasureUnit = WithinOr(static_cast<int16_t>(comboinchescm->currentIndex() + 1), 1, 2, 1);
    if (MeasureUnit != measureUnitBefore_)
        ui().msgBox(MSG[5817] + "\r" + MSG[5818] + "\r" + MSG[5819] + "\r" + MSG[5820], vbOKOnly);
    measureUnitBefore_ = MeasureUnit;
    const int month = SelectedIndex(OptionMonth);
    MonthStyle = static_cast<int16_t>(month >= 0 ? month : 1);
    SetDateWords();
    MaxAge = WithinOr(Number16(AgeTXT), 1, 999, 125);
    const std::string mark = fromQt(numsign->text());
    NumberMark = mark.empty() ? int16_t{35} : static_cast<int16_t>(static_cast<unsigned char>(mark[0]));
    LabelSize = WithinOr(Number16(labtot), 0, 99, 6);
    for (std::size_t n = 1; n < MailTXT.size(); ++n)
        LabelLines[n] = WithinOr(Number16(MailTXT[n]), 0, 10, 0);
    WifeKeepsMaidenName = Flag(OptionCHK[0]);
    RightJustifyRef = Flag(OptionCHK[1]);
    LargeSelectList = Ticked(OptionCHK[2]) ? 0 : 1;
    AuditOption = Flag(OptionCHK[3]);
    ShowDateChanged = Flag(OptionCHK[4]);
    // The last ticked box of the list wins.
    StartSize = Flag(OptionCHK[5]);
    static constexpr std::array<std::pair<std::size_t, int16_t>, 5> SizeBoxes{{{8, 2}, {10, 3}, {17, 0}, {18, 4}, {19, 5}}};
    for (const auto& [box, size] : SizeBoxes)
        if (Ticked(OptionCHK[box]))
            StartSize = size;
    ShowAllKidsOption = Flag(OptionCHK[6]);
    CheckDates = Flag(DateValidCHK);
    EndDocEachPage = Flag(OptionCHK[9]);
    const std::string font = RTrim(ScreenFontName);
    UseScreenFont = Ticked(OptionCHK[11]) && !font.empty() && font != "MS Sans Serif" ? 1 : 0;
    KeepPrintJob = Flag(OptionCHK[12]);
    SaveOrientationPerReport = Flag(OptionCHK[13]);
    BirthOrder = Flag(OptionCHK[14]);
    LandscapeOption = Flag(OptionCHK[15]);
    AutoResizeOff = OptionCHK[16]->checkState() != Qt::Unchecked ? 0 : 1;
    SortMethod = Number16(text1);
    if (const int editor = SelectedIndex(OptionEditor); editor >= 0) {
        EditorChoice = static_cast<int16_t>(editor);
        if (editor >= 2)
            EditorPath = fromQt(EditorName[static_cast<std::size_t>(editor - 1)]->text());
    }
    TakeSelected(EOption, StartPersonOption);
    TakeSelected(OPTtext, TextFolderMode);
    TakeSelected(OPTpicture, PictureFolderMode);
    TakeSelected(OPTmedia, MediaFolderMode);
    TakeFolder(TextFolderMode, TextTXT1, TextTXT2, TextFolderName);
    TakeFolder(PictureFolderMode, PictureTXT1, PictureTXT2, PictureFolderName);
    TakeFolder(MediaFolderMode, MediaTXT1, MediaTXT2, MediaFolderName);
    OptionItalic = Flag(CheckItalic);
    OptionParen = Flag(CheckParen);
    OptionPage = Flag(CheckPage);
    BackupReminder = Flag(CheckStop);
    ShortcutButtonsOption = Flag(CheckButtons);
    WitnessNoteMode = Ticked(CheckWitness) ? (Ticked(CheckWitNeverPrint) ? 1 : 2) : 0;
    StartPersonNumber = static_cast<int32_t>(TypedNumber(EPerson));
    StartInEditScreen = Flag(checkstart);
    const int16_t zoom = Number16(ZoomPercent);
    kw::ZoomPercent = zoom < 40 || zoom > 180 ? int16_t{80} : zoom;
    const int16_t spacing = Number16(SpacePercent);
    kw::SpacePercent = spacing < 75 ? int16_t{80} : spacing > 125 ? int16_t{90} : spacing;
    DefaultCentury = Number16(CentTXT);
    if (DefaultCentury < 14 || DefaultCentury > 22) {
        DefaultCentury = 19;
        CentTXT->setText(QStringLiteral("19"));
    }
    PausePages = Number16(PauseAfter);
}

// Folders on this system are separated by "/"; a "\" in a stored folder
// would become part of a folder's name.
void OptionsFRM::warnAboutSeparators() const
{
    const std::array<std::pair<const char*, const std::string*>, 3> folders{
        {{"Text", &TextFolderName}, {"Picture", &PictureFolderName}, {"Media", &MediaFolderName}}};
    for (const auto& [kind, folder] : folders)
        if (folder->find('\\') != std::string::npos)
            ui().msgBox(std::string("Warning, use / and not \\ in ") + kind + " path\r" + *folder, vbOKOnly);
}

// ---- Closing -------------------------------------------------------------------------------

void OptionsFRM::SaveCloseopt_Click()
{
    if (!saveOptions())
        return;
    SavedFlag = 1;
    DoEvents();
    close();
}

void OptionsFRM::warnNotSaved() const
{
    const std::string& line = OptionLine(3608);
    ui().msgBox(line.empty() ? "If you made any changes, you did not save them" : line, vbOKOnly);
}

void OptionsFRM::SaveCMD_Click() { SaveCloseopt_Click(); }

void OptionsFRM::closenosave_Click()
{
    if (SavedFlag == 0)
        warnNotSaved();
    SavedFlag = -1;
    close();
}

void OptionsFRM::Form_Unload()
{
    ProcTrace trace("+Form_Unload", OPTIONSF);
    unloaded_ = true;
    if (SavedFlag == 0)
        warnNotSaved();
    const bool shown = ShortcutButtonsOption == 1;
    OnMainWindow([shown](MainWindowView& view) {
        for (int i = 0; i < ShortcutButtonCount; ++i)
            view.setControlVisible("Command3D", i, shown);
        view.setControlVisible("Label23", -1, shown);
    });
}

void OptionsFRM::closeEvent(QCloseEvent* event)
{
    if (!unloaded_)
        Form_Unload();
    event->accept();
}

void OptionsFRM::reject() { close(); }

} // namespace kw
