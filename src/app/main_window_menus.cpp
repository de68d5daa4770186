#include "app/main_window.h"
#include "app/window_commands.h"
#include "platform/window_openers.h"

#include "common/error_trap.h"
#include "common/messages.h"
#include "platform/codepage.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>
#include <array>
#include <string_view>

namespace kw {

namespace {

constexpr const char* KWMAIN = "KWMAIN";

// One row per menu and menu item, in menu order. A row without a parent is a
// menu of the menu bar; a row whose name is "-" is a separator line. Captions
// are the English ones; the language tables set them anew when a language is loaded.
struct MenuRow {
    std::string_view name;
    int index;
    std::string_view parent;
    std::string_view caption;
    bool submenu = false;
};

constexpr MenuRow MenuRows[] = {
    {"file", -1, "", "&File", true},
    {"openfile", -1, "file", "&Open database"},
    {"openlistdatabase", -1, "file", "O&pen list of databases"},
    {"statistics", -1, "file", "&Database statistics"},
    {"Qualmenu", -1, "file", "&Quality check"},
    {"backupdata", -1, "file", "&Backup data files"},
    {"RestoreMNU", -1, "file", "&Restore data files"},
    {"locationM", -1, "file", "&Location", true},
    {"locationchange", -1, "locationM", "Change &Location globally"},
    {"Delloc", -1, "locationM", "&Delete unused locations"},
    {"SourceM", -1, "file", "&Sources", true},
    {"sourcechange", -1, "SourceM", "Change &Source globally"},
    {"CombineSourceMNU", -1, "SourceM", "Combine Duplicate Sources"},
    {"delesour", -1, "SourceM", "&Delete unused sources"},
    {"SourceMediaMNU", -1, "SourceM", "Change Media for Sources imported from Gedcom"},
    {"sourcemissingMNU", -1, "SourceM", "Change [message missing] in Source Comments to Abbreviation"},
    {"RepositoryMNU", -1, "file", "Repository", true},
    {"RepChangeMNU", -1, "RepositoryMNU", "Change globally"},
    {"RepoDupMNU", -1, "RepositoryMNU", "Combine Duplicate"},
    {"RepoDelMNU", -1, "RepositoryMNU", "Delete unused"},
    {"DeleteREPOX", -1, "RepositoryMNU", "Delete Links to Missing Repositories"},
    {"GeneralTodoMNU", -1, "file", "General 'To Do' Items"},
    {"convertdate", -1, "file", "Convert Date Format"},
    {"convert45", -1, "file", "Convert KW 4.5 database"},
    {"convert", -1, "file", "Con&vert KW5 data to KW6"},
    {"gedimport", -1, "file", "&Gedcom ", true},
    {"gimport", -1, "gedimport", "Import"},
    {"gedexport", -1, "gedimport", "Export"},
    {"split", -1, "file", "&Split database"},
    {"merge", -1, "file", "&Merge databases"},
    {"UtilitiesMNU", -1, "file", "Utilities", true},
    {"GlobalSRMNU", -1, "UtilitiesMNU", "Global search and replace"},
    {"GlobalREFMNU", -1, "UtilitiesMNU", "Global change of Ref Num field"},
    {"GlobalEventmnu", -1, "UtilitiesMNU", "Global Event Sort"},
    {"GlobalNoteMNU", -1, "UtilitiesMNU", "Global search and replace of Notes"},
    {"GlobalDesc2Name", -1, "UtilitiesMNU", "Global change of Other event to alternate Name"},
    {"GlobalMarriageMNU", -1, "UtilitiesMNU", "Global Marriage Sort"},
    {"RemoveCRcmd", -1, "UtilitiesMNU", "Remove carriage returns from text files"},
    {"RemoveCRENDcmd", -1, "UtilitiesMNU", "Remove carriage returns from END of text files"},
    {"AddSourMNU", -1, "UtilitiesMNU", "Add a source to a range of people"},
    {"importcommaMNU", -1, "UtilitiesMNU", "Import comma-delimited file"},
    {"convertlastmnu", -1, "UtilitiesMNU", "Convert Names from Last, First to First Last"},
    {"Finddt6", -1, "UtilitiesMNU", "Find KW6 database"},
    {"Finddt6one", -1, "UtilitiesMNU", "Find KW6 database and show first person"},
    {"FlagMNU", -1, "UtilitiesMNU", "Flag a group of people"},
    {"LimitEventsmnu", -1, "UtilitiesMNU", "Limit Events to show on Edit"},
    {"infiniteloopmnu", -1, "UtilitiesMNU", "Find Infinite Loop"},
    {"PalmMNU", -1, "UtilitiesMNU", "Create Palm database"},
    {"CompareMNU", -1, "UtilitiesMNU", "Compare Two Databases"},
    {"FindDupMNU", -1, "UtilitiesMNU", "Find Duplicates in the database"},
    {"Fixpath", 0, "UtilitiesMNU", "Fix text path"},
    {"Fixpath", 1, "UtilitiesMNU", "Fix picture path"},
    {"Fixpath", 2, "UtilitiesMNU", "Fix media path"},
    {"AddBackMNU", -1, "UtilitiesMNU", "Add back a deleted KW number"},
    {"CreateCustomEventsMNU", -1, "UtilitiesMNU", "Create CustomEvents.KW file"},
    {"EventSearchMNU", -1, "UtilitiesMNU", "Search for invalid Event numbers"},
    {"blankmnu", -1, "UtilitiesMNU", "Blank out the Sort name and Last name"},
    {"rebuildkwperson", -1, "UtilitiesMNU", "rebuild kwperson from kwfixfle.sav"},
    {"scrambledatesmnu", -1, "UtilitiesMNU", "scramble dates"},
    {"printersetup", -1, "file", "Printer set&up"},
    {"optionm", -1, "file", "Op&tions"},
    {"exitMNU", -1, "file", "E&xit Kinwell"},
    {"Editmnu", -1, "", "&Edit"},
    {"Descend", -1, "", "&Descendant", true},
    {"tree", -1, "Descend", "&Tree chart"},
    {"boxchart", -1, "Descend", "&Box chart"},
    {"family4", -1, "Descend", "&4 family box chart"},
    {"descendant", -1, "Descend", "&Descendant"},
    {"register", -1, "Descend", "&Register book"},
    {"indent", -1, "Descend", "&Indented book"},
    {"CountOfD", -1, "Descend", "&Count of descendants"},
    {"DescMarrRecordsmnu", -1, "Descend", "Descendant (marriage records)"},
    {"ancestor", -1, "", "&Ancestor", true},
    {"Anchart", -1, "ancestor", "&Ancestor chart"},
    {"collapsed", -1, "ancestor", "&Collapsed ancestor (1 line)"},
    {"colboxmnu", -1, "ancestor", "Collapsed ancestor (box)"},
    {"timeline", -1, "ancestor", "&Time line"},
    {"Ahnen", -1, "ancestor", "Ahnentafel &book"},
    {"Ahnencustom", -1, "ancestor", "Ahnentafel custo&m list"},
    {"AncBoxMNU", -1, "ancestor", "Ancestor box chart"},
    {"AncFanMNU", -1, "ancestor", "Ancestor fan chart"},
    {"Lists", -1, "", "&Lists", true},
    {"alpharep", -1, "Lists", "&Alphabetical report"},
    {"numerrep", -1, "Lists", "&Numerical report"},
    {"refrep", -1, "Lists", "&Reference order report"},
    {"WordSearch", -1, "Lists", "&Word search report"},
    {"birthday", -1, "Lists", "&Birthday/anniversary "},
    {"missingRpt", -1, "Lists", "&Missing information report"},
    {"missingSourcesrpt", -1, "Lists", "Missing sources report"},
    {"surnameMNU", -1, "Lists", "List of surnames"},
    {"WitListMNU", -1, "Lists", "&Witness list"},
    {"todoMNU", -1, "Lists", "'To Do' report"},
    {"-", -1, "Lists", ""},
    {"alpha", -1, "Lists", "Alpha&betical display"},
    {"alphafirst", -1, "Lists", "Alphabetical display (first name)"},
    {"number", -1, "Lists", "N&umerical display"},
    {"reforder", -1, "Lists", "Reference &order display"},
    {"unconnect", -1, "Lists", "Unconnected people"},
    {"secondarymnu", -1, "Lists", "People with secondary parents"},
    {"-", -1, "Lists", ""},
    {"Location", -1, "Lists", "&Locations"},
    {"locevents", -1, "Lists", "Locations with e&vents"},
    {"sources", -1, "Lists", "&Sources"},
    {"otherrep", -1, "", "&Other", true},
    {"Group", -1, "otherrep", "&Group sheets"},
    {"IndividualMNU", -1, "otherrep", "Individual sheet"},
    {"computeMNU", -1, "otherrep", "&Compute relationship"},
    {"reasonablemnu", -1, "otherrep", "&Reasonableness check"},
    {"graphMNU", -1, "otherrep", "Graphic charts"},
    {"TTMNU", -1, "otherrep", "Tiny Tafel file"},
    {"PictureSum", -1, "otherrep", "Picture summary"},
    {"UnlinkedMNU", -1, "otherrep", "Unlinked branches"},
    {"TimeIndMnu", -1, "otherrep", "Time line of an individual"},
    {"AllRelativesMNU", -1, "otherrep", "All Relatives"},
    {"help", -1, "", "&Help", true},
    {"tablecontents", -1, "help", "&Table of Contents"},
    {"mnuHelpSearch", -1, "help", "&Search for Help On . . ."},
    {"helponhelp", -1, "help", "&Help on using help"},
    {"changelang", -1, "help", "Change &language"},
    {"set640", -1, "help", "set to 640 x 480"},
    {"set800", -1, "help", "set to 800 by 600"},
    {"set1024", -1, "help", "set to 1024 by 768"},
    {"set1280", -1, "help", "set to 1280 by 900"},
    {"set1440", -1, "help", "set to 1440 by 900"},
    {"verifyvbx", -1, "help", "Check for a newer &version"},
    {"Techsupp", -1, "help", "Tech&nical Support"},
    {"aboutkw", -1, "help", "&About Kinwell"},
};

// Menu items of commands that are not part of the program yet and have no
// row in the command tables. A command that shows a window is disabled by
// its row for as long as the window has no opener.
constexpr std::string_view PendingMenuItems[] = {
    "tree", "timeline", "WordSearch", "WitListMNU", "todoMNU", "unconnect", "TTMNU", "UnlinkedMNU", "TimeIndMnu",
    "verifyvbx",
};

// Items that are disabled for good: their commands do nothing.
constexpr std::string_view InactiveMenuItems[] = {"convert45", "mnuHelpSearch", "helponhelp"};

// Items hidden until a key reveals them (Shift+F5, Shift+F3); the date
// scrambling command stays hidden for good.
constexpr std::string_view HiddenMenuItems[] = {
    "RemoveCRENDcmd", "blankmnu", "convertlastmnu", "GlobalNoteMNU", "EventSearchMNU", "Finddt6one",
    "DeleteREPOX", "sourcemissingMNU", "SourceMediaMNU", "set1280", "importcommaMNU", "GlobalDesc2Name",
    "CreateCustomEventsMNU", "FindDupMNU", "scrambledatesmnu",
};

template <std::size_t N>
bool Listed(const std::string_view (&names)[N], const std::string& name)
{
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

} // namespace

bool IsMenuItemPending(const std::string& name)
{
    if (Listed(PendingMenuItems, name))
        return true;
    const WindowCommand* command = FindWindowCommand(name);
    return command && *command->window != '\0' && !HasWindowOpener(command->window);
}

void KWMain::buildMenus()
{
    ProcTrace trace("-buildMenus", KWMAIN);
    std::map<std::string_view, QMenu*> menus;
    for (const MenuRow& row : MenuRows) {
        const QString caption = toQt(row.caption);
        QMenu* parent = row.parent.empty() ? nullptr : menus.at(row.parent);
        if (row.name == "-") {
            parent->addSeparator();
            continue;
        }
        QAction* action = nullptr;
        if (row.submenu) {
            QMenu* menu = parent ? parent->addMenu(caption) : menuBar_->addMenu(caption);
            menus[row.name] = menu;
            action = menu->menuAction();
        } else {
            action = parent ? parent->addAction(caption) : menuBar_->addAction(caption);
        }
        const std::string name(row.name);
        action->setObjectName(QString::fromLatin1(row.name.data(), static_cast<qsizetype>(row.name.size())));
        action->setEnabled(!IsMenuItemPending(name) && !Listed(InactiveMenuItems, name));
        action->setVisible(!Listed(HiddenMenuItems, name));
        menuItems_[{name, row.index}] = action;
    }
}

} // namespace kw
