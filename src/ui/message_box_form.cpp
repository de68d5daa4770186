#include "ui/message_box_form.h"

#include "platform/geometry.h"
#include "platform/window_registry.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>

namespace kw {

void CentreOnFrame(QWidget& box)
{
    QWidget* frame = windows().find("MDIForm1");
    if (!frame)
        return;
    if (frame->isMinimized())
        frame->showNormal();
    const double frameWidth = TwipsWidth(frame);
    const double boxWidth = TwipsWidth(&box);
    SetTwipsLeft(&box, boxWidth < frameWidth ? (frameWidth - boxWidth) / 2 : 0);
}

void MessageBoxForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (cancelButton_)
            cancelButton_->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void MessageBoxForm::closeEvent(QCloseEvent* event)
{
    // Closed without an answer: nothing is written.
    done(Rejected);
    event->accept();
}

void MessageBoxForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (focusButton_)
        focusButton_->setFocus();
}

} // namespace kw
