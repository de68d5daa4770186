#pragma once
// Reads the error report window as the user sees it and closes it, for tests
// of code that reports errors.

#include "common/error_trap.h"
#include "dialogs/error_report_form.h"
#include "platform/codepage.h"
#include "platform/window_openers.h"
#include "support/scripted_ui.h"

#include <QLabel>
#include <QListWidget>

#include <functional>
#include <string>
#include <vector>

namespace kw::test {

// While it lives, the error trap shows the real error report window, as in the
// program.
struct ScopedErrorReportWindow {
    ScopedWindowOpener opener{ErrorReportWindow, ShowErrorReport};
};

struct ReportSeen {
    std::string number;
    std::string text;
    std::vector<std::string> rows;   // stack rows as shown
    std::vector<bool> selected;      // per stack row
};

// Queues the answer to the next error report: records it into `seen`, runs
// `whileOpen` on the open window, then presses Close.
inline void CloseNextReport(ScriptedUi& ui, ReportSeen& seen,
                            std::function<void(ErrorReportForm&)> whileOpen = {})
{
    ui.answerModal([&seen, whileOpen](QDialog& dialog) {
        auto& form = static_cast<ErrorReportForm&>(dialog);
        seen.number = fromQt(form.lblErr->text());
        seen.text = fromQt(form.lblErrMsg->text());
        for (int row = 0; row < form.lstStack->count(); ++row) {
            seen.rows.push_back(fromQt(form.lstStack->item(row)->text()));
            seen.selected.push_back(form.lstStack->item(row)->isSelected());
        }
        if (whileOpen)
            whileOpen(form);
        form.cmdClose_Click();
        return 0;
    });
}

} // namespace kw::test
