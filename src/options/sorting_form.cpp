#include "options/sorting_form.h"

#include "common/globals.h"
#include "common/messages.h"
#include "domain/sort_jobs.h"
#include "platform/codepage.h"
#include "platform/control_kit.h"
#include "platform/geometry.h"
#include "platform/runtime.h"
#include "platform/ui.h"
#include "platform/window_registry.h"

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cstdint>
#include <string>

namespace kw {

namespace {

constexpr const char* WindowName = "Sorting";
constexpr int CancelWord = 82;
constexpr int CaptionMessage = 204;
constexpr int PleaseWaitMessage = 205;

Sorting* LoadedSorting()
{
    return static_cast<Sorting*>(windows().find(WindowName));
}

// The activation: runs the pending job, then unloads the window once the job
// has ended. The unloading is done here, outside the window's own procedures,
// which are on the stack while the job runs; a code that no job answers
// leaves the window open.
void ActivateSorting()
{
    QPointer<Sorting> window = LoadedSorting();
    if (window.isNull())
        return;
    const int16_t job = XSorting;
    window->Form_Activate();
    if (IsSortJob(job) && XSorting == 0 && !window.isNull())
        windows().unload(WindowName);
}

} // namespace

Sorting::Sorting()
{
    windows().add(WindowName, this);
    createControls();
    connectEvents();
    Form_Load();
}

void Sorting::createControls()
{
    SetTwips(this, 0, 0, 4680, 3192);
    CreateControls(this, {
                             {Label1, "", {480, 360, 3705, 495}},
                             {Label2, "", {1440, 1320, 1695, 495}},
                             {ProgressBar1, "", {360, 2160, 3855, 375}},
                             {Command1, "Cancel", {2760, 2760, 1455, 375}},
                         });
    ProgressBar1->setTextVisible(false);
}

void Sorting::connectEvents()
{
    connect(Command1, &QPushButton::clicked, this, &Sorting::Command1_Click);
}

void Sorting::Form_Load()
{
    SetTwipsTop(this, 1000);
    SetTwipsLeft(this, 1000);
    SetCaption(this, MSG[CaptionMessage]);
    SetCaption(Label1, MSG[PleaseWaitMessage]);
    SetCaption(Command1, ShortWords[CancelWord]);
    setVisible(true);
}

void Sorting::Form_Activate()
{
    if (running_)
        return;
    if (!IsSortJob(XSorting)) {
        ui().beep();
        ui().msgBox("Sort option x not available yet for this routine.  XSorting =" + Str(XSorting));
        return;
    }
    running_ = true;
    RunNumberedSortJob(this);
    running_ = false;
}

void Sorting::Command1_Click()
{
    StopFlag = 999;
}

void Sorting::counted(int64_t records)
{
    Label2->setText(QString::number(records));
    ProgressBar1->setRange(0, static_cast<int>(std::min<int64_t>(records + 1, INT32_MAX)));
    ProgressBar1->setValue(0);
}

bool Sorting::advanced(int64_t done, int64_t maximum)
{
    ProgressBar1->setValue(static_cast<int>(ProgressBar1->maximum() * done / maximum));
    DoEvents();
    return StopFlag != 999;
}

void ShowSorting()
{
    Sorting* window = LoadedSorting();
    if (window == nullptr)
        window = new Sorting;
    window->show();
    window->raise();
    QTimer::singleShot(0, window, &ActivateSorting);
}

void InstallSortingWindow()
{
    SortWindowOpener = &ShowSorting;
}

} // namespace kw
