#pragma once
// The frame window: holds the main window, the edit screen and the report
// and chart windows as child windows.

#include <QMainWindow>

class QMdiArea;

namespace kw {

class MDIForm1 : public QMainWindow {
    Q_OBJECT
public:
    MDIForm1();
    QMdiArea* mdiArea() const { return mdiArea_; }

private:
    QMdiArea* mdiArea_;
};

} // namespace kw
