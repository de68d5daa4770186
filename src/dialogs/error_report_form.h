#pragma once
// The error report: the window that shows an error reported by a procedure's
// error handler, with the procedure stack at that moment (where the error came
// from and where it was caught), and the errors reported while it is open.
// After it closes the program's own advice for common errors follows.

#include <QDialog>

#include <cstdint>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace kw {

// True while the error report is shown; errors reported meanwhile become
// cascade rows of the open report.
inline bool ReportOpen = false;

// Shows the error report for an error caught by procName of fileName, then the
// advice for the error. The error text comes complete (with its description).
void ShowError(int16_t errorNumber, const std::string& errorText, const std::string& fileName,
               const std::string& procName);

struct ShowRequest;

// The opener of the error report: ShowError with the request's inputs.
void ShowErrorReport(const ShowRequest& request);

class ErrorReportForm : public QDialog {
    Q_OBJECT
public:
    ErrorReportForm();

    // Fills the stack list from a listed copy of the stack (slot 0 unused):
    // topSlot is where the error came from, trapSlot the reporting procedure
    // (0 when it is not on the stack).
    void FillStackList(const std::vector<std::string>& list, int topSlot, int trapSlot);
    // Adds an error reported while the window is open.
    void AddCascadeRow(int16_t errorNumber, const std::string& entryText);
    // -1 for a marked stack row (origin or trap), 0 otherwise.
    int ItemData(int row) const;

    void Form_Load();
    void cmdPrint_Click();
    void cmdClose_Click();
    void lstStack_Click();
    void lstStack_GotFocus();
    void lstCascade_Click();
    void lstCascade_GotFocus();

    QLabel* lblError;
    QLabel* lblErr;
    QLabel* lblErrMsg;
    QLabel* Label1;
    QLabel* lblStack1;
    QLabel* lblStack2;
    QPushButton* cmdPrint;
    QPushButton* cmdClose;
    QLineEdit* txtStack;
    QListWidget* lstStack;
    QLabel* lblCascade1;
    QLabel* lblCascade2;
    QLineEdit* txtCascade;
    QListWidget* lstCascade;

    // The window's block of the language file (the lines after its separator).
    std::vector<std::string> LanguageTexts;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void connectEvents();

    bool stackClickRunning_ = false;
    bool cascadeClickRunning_ = false;
};

} // namespace kw
