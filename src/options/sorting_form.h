#pragma once
// The sort window: takes the numbered job a caller put into XSorting, sorts
// the job's work file with a progress bar and a Cancel button, and closes
// itself when the job ends. The caller waits while XSorting holds its code.
//
// The window's procedures make no trace entries: they show their own
// messages or beep.

#include <QDialog>

#include "common/sort_workfile.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace kw {

class Sorting : public QDialog, public SortProgress {
    Q_OBJECT
public:
    Sorting();

    void Form_Load();
    // Runs the job in XSorting; any other code gets a beep and a message and
    // stays pending. A second activation while a job runs starts nothing.
    void Form_Activate();
    // Cancel: the running job stops at its next progress step.
    void Command1_Click();

    QLabel* Label1;
    QLabel* Label2;
    QProgressBar* ProgressBar1;
    QPushButton* Command1;

private:
    void counted(int64_t records) override;
    bool advanced(int64_t done, int64_t maximum) override;

    void createControls();
    void connectEvents();

    bool running_ = false;
};

// Shows the sort window for the job in XSorting, creating it first when it is
// not loaded; the job starts once pending events run, and the window is
// unloaded when the job has cleared XSorting.
void ShowSorting();

// Makes ShowSorting the way RunSortJob shows its jobs; the program calls it at start.
void InstallSortingWindow();

} // namespace kw
