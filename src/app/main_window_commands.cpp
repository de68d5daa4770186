// The main window's commands that open another part of the program: each menu
// item or button here hands over to the window or utility that does the work.

#include "app/main_window.h"

#include "common/error_trap.h"
#include "common/language_change.h"
#include "gedcom/gedcom_import_dialog.h"
#include "tools/attachment_paths.h"
#include "tools/custom_event_builder.h"
#include "tools/date_scramble.h"
#include "tools/person_repair.h"
#include "tools/source_repair.h"
#include "ui/options_form.h"

#include <QAction>
#include <QPushButton>

#include <functional>
#include <string_view>

namespace kw {

namespace {

constexpr const char* KWMAIN = "KWMAIN";

struct CommandRow {
    std::string_view item;
    void (*command)();
};

// Menu items whose command is one procedure of another module.
constexpr CommandRow Commands[] = {
    {"optionm", ShowOptionsForm},
    {"changelang", changelang_Click},
    {"AddBackMNU", AddBackDeletedNumbers},
    {"blankmnu", BlankSortAndLastNames},
    {"rebuildkwperson", RebuildPersonsFromRecoveryFile},
    {"CreateCustomEventsMNU", BuildCustomEventFiles},
    {"EventSearchMNU", SearchInvalidEventNumbers},
    {"SourceMediaMNU", ShiftImportedSourceMediaCodes},
    {"sourcemissingMNU", ReplaceMissingSourceComments},
    {"scrambledatesmnu", ScrambleDates},
    {"gimport", ShowGedcomImport},
};

// The language buttons all open the choice of language; none switches directly.
constexpr const char* LanguageButtons[] = {"Command6", "Command8", "Command9", "Command10"};

constexpr int FixpathEntries = 3;

} // namespace

void KWMain::Fixpath_Click(int index)
{
    ProcTrace trace("+Fixpath_Click", KWMAIN);
    RepairAttachmentPath(index);
}

void KWMain::connectCommands()
{
    for (const CommandRow& row : Commands)
        connect(menuItem(std::string(row.item)), &QAction::triggered, this, row.command);
    for (const char* button : LanguageButtons)
        connect(static_cast<QPushButton*>(control(button)), &QPushButton::clicked, this, changelang_Click);
    for (int index = 0; index < FixpathEntries; ++index)
        connect(menuItem("Fixpath", index), &QAction::triggered, this, [this, index] { Fixpath_Click(index); });
}

} // namespace kw
