#pragma once
// The control kit: the one way a window builds its controls.
//
// A control is made as a child of its parent at a rectangle in twips (kept
// exactly by the geometry helper), with its caption and visibility, in one
// call. Captions are bytes in the database code page, turned into a QString
// here and nowhere else. In a caption "&" marks the access key and shows as
// an underline, "&&" shows one ampersand; this holds for buttons, check
// boxes, option buttons, frames and labels alike. A label whose caption has an
// access key and that was given no buddy takes the next control that accepts
// the Tab key when it is first shown, as the historic labels moved the focus
// to the control after them.
//
// Windows with many controls list them as rows, {control, caption,
// rectangle, flags}, and make them in one call.

#include <QLabel>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <string_view>
#include <type_traits>

namespace kw {

struct TwipsRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

enum class ControlFlags : unsigned {
    None = 0,
    Hidden = 1u << 0, // made hidden; a later show() brings it up
    WordWrap = 1u << 1, // a label breaks its caption over several lines
};

constexpr ControlFlags operator|(ControlFlags a, ControlFlags b)
{
    return static_cast<ControlFlags>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

constexpr bool HasFlag(ControlFlags flags, ControlFlags flag)
{
    return (static_cast<unsigned>(flags) & static_cast<unsigned>(flag)) != 0;
}

// A label that finds its buddy when shown, or when its caption changes while
// it is shown (see above).
class MnemonicLabel : public QLabel {
public:
    explicit MnemonicLabel(QWidget* parent) : QLabel(parent) {}

    // Takes the next Tab stop as buddy when the caption marks an access key or
    // holds "&&" and no buddy was given: only a label with a buddy reads "&"
    // as an access key and "&&" as one ampersand.
    void findBuddy();

protected:
    void showEvent(QShowEvent* event) override;
};

// A label that shows a text as it stands: a folder, a count, a date, a
// program line. An "&" in it is part of the text, never an access key, so a
// folder called "Smith & Jones" shows whole.
class PlainLabel : public QLabel {
public:
    explicit PlainLabel(QWidget* parent) : QLabel(parent) {}
};

// The caption of a button, check box, option button or label, the title of a
// frame, the text of a text box, the title of a window. Labels show the line
// ends of a caption (CR LF or CR) as line breaks.
void SetCaption(QWidget* control, std::string_view caption);
// As SetCaption, but an empty caption (a language line left empty) keeps the
// caption the control has.
void SetCaptionIfAny(QWidget* control, std::string_view caption);

// Places an existing control, gives it its caption (none when empty) and
// applies the flags.
void PlaceControl(QWidget* control, std::string_view caption, const TwipsRect& rect,
                  ControlFlags flags = ControlFlags::None);

// Makes a control of the given type (a QLabel is made as a MnemonicLabel).
template <class Control>
Control* NewControl(QWidget* parent, std::string_view caption, const TwipsRect& rect,
                    ControlFlags flags = ControlFlags::None)
{
    Control* control = nullptr;
    if constexpr (std::is_same_v<Control, QLabel>)
        control = new MnemonicLabel(parent);
    else
        control = new Control(parent);
    PlaceControl(control, caption, rect, flags);
    return control;
}

// One row of a control table: where the new control is stored (a member or
// an element of a control array), its caption, rectangle and flags. A row
// refers to its caption, so rows live only in the CreateControls call that
// makes them (a caption built on the spot lasts as long as that call).
class ControlRow {
public:
    template <class Control>
    ControlRow(Control*& target, std::string_view caption, const TwipsRect& rect,
               ControlFlags flags = ControlFlags::None)
        : make_([&target, caption, rect, flags](QWidget* parent) {
              target = NewControl<Control>(parent, caption, rect, flags);
          })
    {
    }

    void makeIn(QWidget* parent) const { make_(parent); }

private:
    std::function<void(QWidget*)> make_;
};

// Makes every control of the table as a child of parent, in the order given
// (which is also their Tab order).
void CreateControls(QWidget* parent, std::initializer_list<ControlRow> rows);

// The hourglass (or another pointer) over the whole program for as long as
// the guard lives; the previous pointer comes back on every way out.
class BusyCursor {
public:
    explicit BusyCursor(Qt::CursorShape shape = Qt::WaitCursor);
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// A step a window runs after it was resized, from the event loop: never inside
// Qt's show or layout, where moving and sizing children would re-enter them.
// Requests made before the step runs are merged into one run; none runs once
// the owner is gone.
class QueuedStep {
public:
    QueuedStep(QObject* owner, std::function<void()> step);
    void request();
    bool pending() const { return pending_; }

private:
    QPointer<QObject> owner_;
    std::function<void()> step_;
    bool pending_ = false;
};

} // namespace kw
