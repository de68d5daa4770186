#include "gedcom/msgboxj8_form.h"

#include "common/error_trap.h"
#include "common/globals.h"
#include "common/messages.h"
#include "platform/control_kit.h"
#include "platform/window_registry.h"

#include <QLabel>
#include <QPushButton>

#include <utility>

namespace kw {

namespace {
constexpr const char* MSGBOXJ8 = "MSGBOXJ8";
}

msgboxj8FRM::msgboxj8FRM(std::string note) : note_(std::move(note))
{
    windows().add("msgboxj8FRM", this);
    createControls();
    connectEvents();
    Form_Load();
}

void msgboxj8FRM::createControls()
{
    const TwoAnswerControls controls = createTwoAnswerControls();
    Label1 = controls.text;
    OnlyOneCMD = controls.first;
    ContinueCMD = controls.second;
    setFocusButton(OnlyOneCMD);
}

void msgboxj8FRM::connectEvents()
{
    connect(OnlyOneCMD, &QPushButton::clicked, this, &msgboxj8FRM::OnlyOneCMD_Click);
    connect(ContinueCMD, &QPushButton::clicked, this, &msgboxj8FRM::ContinueCMD_Click);
}

void msgboxj8FRM::Form_Load()
{
    ProcTrace trace("+Form_Load", MSGBOXJ8, ProcTrace::WithHandler);
    RunTrapped(trace, [&] {
        CentreOnFrame(*this);
        SetCaption(this, MSG[5806]);
        SetCaption(Label1, MSG[5807] + " " + MSG[5808] + " " + MSG[5809] + " " + MSG[5810] + " " + MSG[5811] +
                               (note_.empty() ? "" : "\r\n\r\n" + note_));
        SetCaption(OnlyOneCMD, MSG[5812]);
        SetCaption(ContinueCMD, MSG[5813]);
    });
}

void msgboxj8FRM::OnlyOneCMD_Click()
{
    ProcTrace trace("+OnlyOneCMD_Click", MSGBOXJ8, ProcTrace::WithHandler);
    RunTrapped(trace, [&] {
        SignalCode = 1;
        done(Accepted);
    });
}

void msgboxj8FRM::ContinueCMD_Click()
{
    ProcTrace trace("+ContinueCMD_Click", MSGBOXJ8, ProcTrace::WithHandler);
    RunTrapped(trace, [&] {
        SignalCode = 2;
        done(Accepted);
    });
}

} // namespace kw
