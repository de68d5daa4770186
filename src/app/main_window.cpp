#include "app/main_window.h"

#include "platform/picture_box.h"
#include "common/error_trap.h"
#include "common/globals.h"
#include "platform/codepage.h"
#include "platform/geometry.h"
#include "platform/window_registry.h"

#include <QAction>
#include <QEvent>
#include <QApplication>
#include <QLabel>
#include <QLockFile>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace kw {

namespace {

constexpr const char* KWMAIN = "KWMAIN";

// How long the progress of opening a database stays readable before Timer1 hides it.
constexpr int OpenPanelShowMilliseconds = 2000;
// Panels that stand centred are placed this far left of the centre.
constexpr int CentreOffset = 200;

} // namespace

KWMain::KWMain(QWidget* parent) : QWidget(parent), menuBar_(new QMenuBar(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(menuBar_);
    buildMenus();
    buildPanels();
    buildStartControls();
    buildAboutControls();
    Timer1->setInterval(OpenPanelShowMilliseconds);
    connectControls();
    connectOpenPanel();
    windows().add("KWMain", this);
    setMainWindowView(this);
}

KWMain::~KWMain()
{
    if (mainWindowView() == this)
        setMainWindowView(nullptr);
}

void KWMain::connectControls()
{
    connect(Timer1, &QTimer::timeout, this, &KWMain::Timer1_Timer);
    connect(Timer2, &QTimer::timeout, this, &KWMain::Timer2_Timer);
    connect(Command1, &QPushButton::clicked, this, &KWMain::Command1_Click);
    connect(menuItem("exitMNU"), &QAction::triggered, this, &KWMain::exitMNU_Click);
    NamesPanel->installEventFilter(this);
    connectHelpCommands();
    connectCommands();
    connectStatistics();
    connectStartControls();
}

bool KWMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == NamesPanel && event->type() == QEvent::MouseButtonRelease)
        NamesPanel_Click();
    else if (watched == MainMessage && event->type() == QEvent::MouseButtonDblClick)
        MainMessage_DblClick();
    else if (watched == PictureBig && event->type() == QEvent::MouseButtonDblClick)
        PictureBig_DblClick();
    else if (watched == info && event->type() == QEvent::MouseButtonRelease)
        info_Click();
    return QWidget::eventFilter(watched, event);
}

QAction* KWMain::menuItem(const std::string& name, int index) const
{
    const auto found = menuItems_.find({name, index});
    return found == menuItems_.end() ? nullptr : found->second;
}

QWidget* KWMain::control(const std::string& name, int index) const
{
    const auto found = controls_.find({name, index});
    return found == controls_.end() ? nullptr : found->second;
}

void KWMain::Timer1_Timer()
{
    ProcTrace trace("+Timer1_Timer", KWMAIN);
    Timer1->stop();
    OpenPanel->hide();
}

void KWMain::Timer2_Timer()
{
    ProcTrace trace("+Timer2_Timer", KWMAIN);
    SignalCode = 0;
}

void KWMain::Command1_Click()
{
    ProcTrace trace("+Command1_Click", KWMAIN);
    menuItem("openfile")->trigger();
}

void KWMain::exitMNU_Click()
{
    ProcTrace trace("+exitMNU_Click", KWMAIN);
    endProgram();
}

int KWMain::centredLeft(const QWidget* widget, const QWidget* within) const
{
    return static_cast<int>((TwipsWidth(within) - TwipsWidth(widget)) / 2) - CentreOffset;
}

void KWMain::resetForOpening()
{
    Openpic->Cls();
    printformCMD->hide();
    CloseCMD->hide();
    SetTwipsLeft(OpenPanel, centredLeft(OpenPanel, this));
    YesCMD->hide();
    NoCMD->hide();
    OpenPanel->show();
}

void KWMain::setOpenPictureCurrentY(int twips)
{
    Openpic->setCurrentY(twips);
}

