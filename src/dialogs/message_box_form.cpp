#include "dialogs/message_box_form.h"

#include "platform/control_kit.h"
#include "platform/geometry.h"
#include "platform/window_registry.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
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

MessageBoxForm::TwoAnswerControls MessageBoxForm::createTwoAnswerControls()
{
    SetTwips(this, 0, 1800, 6900, 3000);
    QLabel* text = nullptr;
    QPushButton* first = nullptr;
    QPushButton* second = nullptr;
    CreateControls(this, {
                             {text, "", {240, 180, 6420, 1560}, ControlFlags::WordWrap},
                             {first, "", {240, 1980, 4260, 495}},
                             {second, "", {4680, 1980, 1980, 495}},
                         });
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setCancelButton(second);
    return {text, first, second};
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
