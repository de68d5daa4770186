// Choosing and opening the data folder: the database opened at start, the
// Open database panel, and creating a new data folder with an empty database.

#include "app/frame_window.h"
#include "app/main_window.h"
#include "common/database_options.h"
#include "common/error_trap.h"
#include "common/file_utils.h"
#include "common/globals.h"
#include "common/language_change.h"
#include "common/messages.h"
#include "common/options.h"
#include "common/report_fonts.h"
#include "platform/codepage.h"
#include "platform/event_hook.h"
#include "platform/file_lookup.h"
#include "platform/geometry.h"
#include "platform/picture_box.h"
#include "platform/printer_device.h"
#include "platform/runtime.h"
#include "platform/ui.h"
#include "platform/window_registry.h"
#include "record/access_state.h"
#include "record/data_folder.h"
#include "record/database_creation.h"
#include "record/next_numbers.h"
#include "record/open_close.h"
#include "record/recovery_file.h"

#include <QAction>
#include <QComboBox>
#include <QFontDatabase>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QListWidget>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <system_error>

namespace kw {

namespace {

constexpr const char* KWMAIN = "KWMAIN";

constexpr int OpenPanelHelpContext = 4400;
// SignalCode while the frame window unloads: no database is opened then.
constexpr int32_t FrameUnloading = 8888;
// Pending events run before and after a long opening, so the main window paints first.
constexpr int RepaintEvents = 500;
// Parent folders the Create button makes with a new folder, counted from the
// root, so that a mistyped deep path is refused rather than built.
constexpr std::size_t CreateParentLevels = 4;
constexpr std::size_t EveryParentLevel = SIZE_MAX;

const std::string DefaultPrinterFont = "Times New Roman";
const std::string CreateQuestionEnglish = "Do you want to create a new folder called ";

// Steps of the open sequence that the entries run with their own pauses between.
void OpenAndReadDatabase()
{
    OpenFiles();
    CreateRecoveryFile();
    ReadDatabaseOptions();
}

void SettleWorkPath()
{
    WorkPath = DataPath;
    if (ReadOnlyState == 1 || ReadOnlyState == 2)
        FindTempFolder();
}

bool FolderExistsAt(const std::string& folder)
{
    std::error_code ignored;
    return !folder.empty() && std::filesystem::is_directory(folder, ignored);
}

std::string SamePathForm(const std::string& folder)
{
    return UCase(Trim(folder));
}

// The folder as the user typed it: its letter case is part of its name here.
bool AskCreateFolder(const std::string& folder)
{
    return ui().msgBox(MainCaptions[266] + " " + folder, vbYesNo) == vbYes;
}

void ShowCreationError(const std::string& errorText)
{
    ui().msgBox(MainCaptions[267] + errorText, vbOKOnly);
}

// The folders on the way to `folder` (without the root), top first.
std::vector<std::filesystem::path> ParentFolders(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> parents;
    std::filesystem::path walked = folder.root_path();
    const std::filesystem::path below = folder.relative_path();
    for (auto part = below.begin(); part != below.end(); ++part) {
        if (std::next(part) == below.end())
            break;
        walked /= *part;
        parents.push_back(walked);
    }
    return parents;
}

// Makes a folder with the first `levels` folders on the way to it that are
// missing; the error of making the folder itself. Parents that cannot be made
// are passed over: that shows when the folder itself cannot be made.
std::error_code MakeFolder(const std::filesystem::path& folder, std::size_t levels)
{
    const std::vector<std::filesystem::path> parents = ParentFolders(folder);
    for (std::size_t level = 0; level < parents.size() && level < levels; ++level) {
        std::error_code ignored;
        std::filesystem::create_directory(parents[level], ignored);
    }
    std::error_code error;
    std::filesystem::create_directory(folder, error);
    return error;
}

// The visible sub-folders of a folder in name order; an unreadable one is passed over.
std::vector<std::filesystem::path> SubFolders(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> folders;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, std::filesystem::directory_options::skip_permission_denied,
                                                   error),
         end;
         !error && entry != end; entry.increment(error)) {
        std::error_code ignored;
        if (entry->is_directory(ignored) && entry->path().filename().string().front() != '.')
            folders.push_back(entry->path());
    }
    std::sort(folders.begin(), folders.end(), [](const auto& a, const auto& b) {
        return UCase(a.filename().string()) < UCase(b.filename().string());
    });
    return folders;
}