void KWMain::printOnOpenPicture(const std::string& line)
{
    Openpic->Print(line);
}

void KWMain::setCaption(const std::string& caption)
{
    SetCaption(this, caption);
}

void KWMain::pressCommand1()
{
    Command1->click();
}

void KWMain::enableTimer1()
{
    Timer1->start();
}

void KWMain::hideOpenPanelX()
{
    OpenPanelX->hide();
}

void KWMain::showWelcomePicture(const std::filesystem::path& picture)
{
    PictureBig->setPixmap(QPixmap(QString::fromStdString(picture.string())));
    PictureBig->adjustSize();
    const QWidget* frame = windows().find("MDIForm1");
    SetTwipsLeft(PictureBig, centredLeft(PictureBig, frame ? frame : this));
    MainMessage->hide();
    WelcomeOneLineLabel->show();
    PictureBig->show();
}

void KWMain::showMessagePanel()
{
    PictureBig->hide();
    WelcomeOneLineLabel->hide();
    MainMessage->show();
}

QLabel* KWMain::figureLabel(FigureLabel label, int index) const
{
    switch (label) {
    case FigureLabel::NamesPanel:
        return NamesPanel;
    case FigureLabel::PanelNumNames:
        return PanelNumNames;
    case FigureLabel::PanelNumMarrs:
        return PanelNumMarrs;
    case FigureLabel::PanelPath:
        return PanelPath;
    case FigureLabel::PathPanel:
        return PathPanel;
    case FigureLabel::StatLabel:
        return StatLabel.at(static_cast<std::size_t>(index));
    case FigureLabel::Actual:
        return Actual.at(static_cast<std::size_t>(index));
    }
    return nullptr;
}

void KWMain::setFigureCaption(FigureLabel label, int index, const std::string& caption)
{
    SetCaption(figureLabel(label, index), caption);
}

void KWMain::setRecoveryLabelsVisible(bool visible)
{
    recoveryLBL->setVisible(visible);
    RecoveryLBL2->setVisible(visible);
}

void KWMain::setRecoveryLabelVisible(bool visible)
{
    recoveryLBL->setVisible(visible);
}

void KWMain::setRecoveryLabelCaption(const std::string& caption)
{
    SetCaption(recoveryLBL, caption);
}

void KWMain::setBusyPointer(bool busy)
{
    if (!busy)
        busyPointer_.reset();
    else if (!busyPointer_)
        busyPointer_.emplace();
}

void KWMain::setControlCaption(const std::string& name, int index, const std::string& caption)
{
    if (QAction* action = menuItem(name, index))
        action->setText(toQt(caption));
    else if (QWidget* widget = control(name, index))
        SetCaption(widget, caption);
}

void KWMain::setControlVisible(const std::string& name, int index, bool visible)
{
    if (QAction* action = menuItem(name, index))
        action->setVisible(visible);
    else if (QWidget* widget = control(name, index))
        widget->setVisible(visible);
}

void KWMain::setControlWidth(const std::string& name, int index, int twips)
{
    if (QWidget* widget = control(name, index))
        SetTwipsWidth(widget, twips);
}

void KWMain::setFrameCaption(const std::string& caption)
{
    if (QWidget* frame = windows().find("MDIForm1"))
        SetCaption(frame, caption);
}

void KWMain::clearFirstUseLines()
{
    firsttimeuser->Cls();
}

void KWMain::setFirstUseColor(unsigned color)
{
    firsttimeuser->setForeColor(color);
}

void KWMain::printFirstUseLine(const std::string& line)
{
    firsttimeuser->Print(line);
}

void KWMain::clearOpenPicture()
{
    Openpic->Cls();
}

void KWMain::showLanguageDialog()
{
    if (ShowLanguageForm)
        ShowLanguageForm();
}

void KWMain::endProgram()
{
    if (QWidget* frame = windows().find("MDIForm1"))
        frame->close();
    else
        QCoreApplication::quit();
}

} // namespace kw
