#include "app/frame_window.h"

#include "platform/codepage.h"
#include "platform/ui.h"
#include "platform/window_registry.h"

#include <QMdiArea>

namespace kw {

MDIForm1::MDIForm1() : mdiArea_(new QMdiArea(this))
{
    setWindowTitle(toQt(ProgramTitle));
    setCentralWidget(mdiArea_);
    resize(1024, 720);
    windows().add("MDIForm1", this);
}

} // namespace kw