// The folder without its trailing separator, as the file system names it.
std::filesystem::path FolderPath(const std::string& folder)
{
    std::string text = folder;
    while (text.size() > 1 && text.back() == '/')
        text.pop_back();
    return text;
}

// The stored printing font when the system has it, else the default one,
// else the first font there is.
std::string UsablePrinterFont()
{
    if (PFontName.empty())
        PFontName = DefaultPrinterFont;
    if (FontIsInstalled(PFontName))
        return PFontName;
    if (FontIsInstalled(DefaultPrinterFont))
        return DefaultPrinterFont;
    const QStringList families = QFontDatabase::families();
    return families.isEmpty() ? DefaultPrinterFont : fromQt(families.front());
}

// The printer takes the printing font; what it accepted becomes the option.
void MatchPrinterFont()
{
    PrinterDevice& printer = Printer();
    printer.SetFontName(UsablePrinterFont());
    if (PFontSize > 0)
        printer.SetFontSize(PFontSize);
    printer.SetFontBold(PFontBold != 0);
    printer.SetFontItalic(PFontItalic != 0);
    PFontName = printer.FontName();
    PFontSize = printer.FontSize();
    PFontBold = printer.FontBold() ? 1 : 0;
    PFontItalic = printer.FontItalic() ? 1 : 0;
}

// OK and Cancel leave the first-use hints on screen while the database still
// open has no person and at most one family.
void ShowFirstUseHintsIfNew(KWMain& main)
{
    if (NCODEMAX <= 1 && nmarrmax < 3) {
        main.firsttimeuser->show();
        ShowFirstUseLines();
        if (ShortcutButtonsOption == 1)
            main.HideShortcutButtons();
    }
}

// Makes the folder with its parents and tries a file in it: why the data
// files cannot be kept there, or nothing when they can.
std::optional<std::string> FolderUnusableReason(const std::filesystem::path& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        return error.message();
    const std::filesystem::path probe = folder / ".kw6-write-test";
    std::FILE* file = std::fopen(probe.c_str(), "wb");
    if (!file)
        return std::error_code(errno, std::generic_category()).message();
    std::fclose(file);
    std::filesystem::remove(probe, error);
    return std::nullopt;
}

// A default data folder that cannot be made or written is said once, with
// the reason, instead of failing at each database file later.
void ReportUnusableDefaultFolder(const std::string& folder, const std::string& reason)
{
    ui().msgBox("The folder " + folder + " can not hold the data files: " + reason + "\r" +
                    "Pick another folder, or create one, in the Open database panel.",
                vbOKOnly + vbExclamation);
}

std::string ErrorText(const std::exception& error)
{
    const std::string text = error.what();
    return text.empty() ? ErrorDescription(ErrorNumberOf(error)) : text;
}

} // namespace

void ForgetDatabaseState()
{
    BackupPersonCount = 0;
    LastCitationAbbrev.clear();
    LastCitationSource.clear();
    LastCitationPage.clear();
    LastCitationQuality.clear();
}

void OpenDataFolder()
{
    ProcTrace trace("-OpenDataFolder", KWMAIN);
    KeyNumber = 0;
    OpenAndReadDatabase();
    SettleWorkPath();
}

bool CloseDatabaseWindows()
{
    ProcTrace trace("-CloseDatabaseWindows", KWMAIN);
    for (const std::string& name : CloseOrder())
        if (windows().isLoaded(name) && !windows().unload(name))
            return false;
    return true;
}

// ---- The Open database panel ---------------------------------------------------------

