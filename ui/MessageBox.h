#pragma once

#include <QString>

class QWidget;

namespace ui {

// The program's modal message: a text, an OK button, no icon.
void showMessage(QWidget *parent, const QString &text, const QString &caption);

} // namespace ui
