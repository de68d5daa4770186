#include "gedcom/source_select_gedcom_form.h"

#include "common/error_trap.h"
#include "common/messages.h"
#include "gedcom/gedcom_import_run.h"
#include "platform/control_kit.h"
#include "platform/geometry.h"
#include "platform/main_window_geometry.h"
#include "platform/ui.h"
#include "platform/window_registry.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace kw {

namespace {

constexpr const char* SOURCESELECTGEDCOM = "SourceSelectGedcom";
constexpr int FirstField = 26;
// The caption message of each field box.
constexpr std::array<int, 15> FieldMessages = {1125, 1126, 1127, 1128, 1129, 1130, 1131, 1132,
                                               1133, 1110, 1132, 1133, 1135, 1134, 1110};
constexpr std::size_t MasterFields = 10;

int16_t& FieldOption(std::size_t i) { return GedOptions[FirstField + i]; }

} // namespace

SourceSelectGedcom::SourceSelectGedcom()
{
    windows().add("SourceSelectGedcom", this);
    SetCaption(this, MSG[1031]);
    SetTwips(this, 0, 0, 9000, 7200);
    CreateControls(this, {
                             {Label1, MSG[1098] + " " + MSG[1099] + " " + MSG[1100] + " " + MSG[1101] + " " + MSG[1102],
                              {240, 120, 8520, 900}, ControlFlags::WordWrap},
                             {Option1, MSG[1104], {240, 1080, 8520, 285}},
                             {Option2, MSG[1105] + " " + MSG[1106], {240, 1380, 8520, 285}},
                             {Option3, MSG[1107], {240, 1680, 8520, 285}},
                         });
    for (std::size_t i = 0; i < FieldCHK.size(); ++i) {
        const bool master = i < MasterFields;
        const double row = static_cast<double>(master ? i : i - MasterFields);
        FieldCHK[i] = NewControl<QCheckBox>(this, MSG[static_cast<std::size_t>(FieldMessages[i])],
                                            {master ? 480.0 : 4680.0, 2100 + 300 * row, 3900, 285});
        connect(FieldCHK[i], &QCheckBox::clicked, this, &SourceSelectGedcom::FieldCHK_Click);
    }
    FieldCHK[9]->hide();
    FieldCHK[14]->hide();
    CreateControls(this, {
                             {Check1, MSG[1183] + " " + MSG[1184] + " " + MSG[1185], {240, 5160, 8520, 285}},
                             {Check2, MSG[6289] + " " + MSG[6290], {240, 5460, 8520, 285}},
                             {Check3, MSG[7518] + " " + MSG[7519], {240, 5760, 8520, 285}},
                             {Command1, "OK", {3600, 6240, 1800, 495}},
                         });
    connect(Command1, &QPushButton::clicked, this, &SourceSelectGedcom::Command1_Click);
    Form_Load();
}

void SourceSelectGedcom::Form_Load()
{
    ProcTrace trace("+Form_Load", SOURCESELECTGEDCOM);
    CentreWithinMainWindowSize(this, CentreAxes::BothWays);
    switch (GedOptions[12]) {
    case 30:
        // The older code: every field but the abbreviation.
        for (std::size_t i = 0; i < FieldCHK.size(); ++i)
            FieldOption(i) = 1;
        FieldOption(4) = 0;
        Option3->setChecked(true);
        break;
    case 40: Option2->setChecked(true); break;
    case 50: Option3->setChecked(true); break;
    default: Option1->setChecked(true); break;
    }
    for (std::size_t i = 0; i < FieldCHK.size(); ++i)
        FieldCHK[i]->setChecked(FieldOption(i) == 1);
    Check1->setChecked(GedOptions[41] == 1);
    Check2->setChecked(GedOptions[14] == 14);
    Check3->setChecked(GedOptions[42] == 1);
}

void SourceSelectGedcom::FieldCHK_Click() { Option3->setChecked(true); }

void SourceSelectGedcom::Command1_Click()
{
    ProcTrace trace("+Command1_Click", SOURCESELECTGEDCOM);
    if (Option1->isChecked())
        GedOptions[12] = 24;
    else if (Option2->isChecked())
        GedOptions[12] = 40;
    else {
        GedOptions[12] = 50;
        bool any = false;
        for (std::size_t i = 0; i < FieldCHK.size(); ++i) {
            FieldOption(i) = FieldCHK[i]->isChecked() ? 1 : 0;
            any = any || FieldCHK[i]->isChecked();
        }
        if (!any) {
            ui().msgBox(MSG[1113] + " " + MSG[1114], vbOKOnly);
            GedOptions[12] = 18;
        }
    }
    GedOptions[41] = Check1->isChecked() ? 1 : 0;
    GedOptions[14] = Check2->isChecked() ? 14 : 0;
    GedOptions[42] = Check3->isChecked() ? 1 : 0;
    accept();
}

} // namespace kw
