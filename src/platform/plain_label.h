#pragma once
// A label that shows a text as it stands: a folder, a count, a date, a
// program line. An "&" in it is part of the text, never an access key, so a
// folder called "Smith & Jones" shows whole. Made like any other control:
// NewControl<PlainLabel>(parent, caption, rect, flags).

#include <QLabel>

namespace kw {

class PlainLabel : public QLabel {
public:
    explicit PlainLabel(QWidget* parent) : QLabel(parent) {}
};

} // namespace kw
