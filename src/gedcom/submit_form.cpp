#include "gedcom/submit_form.h"

#include "common/error_trap.h"
#include "common/file_utils.h"
#include "common/globals.h"
#include "platform/codepage.h"
#include "platform/control_kit.h"
#include "platform/geometry.h"
#include "platform/main_window_geometry.h"
#include "platform/window_registry.h"

#include <QKeyEvent>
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
constexpr std::size_t EmailField = 5;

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
    // The e-mail pair stands last on the form but comes after the buttons in
    // the Tab order, which is the order the controls are made in.
    const auto makeField = [this](std::size_t i) {
        const double top = 1440 + 480 * static_cast<double>(i);
        CreateControls(this, {
                                 {Label1[i], FieldNames[i], {240, top, 1200, 315}},
                                 {Text1[i], "", {1560, top, 5400, 315}},
                             });
    };
    for (std::size_t i = 0; i < EmailField; ++i)
        makeField(i);
    CreateControls(this, {
                             {Command1, "OK", {1560, 4440, 1800, 495}},
                             {Command2, "Cancel", {4080, 4440, 1800, 495}},
                         });
    makeField(EmailField);
    // Neither button is the window's default: Enter is the form's own key.
    for (QPushButton* button : {Command1, Command2})
        button->setAutoDefault(false);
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

void SubmitFRM::Form_KeyPress(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QDialog::keyPressEvent(event);
        return;
    }
    event->accept();
    QWidget* active = focusWidget();
    if (auto* button = qobject_cast<QPushButton*>(active))
        button->click();
    else if (active != Text1[EmailField])
        focusNextChild();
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
