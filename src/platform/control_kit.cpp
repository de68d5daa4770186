#include "platform/control_kit.h"

#include "platform/codepage.h"
#include "platform/geometry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QMetaObject>

namespace kw {

namespace {

// True when the caption marks an access key: an "&" before a character that
// is not a second "&".
bool HasAccessKey(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        if (caption[i + 1] != u'&')
            return true;
        ++i;
    }
    return false;
}

// The next control after the widget in its window's Tab order, or none.
QWidget* NextTabStop(QWidget* widget)
{
    for (QWidget* next = widget->nextInFocusChain(); next && next != widget; next = next->nextInFocusChain())
        if ((next->focusPolicy() & Qt::TabFocus) && next->window() == widget->window())
            return next;
    return nullptr;
}

} // namespace

void MnemonicLabel::findBuddy()
{
    if (!buddy() && (HasAccessKey(text()) || text().contains(u"&&")))
        setBuddy(NextTabStop(this));
}

void MnemonicLabel::showEvent(QShowEvent* event)
{
    QLabel::showEvent(event);
    findBuddy();
}

void SetCaption(QWidget* control, std::string_view caption)
{
    if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(toQtLines(caption));
        if (auto* mnemonic = dynamic_cast<MnemonicLabel*>(label); mnemonic && mnemonic->isVisible())
            mnemonic->findBuddy();
    }
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(toQt(caption));
    else if (auto* frame = qobject_cast<QGroupBox*>(control))
        frame->setTitle(toQt(caption));
    else if (auto* box = qobject_cast<QLineEdit*>(control))
        box->setText(toQt(caption));
    else
        control->setWindowTitle(toQt(caption));
}

void SetCaptionIfAny(QWidget* control, std::string_view caption)
{
    if (!caption.empty())
        SetCaption(control, caption);
}

void PlaceControl(QWidget* control, std::string_view caption, const TwipsRect& rect, ControlFlags flags)
{
    SetTwips(control, rect.left, rect.top, rect.width, rect.height);
    SetCaptionIfAny(control, caption);
    if (HasFlag(flags, ControlFlags::WordWrap))
        if (auto* label = qobject_cast<QLabel*>(control))
            label->setWordWrap(true);
    if (HasFlag(flags, ControlFlags::Hidden))
        control->hide();
}

void CreateControls(QWidget* parent, std::initializer_list<ControlRow> rows)
{
    for (const ControlRow& row : rows)
        row.makeIn(parent);
}

BusyCursor::BusyCursor(Qt::CursorShape shape)
{
    QApplication::setOverrideCursor(QCursor(shape));
}

BusyCursor::~BusyCursor()
{
    QApplication::restoreOverrideCursor();
}

QueuedStep::QueuedStep(QObject* owner, std::function<void()> step) : owner_(owner), step_(std::move(step)) {}

void QueuedStep::request()
{
    if (!owner_ || std::exchange(pending_, true))
        return;
    // The owner is the context: when it is destroyed first, Qt drops the call.
    QMetaObject::invokeMethod(
        owner_.data(),
        [this] {
            pending_ = false;
            step_();
        },
        Qt::QueuedConnection);
}

} // namespace kw
