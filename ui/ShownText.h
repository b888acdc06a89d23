#pragma once

#include <QString>

class QWidget;

namespace ui {

// The text a control shows: a label's or button's text, a box's, a memo's
// plain text, a list's items one a line; none for any other widget.
QString shownText(const QWidget *w);

} // namespace ui
