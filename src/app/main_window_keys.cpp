#include "app/main_window.h"

#include "common/error_trap.h"
#include "common/globals.h"
#include "common/messages.h"
#include "platform/codepage.h"
#include "platform/geometry.h"
#include "platform/runtime.h"
#include "platform/ui.h"
#include "platform/window_registry.h"

#include <QAction>
#include <QKeyEvent>
#include <QOperatingSystemVersion>
#include <QPushButton>

#include <algorithm>
#include <string>

namespace kw {

namespace {

constexpr const char* KWMAIN = "KWMAIN";

// The menu items Shift+F5 reveals.
constexpr const char* RevealedByShiftF5[] = {
    "RemoveCRENDcmd", "blankmnu",      "convertlastmnu",   "GlobalNoteMNU",   "EventSearchMNU",
    "Finddt6one",     "DeleteREPOX",   "sourcemissingMNU", "SourceMediaMNU",  "set1280",
    "importcommaMNU", "Finddt6",       "GlobalDesc2Name",  "CreateCustomEventsMNU",
};

// The operating system's version as major * 100 + minor.
int WinVer()
{
    const auto version = QOperatingSystemVersion::current();
    return version.majorVersion() * 100 + std::max(version.minorVersion(), 0);
}

std::string Twips(double value)
{
    return Trim(Str(value));
}

} // namespace

void KWMain::Form_KeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    ProcTrace trace("+Form_KeyDown", KWMAIN);
    const bool shiftAlone = modifiers == Qt::ShiftModifier;
    if (key == Qt::Key_F5 && modifiers == Qt::NoModifier) {
        SignalCode = 0;
        SetCaption(Command6, MSG[748]);
        Command6->show();
    } else if (key == Qt::Key_F5 && shiftAlone) {
        for (const char* item : RevealedByShiftF5)
            menuItem(item)->setVisible(true);
    } else if (key == Qt::Key_F3 && shiftAlone) {
        menuItem("FindDupMNU")->setVisible(true);
    } else if (key == Qt::Key_F7 && shiftAlone) {
        ui().msgBox("Windows version is: " + Str(WinVer() / 100.0), vbOKOnly);
    } else if (key == Qt::Key_F8 && shiftAlone) {
        const QWidget* frame = windows().find("MDIForm1");
        const QWidget* outer = frame ? frame : this;
        ui().msgBox("KW screen size is: " + Twips(TwipsWidth(outer)) + "  x  " + Twips(TwipsHeight(outer)) + "\r" +
                        "KW scale size is: " + Twips(TwipsWidth(this)) + "  x  " + Twips(TwipsHeight(this)) + "\r" +
                        "Mode: 1",
                    vbOKOnly);
    } else if (key == Qt::Key_F9 && shiftAlone) {
        Command18->show();
    }
}

void KWMain::keyPressEvent(QKeyEvent* event)
{
    Form_KeyDown(event->key(), event->modifiers());
    QWidget::keyPressEvent(event);
}

} // namespace kw