void KWMain::buildOpenPanelX()
{
    OpenPanelX = newControl<QWidget>("OpenPanelX", this, "", {0, 1200, 7800, 4005}, ControlFlags::Hidden);
    Label11 = newControl<QLabel>("Label11", OpenPanelX, "Which directory contains the data files?",
                                 {120, 120, 7560, 300});
    Dir1 = newControl<QListWidget>("Dir1", OpenPanelX, "", {120, 480, 4800, 2640});
    Label13 = newControl<QLabel>("Label13", OpenPanelX, "new dir below", {5040, 480, 2640, 300});
    NewDirTXT = newControl<QLineEdit>("NewDirTXT", OpenPanelX, "", {5040, 800, 2640, 360});
    CreateCMD = newControl<QPushButton>("CreateCMD", OpenPanelX, "Create", {5040, 1260, 1200, 400});
    OkOpenCMD = newControl<QPushButton>("OkOpenCMD", OpenPanelX, "OK", {5040, 2720, 1200, 400});
    Command2 = newControl<QPushButton>("Command2", OpenPanelX, "Cancel", {6360, 2720, 1200, 400});
    Label20 = newControl<QLabel>(
        "Label20", OpenPanelX, "If you can not find an existing KW6 database, pick File, Utilities, Find KW6 database",
        {120, 3240, 7560, 600}, ControlFlags::WordWrap);
    // The link to the birth-date calculator: its caption comes from the
    // language tables, and it stays hidden until that window is built, so it
    // does not stand over the panel's own texts.
    newControl<QLabel>("Label24", OpenPanelX, "", UnplacedRect, ControlFlags::Hidden);
}

void KWMain::connectOpenPanel()
{
    connect(menuItem("openfile"), &QAction::triggered, this, &KWMain::openfile_Click);
    connect(menuItem("openlistdatabase"), &QAction::triggered, this, &KWMain::openlistdatabase_Click);
    connect(OkOpenCMD, &QPushButton::clicked, this, &KWMain::OkOpenCMD_Click);
    connect(Command2, &QPushButton::clicked, this, &KWMain::Command2_Click);
    connect(CreateCMD, &QPushButton::clicked, this, &KWMain::CreateCMD_Click);
    connect(Command3, &QPushButton::clicked, this, &KWMain::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &KWMain::Command4_Click);
    connect(EditList, &QPushButton::clicked, this, &KWMain::EditList_Click);
    connect(Dir1, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { listFolders(item->data(Qt::UserRole).toString().toStdString()); });
    EventHook::on(Dir1, QEvent::FocusIn, [this] { Dir1_GotFocus(); });
    EventHook::on(NewDirTXT, QEvent::FocusIn, [this] { NewDirTXT_GotFocus(); });
    EventHook::on(NewDirTXT, QEvent::FocusOut, [this] { NewDirTXT_LostFocus(); });
    EventHook::on(PathPanel, QEvent::MouseButtonDblClick, [this] { PathPanel_DblClick(); });
    EventHook::on(Combo1->lineEdit(), QEvent::MouseButtonDblClick, [this] { Combo1_DblClick(); });
}

void KWMain::listFolders(const std::filesystem::path& folder)
{
    Dir1->clear();
    const auto add = [this](const QString& caption, const std::filesystem::path& path) {
        auto* item = new QListWidgetItem(caption, Dir1);
        item->setData(Qt::UserRole, QString::fromStdString(path.string()));
        return item;
    };
    if (folder.has_relative_path())
        add(QStringLiteral(".."), folder.parent_path());
    Dir1->setCurrentItem(add(QString::fromStdString(folder.string()), folder));
    for (const std::filesystem::path& sub : SubFolders(folder))
        add(QStringLiteral("    ") + QString::fromStdString(sub.filename().string()), sub);
}

std::string KWMain::Dir1Path() const
{
    const QListWidgetItem* highlighted = Dir1->currentItem();
    return highlighted ? FolderText(highlighted->data(Qt::UserRole).toString().toStdString()) : std::string();
}

void KWMain::setDir1Path(const std::string& folder)
{
    // A folder that is gone is shown by its nearest existing parent.
    std::filesystem::path shown = FolderPath(folder);
    while (!FolderExistsAt(shown.string()) && shown.has_relative_path())
        shown = shown.parent_path();
    listFolders(shown);
}

