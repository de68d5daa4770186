// The list of databases: the user's own list of data folders in KWPATH.TXT of
// the program folder, one folder a line, offered in a drop-down box from
// which one is opened, or created when it is gone.

#include "app/main_window.h"
#include "common/error_trap.h"
#include "common/globals.h"
#include "common/messages.h"
#include "common/options.h"
#include "platform/codepage.h"
#include "platform/file_lookup.h"
#include "platform/geometry.h"
#include "platform/picture_box.h"
#include "platform/runtime.h"
#include "platform/ui.h"
#include "record/open_close.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

namespace kw {

namespace {

constexpr const char* KWMAIN = "KWMAIN";

constexpr int ListPanelHelpContext = 4160;
const std::string DatabaseListName = "KWPATH.TXT";
// A shorter list file holds no folder worth offering.
constexpr std::uintmax_t ShortestDatabaseList = 4;
// A main window this wide or narrower keeps the list panel at its left edge.
constexpr double NarrowMainWindow = 10000;
constexpr int NarrowPanelLeft = 30;

std::filesystem::path DatabaseListFile()
{
    return FindFile(ProgramPath, DatabaseListName);
}

// The lines of the list file in file order, each taken whole; nullopt when
// the file is missing, unreadable or too short to name a folder.
std::optional<std::vector<std::string>> ReadDatabaseList()
{
    const std::filesystem::path file = DatabaseListFile();
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error || size < ShortestDatabaseList)
        return std::nullopt;
    try {
        SequentialFile list(file, FileMode::Input);
        std::vector<std::string> lines;
        do
            lines.push_back(list.lineInput());
        while (!list.eof());
        return lines;
    } catch (const KwError&) {
        return std::nullopt;
    }
}

// Lets the user edit a text file of the program: in the editor program the
// options name, otherwise in the desktop's editor for the file.
void EditTextFile(const std::filesystem::path& file)
{
    ui().openDocument(file, Trim(EditorPath));
}

} // namespace

void KWMain::buildListPanel()
{
    Panel3D1 = newControl<QWidget>("Panel3D1", this, "", {0, 1200, 8925, 4005}, ControlFlags::Hidden);
    Label1 = newControl<QLabel>("Label1", Panel3D1, "Which directory contains the data files?",
                                {120, 120, 8685, 300});
    Combo1 = newControl<QComboBox>("Combo1", Panel3D1, "", {120, 480, 8685, 360});
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    NoKWPATHfile =
        newControl<PictureBox>("NoKWPATHfile", Panel3D1, "", {120, 960, 3555, 1665}, ControlFlags::Hidden);
    Label12 = newControl<QLabel>("Label12", Panel3D1, "This list is from the KWPATH.TXT file", {120, 2760, 8685, 300});
    Command3 = newControl<QPushButton>("Command3", Panel3D1, "OK", {3900, 3360, 1200, 400});
    Command4 = newControl<QPushButton>("Command4", Panel3D1, "Cancel", {5220, 3360, 1200, 400});
    EditList = newControl<QPushButton>("EditList", Panel3D1, "Edit", {6540, 3360, 1200, 400});
}

void KWMain::openlistdatabase_Click()
{
    ProcTrace trace("+openlistdatabase_Click", KWMAIN);
    {
        const QSignalBlocker quiet(Combo1);
        Combo1->clear();
        NoKWPATHfile->hide();
        if (const auto folders = ReadDatabaseList()) {
            for (const std::string& folder : *folders)
                Combo1->addItem(toQt(folder));
        } else {
            NoKWPATHfile->show();
        }
        Combo1->setCurrentIndex(-1);
        Combo1->setEditText(toQt(Trim(DataPathShow).empty() ? DataPath : DataPathShow));
    }
    SetTwipsTop(Panel3D1, TwipsTop(mainpanel));
    const double width = TwipsWidth(this);
    SetTwipsLeft(Panel3D1, width > NarrowMainWindow ? (width - TwipsWidth(Panel3D1)) / 2 : NarrowPanelLeft);
    Panel3D1->show();
    Panel3D1->raise();
    HelpContextID = ListPanelHelpContext;
    mainpanel->hide();
    AboutPanel->hide();
    OpenPanelX->hide();
    if (NoKWPATHfile->isVisibleTo(this)) {
        NoKWPATHfile->Cls();
        for (int line : {310, 311, 312})
            NoKWPATHfile->Print(MainCaptions[static_cast<std::size_t>(line)]);
    }
    Combo1->setFocus();
}

void KWMain::Command3_Click()
{
    ProcTrace trace("+Command3_Click", KWMAIN);
    HelpContextID = MainHelpContext;
    // Windows still editing the open database are closed first; one that
    // will not close keeps that database open and the list on screen.
    if (!CloseDatabaseWindows())
        return;
    FallbackPath = DataPath;
    Panel3D1->hide();
    DoEvents(2);
    CloseFiles();
    DataPath = FolderText(Trim(fromQt(Combo1->currentText())));
    ForgetDatabaseState();
    OpenOrCreateDir();
}

void KWMain::Combo1_DblClick()
{
    ProcTrace trace("+Combo1_DblClick", KWMAIN);
    Command3_Click();
}

void KWMain::Command4_Click()
{
    ProcTrace trace("+Command4_Click", KWMAIN);
    HelpContextID = MainHelpContext;
    Panel3D1->hide();
    DoEvents();
}

void KWMain::EditList_Click()
{
    ProcTrace trace("+EditList_Click", KWMAIN);
    ReturnText = DatabaseListName;
    const std::filesystem::path file = DatabaseListFile();
    std::ofstream(file, std::ios::binary | std::ios::app).close();
    EditTextFile(file);
    openlistdatabase_Click();
}

} // namespace kw
