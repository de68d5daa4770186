#include "dialogs/msgboxj15_form.h"

#include "common/error_trap.h"
#include "common/globals.h"
#include "common/messages.h"
#include "platform/control_kit.h"
#include "platform/geometry.h"
#include "platform/printer_device.h"
#include "platform/ui.h"
#include "platform/window_openers.h"
#include "platform/window_registry.h"
#include "dialogs/message_box_form.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include <array>

namespace kw {

namespace {

constexpr const char* MSGBOXJ15 = "MSGBOXJ15";
constexpr char CR = '\r';

// An hourglass left by the operation that failed goes away.
void ResetMousePointers()
{
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    if (QWidget* main = windows().find("KWMain"))
        main->unsetCursor();
}

} // namespace

msgboxj15FRM::msgboxj15FRM()
{
    windows().add("msgboxj15FRM", this);
    createControls();
    connectEvents();
    Form_Load();
}

void msgboxj15FRM::createControls()
{
    SetTwips(this, 0, 1200, 7800, 4500);
    CreateControls(this, {
                             {Label1, "", {240, 120, 7320, 3600}},
                             {Command1, "", {240, 3840, 3480, 495}},
                             {ContinueCMD, "", {3840, 3840, 1680, 495}},
                             {QuitCMD, "", {5640, 3840, 1920, 495}},
                         });
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Command1->setDefault(true);
    Command1->setFocus();
}

void msgboxj15FRM::connectEvents()
{
    connect(Command1, &QPushButton::clicked, this, &msgboxj15FRM::Command1_Click);
    connect(ContinueCMD, &QPushButton::clicked, this, &msgboxj15FRM::ContinueCMD_Click);
    connect(QuitCMD, &QPushButton::clicked, this, &msgboxj15FRM::QuitCMD_Click);
}

std::string msgboxj15FRM::Directions()
{
    const bool apostrophe = DataPathShow.find('\'') != std::string::npos;
    const std::array<std::string, 13> lines = {
        MSG[6169],
        MSG[6170] + " " + DataPathShow,
        MSG[6171],
        MSG[6172],
        MSG[6173],
        MSG[6174],
        MSG[6175],
        MSG[6176] + " " + MSG[6177],
        MSG[6178],
        MSG[6179],
        MSG[6180],
        apostrophe ? MSG[6181] : MSG[6184],
        apostrophe ? MSG[6182] : MSG[6185],
    };
    std::string text = lines[0];
    for (std::size_t i = 1; i < lines.size(); ++i)
        text += CR + lines[i];
    return text;
}

void msgboxj15FRM::Form_Load()
{
    ProcTrace trace("+Form_Load", MSGBOXJ15, ProcTrace::WithHandler);
    RunTrapped(trace, [&] {
        CentreOnFrame(*this);
        ResetMousePointers();
        if (DataPathShow.empty())
            DataPathShow = DataPath;
        SetCaption(Label1, Directions());
        SetCaption(Command1, MSG[6186]);
        SetCaption(ContinueCMD, MSG[5813]);
        SetCaption(QuitCMD, MSG[6187]);
        SetCaption(this, MSG[6169]);
    });
}

void msgboxj15FRM::Command1_Click()
{
    ProcTrace trace("+Command1_Click", MSGBOXJ15, ProcTrace::WithHandler);
    RunTrapped(trace, [&] {
        // A missing or failing printer prints nothing and says nothing; the box stays open.
        Printer().Print(Directions());
        Printer().EndDoc();
    });
}

void msgboxj15FRM::ContinueCMD_Click()
{
    ProcTrace trace("+ContinueCMD_Click", MSGBOXJ15, ProcTrace::WithHandler);
    RunTrapped(trace, [&] { done(Rejected); });
}

void msgboxj15FRM::QuitCMD_Click()
{
    ProcTrace trace("+QuitCMD_Click", MSGBOXJ15, ProcTrace::WithHandler);
    RunTrapped(trace, [&] {
        done(Rejected);
        // The same close as the user's own close of the frame: it ends the
        // program, or first closes a child window that is still open.
        if (QWidget* frame = windows().find("MDIForm1"))
            frame->close();
    });
}

void msgboxj15FRM::reject() { ContinueCMD_Click(); }

void ShowMsgboxj15(const ShowRequest&)
{
    msgboxj15FRM explanation;
    ui().showModal(explanation);
}

} // namespace kw