void KWMain::openfile_Click()
{
    ProcTrace trace("+openfile_Click", KWMAIN);
    SkippingErrors(trace, [&] {
        const bool usable = !DataPath.empty() && std::filesystem::path(DataPath).is_absolute();
        setDir1Path(usable ? DataPath : ProgramPath);
    });
    mainpanel->hide();
    AboutPanel->hide();
    Panel3D1->hide();
    HelpContextID = OpenPanelHelpContext;
    SetTwipsLeft(OpenPanelX, centredLeft(OpenPanelX, this));
    OpenPanelX->show();
    OpenPanelX->raise();
    CreateCMD->setEnabled(false);
}

void KWMain::PathPanel_DblClick()
{
    ProcTrace trace("+PathPanel_DblClick", KWMAIN);
    openfile_Click();
}

void KWMain::Dir1_GotFocus()
{
    OkOpenCMD->setEnabled(true);
}

void KWMain::NewDirTXT_GotFocus()
{
    ProcTrace trace("+NewDirTXT_GotFocus", KWMAIN);
    CreateCMD->setEnabled(true);
    OkOpenCMD->setEnabled(false);
}

void KWMain::NewDirTXT_LostFocus()
{
    ProcTrace trace("+NewDirTXT_LostFocus", KWMAIN);
    OkOpenCMD->setEnabled(true);
}

void KWMain::OkOpenCMD_Click()
{
    ProcTrace trace("+OkOpenCMD_Click", KWMAIN, ProcTrace::WithHandler);
    RunTrapped(trace, [&] {
        HelpContextID = MainHelpContext;
        // Windows still editing the open database are closed first; one that
        // will not close keeps that database open and the panel on screen.
        if (!CloseDatabaseWindows())
            return;
        SkippingErrors(trace, [&] { ShowFirstUseHintsIfNew(*this); });
        SkippingErrors(trace, [&] {
            if (const std::string highlighted = Dir1Path(); !highlighted.empty())
                DataPath = highlighted;
        });
        OpenPanelX->hide();
        DataPath = FolderText(DataPath);
        CloseFiles();
        SignalCode = 0;
        ForgetDatabaseState();
        OpenDataFolder();
    });
}

void KWMain::Command2_Click()
{
    ProcTrace trace("+Command2_Click", KWMAIN, ProcTrace::WithHandler);
    RunTrapped(trace, [&] {
        HelpContextID = MainHelpContext;
        SkippingErrors(trace, [&] { ShowFirstUseHintsIfNew(*this); });
        OpenPanelX->hide();
        if (FirstStartMark != FirstStartCode)
            return;
        // A first start that chose no folder works in the default data folder,
        // unless it was found unusable at start (the user was told why then).
        CloseFiles();
        FirstStartMark = 0;
        if (!FolderUnusableReason(FolderPath(DataPath)))
            OpenAndReadDatabase();
    });
}

// ---- The database opened at start --------------------------------------------------

void KWMain::OpenStartDatabase()
{
    ProcTrace trace("-OpenStartDatabase", KWMAIN, ProcTrace::WithHandler);
    SkippingErrors(trace, MatchPrinterFont);
    try {
        DoEvents();
        AboutPanel->hide();
        KeyNumber = 0;
        if (SignalCode == FrameUnloading)
            return;
        DoEvents(RepaintEvents);
        // A first start that ended before a folder was chosen has none stored:
        // this start is still the first one.
        if (Trim(DataPath).empty())
            FirstStartMark = FirstStartCode;
        if (FirstStartMark == FirstStartCode) {
            setBusyPointer(false);
            DataPath = DefaultDataFolder();
            if (const auto reason = FolderUnusableReason(FolderPath(DataPath)))
                ReportUnusableDefaultFolder(DataPath, *reason);
            FallbackPath = DataPath;
            SetCaption(Label11, MSG[1055]);
            openfile_Click();
            DoEvents();
            MainMessage->show();
            // The panel asks for the data folder: the welcome text stays behind it.
            OpenPanelX->raise();
            return;
        }
        FallbackPath = ProgramPath;
        OpenOrCreateDir();
        MainMessage->show();
        setBusyPointer(false);
        DoEvents();
    } catch (const std::exception& error) {
        TraceProc(6, 0, "", KWMAIN, trace.procName());
        ui().msgBox("OptRead Error " + Str(ErrorNumberOf(error)) + " " + ErrorText(error), vbOKOnly);
    }
}

