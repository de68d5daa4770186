#include "gedcom/note_select_gedcom_form.h"

#include "common/error_trap.h"
#include "common/messages.h"
#include "platform/control_kit.h"
#include "platform/geometry.h"
#include "platform/main_window_geometry.h"
#include "platform/ui.h"
#include "platform/window_registry.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace kw {

namespace {

constexpr const char* NOTESELECTGEDCOM = "NoteSelectGedcom";
constexpr std::array<const char*, 8> KindCaptions = {
    "", "not designated or blank", "All Reports", "Group Sheet", "Book Reports", "1", "2", "3"};

std::string JoinedMessages(int first, int last)
{
    std::string text;
    for (int n = first; n <= last; ++n)
        text += (n == first ? "" : " ") + MSG[static_cast<std::size_t>(n)];
    return text;
}

} // namespace

NoteSelectGedcom::NoteSelectGedcom()
{
    windows().add("NoteSelectGedcom", this);
    SetCaption(this, MSG[1032]);
    SetTwips(this, 0, 0, 6000, 5400);
    CreateControls(this, {
                             {Label1, JoinedMessages(1087, 1092), {240, 120, 5520, 1200}, ControlFlags::WordWrap},
                             {Label2, MSG[1094], {240, 1440, 5520, 285}},
                         });
    for (std::size_t k = 1; k < NoteCHK.size(); ++k)
        NoteCHK[k] = NewControl<QCheckBox>(this, KindCaptions[k], {480, 1800 + 360 * static_cast<double>(k - 1), 5000, 285});
    Command1 = NewControl<QPushButton>(this, "OK", {2100, 4500, 1800, 495});
    connect(Command1, &QPushButton::clicked, this, &NoteSelectGedcom::Command1_Click);
    CentreWithinMainWindowSize(this, CentreAxes::Horizontally);
}

void NoteSelectGedcom::Command1_Click()
{
    ProcTrace trace("+Command1_Click", NOTESELECTGEDCOM);
    bool any = false;
    for (std::size_t k = 1; k < NoteCHK.size(); ++k) {
        NoteWhereChosen[k] = NoteCHK[k]->isChecked() ? 1 : 0;
        any = any || NoteCHK[k]->isChecked();
    }
    if (!any)
        ui().msgBox(MSG[1095], vbOKOnly);
    accept();
}

} // namespace kw
