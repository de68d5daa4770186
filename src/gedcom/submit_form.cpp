#include "gedcom/submit_form.h"

#include "common/error_trap.h"
#include "common/file_utils.h"
#include "common/globals.h"
#include "platform/codepage.h"
#include "platform/control_kit.h"
#include "platform/geometry.h"
#include "platform/main_window_geometry.h"
#include "platform/window_registry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <fstream>
#include <string>

namespace kw {

namespace {

constexpr const char* SUBMITFRM = "SUBMITFRM";
// A main window at most this wide leaves the dialog at its design left.
constexpr double NarrowestMainToCentreOver = 4000;
constexpr std::array<const char*, 6> FieldNames = {"Name", "Address", "Address", "Address", "Phone", "Email"};

} // namespace

std::filesystem::path SubmitterFile() { return std::filesystem::path(ProgramPath) / "Submittr.KW"; }

SubmitFRM::SubmitFRM()
{
    windows().add("SubmitFRM", this);
    createControls();
    connectEvents();
    Form_Load();
}

SubmitFRM::~SubmitFRM() = default;

void SubmitFRM::createControls()
{
    setWindowTitle(QStringLiteral("Submitter Information"));
    SetTwips(this, 0, 1000, 7200, 5400);
    Label2 = NewControl<QLabel>(
        this,
        "If you are giving the gedcom file to someone else, you may enter information below so that people may "
        "contact you if they have any questions about the gedcom file.  If you are not giving the gedcom file to "
        "another person, just pick Cancel.",
        {240, 120, 6720, 1200}, ControlFlags::WordWrap);
    for (std::size_t i = 0; i < Text1.size(); ++i) {
        const double top = 1440 + 480 * static_cast<double>(i);
        CreateControls(this, {
                                 {Label1[i], FieldNames[i], {240, top, 1200, 315}},
                                 {Text1[i], "", {1560, top, 5400, 315}},
                             });
    }
    CreateControls(this, {
                             {Command1, "OK", {1560, 4440, 1800, 495}},
                             {Command2, "Cancel", {4080, 4440, 1800, 495}},
                         });
}

void SubmitFRM::connectEvents()
{
    connect(Command1, &QPushButton::clicked, this, &SubmitFRM::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &SubmitFRM::Command2_Click);
}

void SubmitFRM::Form_Load()
{
    ProcTrace trace("+Form_Load", SUBMITFRM);
    CentreOverMainWindow(this, NarrowestMainToCentreOver);
    std::ifstream in(SubmitterFile(), std::ios::binary);
    std::string line;
    for (QLineEdit* box : Text1) {
        if (!std::getline(in, line))
            break;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        SetCaption(box, line);
    }
}

void SubmitFRM::Command1_Click()
{
    ProcTrace trace("+Command1_Click", SUBMITFRM);
    std::string text;
    for (const QLineEdit* box : Text1)
        text += fromQt(box->text()) + "\r\n";
    ReplaceFileContents(SubmitterFile(), text);
    accept();
}

void SubmitFRM::Command2_Click() { reject(); }

} // namespace kw
