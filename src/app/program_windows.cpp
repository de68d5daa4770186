#include "app/program_windows.h"

#include "common/error_trap.h"
#include "dialogs/error_report_form.h"
#include "dialogs/msgboxj15_form.h"
#include "gedcom/gedcomin_form.h"
#include "gedcom/gedcomout_form.h"
#include "gedcom/msgboxj12_form.h"
#include "options/options_form.h"
#include "platform/window_openers.h"

namespace kw {

namespace {

struct OpenerRow {
    const char* window;
    void (*show)(const ShowRequest&);
};

// The main window's windows decide modality themselves, so they are not
// handed the request; the boxes that engines ask for read its inputs.
constexpr OpenerRow OpenerRows[] = {
    {"GEDCOMIN", [](const ShowRequest&) { ShowGedcomImport(); }},
    {"GEDCOMOUT", [](const ShowRequest&) { ShowGedcomExport(); }},
    {"OptionsFRM", [](const ShowRequest&) { ShowOptionsForm(); }},
    {"msgboxj12FRM", ShowMsgboxj12},
    {"msgboxj15FRM", ShowMsgboxj15},
    {ErrorReportWindow, ShowErrorReport},
};

} // namespace

void InstallWindowOpeners()
{
    for (const OpenerRow& row : OpenerRows)
        SetWindowOpener(row.window, row.show);
}

} // namespace kw
