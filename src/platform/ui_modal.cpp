#include "platform/ui.h"

#include <QDialog>

namespace kw {

int Ui::showModal(QDialog& dialog) { return dialog.exec(); }

} // namespace kw
