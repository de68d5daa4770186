// The main window's commands that open another part of the program: each menu
// item or button here hands over to the window or utility that does the work.

#include "app/main_window.h"

#include "common/error_trap.h"
#include "common/globals.h"
#include "common/language_change.h"
#include "gedcom/gedcom_import_dialog.h"
#include "tools/attachment_paths.h"
#include "tools/custom_event_builder.h"
#include "tools/date_scramble.h"
#include "tools/person_repair.h"
#include "tools/source_repair.h"
#include "ui/gedcomout_form.h"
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

// The GEDCOM windows show the hourglass until they are up.
void KWMain::showGedcomWindow(const char* handler, void (*show)())
{
    ProcTrace trace(handler, KWMAIN, ProcTrace::WithHandler);
    setBusyPointer(true);
    RunTrapped(trace, show);
    setBusyPointer(false);
}

void KWMain::gimport_Click()
{
    showGedcomWindow("+gimport_Click", ShowGedcomImport);
}

void KWMain::gedexport_Click()
{
    SignalCode = 44;
    showGedcomWindow("+gedexport_Click", ShowGedcomExport);
}

void KWMain::connectCommands()
{
    for (const CommandRow& row : Commands)
        connect(menuItem(std::string(row.item)), &QAction::triggered, this, row.command);
    for (const char* button : LanguageButtons)
        connect(static_cast<QPushButton*>(control(button)), &QPushButton::clicked, this, changelang_Click);
    connect(menuItem("gimport"), &QAction::triggered, this, &KWMain::gimport_Click);
    connect(menuItem("gedexport"), &QAction::triggered, this, &KWMain::gedexport_Click);
    for (int index = 0; index < FixpathEntries; ++index)
        connect(menuItem("Fixpath", index), &QAction::triggered, this, [this, index] { Fixpath_Click(index); });
}

} // namespace kw
