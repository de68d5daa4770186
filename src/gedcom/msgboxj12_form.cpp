#include "gedcom/msgboxj12_form.h"

#include "common/error_trap.h"
#include "common/globals.h"
#include "common/messages.h"
#include "gedcom/gedcom_import_run.h"
#include "platform/codepage.h"
#include "platform/control_kit.h"
#include "platform/ui.h"
#include "platform/window_openers.h"
#include "platform/window_registry.h"

#include <QLabel>
#include <QPushButton>

namespace kw {

namespace {
constexpr const char* MSGBOXJ12 = "MSGBOXJ12";
}

msgboxj12FRM::msgboxj12FRM()
{
    windows().add("msgboxj12FRM", this);
    createControls();
    connectEvents();
    Form_Load();
}

void msgboxj12FRM::createControls()
{
    const TwoAnswerControls controls = createTwoAnswerControls();
    Label1 = controls.text;
    OnlyOneCMD = controls.first;
    ContinueCMD = controls.second;
    ContinueCMD->setDefault(true);
    setFocusButton(ContinueCMD);
}

void msgboxj12FRM::connectEvents()
{
    connect(OnlyOneCMD, &QPushButton::clicked, this, &msgboxj12FRM::OnlyOneCMD_Click);
    connect(ContinueCMD, &QPushButton::clicked, this, &msgboxj12FRM::ContinueCMD_Click);
}

void msgboxj12FRM::Form_Load()
{
    ProcTrace trace("+Form_Load", MSGBOXJ12, ProcTrace::WithHandler);
    RunTrapped(trace, [&] {
        CentreOnFrame(*this);
        SetCaption(this, MSG[6134]);
        SetCaption(Label1, InputPrompt);
        SetCaption(OnlyOneCMD, MSG[6138]);
        SetCaption(ContinueCMD, MSG[5813]);
    });
}

void msgboxj12FRM::OnlyOneCMD_Click()
{
    ProcTrace trace("+OnlyOneCMD_Click", MSGBOXJ12, ProcTrace::WithHandler);
    RunTrapped(trace, [&] {
        MissingSourceQuiet = 1;
        done(Accepted);
    });
}

void msgboxj12FRM::ContinueCMD_Click()
{
    ProcTrace trace("+ContinueCMD_Click", MSGBOXJ12, ProcTrace::WithHandler);
    RunTrapped(trace, [&] {
        SignalCode = 2;
        done(Accepted);
    });
}

void ShowMsgboxj12(const ShowRequest& request)
{
    InputPrompt = request.input("Prompt");
    msgboxj12FRM box;
    ui().showModal(box);
}

} // namespace kw