// ---- Opening a named folder, or creating it ------------------------------------------

namespace {

// Makes the folder of DataPath and an empty database in it; when the folder
// cannot be made, says why and opens the fallback folder instead.
void CreateDataFolder(const std::string& fallback)
{
    CreatingDatabase = 1;
    OnMainWindow([](MainWindowView& view) { view.setBusyPointer(true); });
    DataPath = FolderText(DataPath);
    const std::filesystem::path folder = FolderPath(DataPath);
    // A root, or no name at all, is no folder that could be made.
    const std::error_code error = folder.has_relative_path() ? MakeFolder(folder, EveryParentLevel)
                                                             : std::make_error_code(std::errc::invalid_argument);
    if (!error) {
        DataPathShow.clear();
        PreparePersonOpen();
        CreateFiles();
        return;
    }
    // Nothing is being created after all: the fallback's own opening may ask.
    CreatingDatabase = 0;
    ShowCreationError(error.message());
    DataPath = fallback;
    OpenDataFolder();
}

} // namespace

void KWMain::OpenOrCreateDir()
{
    ProcTrace trace("-OpenOrCreateDir", KWMAIN);
    if (MainCaptions[266].empty())
        MainCaptions[266] = CreateQuestionEnglish;
    for (;;) {
        if (FolderExistsAt(DataPath)) {
            DoEvents(RepaintEvents);
            KeyNumber = 0;
            OpenAndReadDatabase();
            DoEvents(RepaintEvents);
            SettleWorkPath();
            break;
        }
        if (AskCreateFolder(DataPath)) {
            CreateDataFolder(FallbackPath);
            break;
        }
        const std::string stored = SamePathForm(StoredDataPath);
        if (!stored.empty() && stored != SamePathForm(DataPath) && stored != SamePathForm(DataPathShow)) {
            DataPath = StoredDataPath;
            OpenDataFolder();
            break;
        }
        const std::string defaultFolder = DefaultDataFolder();
        if (UCase(DataPath) == UCase(defaultFolder)) {
            DataPath = FallbackPath;
            OpenDataFolder();
            break;
        }
        if (FolderExistsAt(defaultFolder)) {
            DataPath = defaultFolder;
            continue;
        }
        if (AskCreateFolder(defaultFolder)) {
            DataPath = defaultFolder;
            CreateDataFolder(FallbackPath);
        } else {
            DataPath = FallbackPath;
            OpenDataFolder();
        }
        break;
    }
    setBusyPointer(false);
}

void KWMain::CreateCMD_Click()
{
    ProcTrace trace("+CreateCMD_Click", KWMAIN, ProcTrace::WithHandler);
    RunTrapped(trace, [&] {
        HelpContextID = MainHelpContext;
        std::string folder = Trim(fromQt(NewDirTXT->text()));
        if (folder.empty()) {
            ui().beep();
            return;
        }
        // A plain name is made below the folder highlighted in the list.
        if (!std::filesystem::path(folder).is_absolute())
            folder = FolderText(Dir1Path()) + folder;
        folder = FolderText(folder);
        if (FolderExistsAt(folder)) {
            if (!CloseDatabaseWindows())
                return;
            ForgetDatabaseState();
            DataPath = folder;
            CloseFiles();
            SignalCode = 0;
            OpenDataFolder();
            return;
        }
        if (!AskCreateFolder(folder) || !CloseDatabaseWindows())
            return;
        setBusyPointer(true);
        if (const std::error_code error = MakeFolder(FolderPath(folder), CreateParentLevels); !error) {
            ForgetDatabaseState();
            DataPath = folder;
            CloseFiles();
            SignalCode = 0;
            KeyNumber = 0;
            CreatingDatabase = 1;
            PreparePersonOpen();
            CreateFiles();
        } else {
            ShowCreationError(error.message());
        }
        setBusyPointer(false);
    });
}

} // namespace kw
