#pragma once
// The frame window: holds the main window, the edit screen and the report
// and chart windows as child windows. A close request closes the open child
// windows one at a time before the frame itself closes; a resize makes every
// open child fill the frame again.

#include <QMainWindow>

#include <string>
#include <vector>

class QMdiArea;

namespace kw {

// SignalCode while the program is ending; the frame then leaves its children alone.
inline constexpr int32_t ProgramEnding = 31233;
// SignalCode set by an Exit button before it closes the frame.
inline constexpr int32_t ExitButtonPressed = 97531;

// The child windows a close request closes, first match first.
const std::vector<std::string>& CloseOrder();
// The child windows a frame resize sizes, in this order.
const std::vector<std::string>& ResizeOrder();

class MDIForm1 : public QMainWindow {
    Q_OBJECT
public:
    MDIForm1();
    QMdiArea* mdiArea() const { return mdiArea_; }

    // The close request: true cancels it (a child window was closed instead,
    // or the user chose to keep the program running).
    bool MDIForm_QueryUnload();
    // The shut-down once the frame closes: the database files closed and the record manager stopped.
    void MDIForm_Unload();
    void MDIForm_Resize();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool resizeQueued_ = false; // see KWMain: resizes are handled from the event loop
    bool closeEditScreen();
    QMdiArea* mdiArea_;
};

} // namespace kw
