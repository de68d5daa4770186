#include "app/frame_window.h"

#include "common/error_trap.h"
#include "common/globals.h"
#include "common/messages.h"
#include "platform/codepage.h"
#include "platform/btrieve.h"
#include "platform/geometry.h"
#include "platform/runtime.h"
#include "platform/ui.h"
#include "platform/window_registry.h"
#include "record/access_state.h"
#include "record/btr_reports.h"
#include "record/open_close.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include <array>
#include <functional>
#include <utility>

namespace kw {

namespace {

constexpr const char* MDIFORM1 = "MDIFORM1";

// Runs one step of a sequence whose steps go on after an error.
// The window the frame holds for a registered child: its sub-window when it
// has one, otherwise the window itself.
QWidget* FrameChild(QWidget* window)
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
        return sub;
    return window;
}

// Closes a child through its own close handlers; a child that refuses stays open.
void CloseChild(const std::string& name)
{
    QWidget* window = windows().find(name);
    if (!window)
        return;
    QPointer<QWidget> child = FrameChild(window);
    if (child->close() && child)
        delete child.data();
}

void SizeToFrame(QWidget* window, const QWidget* frame)
{
    QWidget* child = FrameChild(window);
    child->setWindowState(child->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    SetTwipsWidth(child, TwipsWidth(frame));
    SetTwipsHeight(child, TwipsHeight(frame));
}

} // namespace

const std::vector<std::string>& CloseOrder()
{
    static const std::vector<std::string> order{
        "PREVIEW", "RepositoryFRM", "repository2FRM", "Picture2", "SourcePicture", "sourcepicture2", "SourceEdit",
        "SourceEdit2", "SourceSelect", "HeMarriedCustomFRM", "SourcePrint", "SelectW", "CalendarFRM",
        "UnlinkedFRM", "LocationDetails", "CompareLocations", "LocationDetails2", "GrpForm", "OptionsFRM",
        "PicPrnt", "AncestForm", "TreeForm", "DescForm", "RegFrench", "CustomForm", "CustomFormTODO",
        "RegisterFRM", "BOXform", "CountD", "Colla", "CollaBox", "RELATEW", "ReasonFRM", "Surname", "PlacEven",
        "TimeForm", "TimeIND", "AllRelate", "TinyTaf", "AncBox", "AncFan", "GEDCOMIN", "MISSFORM", "MissSource",
        "WitnessFRM", "Witness2FRM", "GeneralFRM", "SourceGridFRM", "SourceGrid2FRM", "TextEdit", "TextEdit2",
        "LocationForm", "ConvertForm", "QualFRM", "GraphFRM", "Numberl", "Witprint", "SplitFRM", "GEDCOMOUT",
        "mergeFRM", "FlagFRM", "NoteUtilityFRM", "SourceEditSpecial", "UpLowForm", "GlobalForm",
        "GlobalOtherName", "Rerange", "GlobEvenForm", "GlobRefForm", "ConvertDateFRM", "CompareFRM",
        "CompareSameFRM", "msgboxj11FRM", "msgboxj11SameFRM", "Add6", "FamView", "WordForm", "EditForm",
    };
    return order;
}

const std::vector<std::string>& ResizeOrder()
{
    static const std::vector<std::string> order{
        "EditForm", "PREVIEW", "AncestForm", "TreeForm", "CustomForm", "CustomFormTODO", "DescForm", "RegFrench",
        "GrpForm", "RegisterFRM", "WordForm", "BOXform", "CountD", "Colla", "CollaBox", "TimeForm", "TimeIND",
        "AllRelate", "AncBox", "AncFan", "Surname", "MISSFORM", "MissSource", "PlacEven", "RELATEW", "ReasonFRM",
        "Picture2", "PicPrnt", "TinyTaf", "OptionsFRM", "GEDCOMIN", "SourcePicture", "sourcepicture2",
        "SourceEdit", "SourceEdit2", "WitnessFRM", "Witness2FRM", "GeneralFRM", "SourceGridFRM", "SourceGrid2FRM",
        "TextEdit", "TextEdit2", "LocationForm", "ConvertForm", "QualFRM", "CalendarFRM", "UnlinkedFRM",
        "LocationDetails", "CompareLocations", "LocationDetails2", "GraphFRM", "RepositoryFRM", "repository2FRM",
        "SourceSelect", "HeMarriedCustomFRM", "SourcePrint", "SelectW", "Numberl", "Witprint", "SplitFRM",
        "mergeFRM", "FlagFRM", "NoteUtilityFRM", "SourceEditSpecial", "UpLowForm", "GlobalForm", "GlobalOtherName",
        "Rerange", "GlobEvenForm", "GlobRefForm", "ConvertDateFRM", "CompareFRM", "CompareSameFRM", "msgboxj11FRM",
        "msgboxj11SameFRM", "Add6", "FamView",
    };
    return order;
}

MDIForm1::MDIForm1() : mdiArea_(new QMdiArea(this))
{
    setWindowTitle(toQt(ProgramTitle));
    setCentralWidget(mdiArea_);
    resize(1024, 720);
    windows().add("MDIForm1", this);
}

// The edit screen alone asks before the program stops; with the word search
// window open too it closes without a question, and the word search window
// is met at the next request. True cancels the close request.
bool MDIForm1::closeEditScreen()
{
    if (windows().isLoaded("WordForm")) {
        CloseChild("EditForm");
        DoEvents(6);
        SignalCode = 0;
        return true;
    }
    if (ui().msgBox(MSG[87], vbYesNo) == vbYes) {
        CloseChild("EditForm");
        DoEvents(19);
        return false;
    }
    SignalCode = 0;
    return true;
}

bool MDIForm1::MDIForm_QueryUnload()
{
    ProcTrace trace("+MDIForm_QueryUnload", MDIFORM1);
    if (SignalCode == ExitButtonPressed)
        return false;
    SignalCode = ProgramEnding;
    for (const std::string& name : CloseOrder()) {
        if (!windows().isLoaded(name) || (name == "WordForm" && windows().isLoaded("EditForm")))
            continue;
        if (name == "EditForm")
            return closeEditScreen();
        if (name == "SourceGridFRM" || name == "SourceGrid2FRM")
            DoEvents();
        SkippingErrors(trace, [&] { CloseChild(name); });
        if (name == "FamView")
            SkippingErrors(trace, [] {
                if (QWidget* edit = windows().find("EditForm"))
                    FrameChild(edit)->show();
            });
        SignalCode = 0;
        return true;
    }
    return false;
}

void MDIForm1::MDIForm_Unload()
{
    ProcTrace trace("+MDIForm_Unload", MDIFORM1);
    DoEvents(50);
    if (FilesOpen)
        CloseFiles();
    SignalCode = ProgramEnding;
    DoEvents();
    PositionBlock position = BlankPositionBlock();
    std::array<char, KeyBufferSize> key{};
    int16_t length = 0;
    BtrStatus = BTRCALL(B_STOP, position, nullptr, length, key.data(), KeyBufferSize, 0);
    if (BtrStatus != 0) {
        ErrorFile = 0;
        BtrErr(BtrStatus);
    }
}

void MDIForm1::MDIForm_Resize()
{
    ProcTrace trace("+MDIForm_Resize", MDIFORM1);
    if (SignalCode == ProgramEnding || isMinimized())
        return;
    for (const std::string& name : ResizeOrder())
        if (QWidget* window = windows().find(name))
            SkippingErrors(trace, [&] { SizeToFrame(window, this); });
    if (windows().isLoaded("FamView"))
        if (QWidget* edit = windows().find("EditForm"))
            SkippingErrors(trace, [&] { SizeToFrame(edit, this); });
    if (QWidget* main = windows().find("KWMain"))
        SkippingErrors(trace, [&] { SizeToFrame(main, this); });
}

void MDIForm1::closeEvent(QCloseEvent* event)
{
    if (MDIForm_QueryUnload()) {
        event->ignore();
        return;
    }
    MDIForm_Unload();
    event->accept();
}

void MDIForm1::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (std::exchange(resizeQueued_, true))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            resizeQueued_ = false;
            MDIForm_Resize();
        },
        Qt::QueuedConnection);
}

} // namespace kw
