#pragma once
// A frame window with its MDI area and a main window inside it at a chosen
// place and size, registered under the program's names, for tests of the
// windows that open over the main window as children of the frame.

#include "platform/child_window.h"
#include "platform/geometry.h"
#include "platform/window_registry.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace kw::test {

struct TwipsRect {
    double left;
    double top;
    double width;
    double height;
};

class FrameStandIn {
public:
    FrameStandIn()
    {
        frame_.setCentralWidget(area_);
        frame_.resize(1400, 1000);
        frame_.setAttribute(Qt::WA_DontShowOnScreen);
        windows().add("MDIForm1", &frame_);
        windows().add("KWMain", main_);
        mainChild_ = AddChildWindow(*area_, main_, {});
        frame_.show();
        mainChild_->show();
    }

    void placeFrame(const TwipsRect& rect) { SetTwips(&frame_, rect.left, rect.top, rect.width, rect.height); }
    void placeMainWindow(const TwipsRect& rect) { SetTwips(mainChild_, rect.left, rect.top, rect.width, rect.height); }

    // The place and size of a form that was shown as a child of this frame.
    static TwipsRect childRect(const QWidget* form)
    {
        const QWidget* outer = form->parentWidget();
        return {TwipsLeft(outer), TwipsTop(outer), TwipsWidth(outer), TwipsHeight(outer)};
    }

    QMdiArea* area() const { return area_; }

private:
    QMainWindow frame_;
    QMdiArea* area_ = new QMdiArea;
    QWidget* main_ = new QWidget;
    QMdiSubWindow* mainChild_ = nullptr;
};

} // namespace kw::test
