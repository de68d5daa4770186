#include "common/main_window_view.h"

#include <QCoreApplication>

namespace kw {

namespace {

MainWindowView*& InstalledView()
{
    static MainWindowView* view = nullptr;
    return view;
}

} // namespace

MainWindowView* mainWindowView() { return InstalledView(); }

void setMainWindowView(MainWindowView* view) { InstalledView() = view; }

void EndProgram()
{
    if (MainWindowView* view = mainWindowView()) {
        view->endProgram();
        return;
    }
    QCoreApplication::exit();
}

} // namespace kw
