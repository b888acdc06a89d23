/*
 * Blocks the caller in a nested event loop until the user closes the box.
 */
#include "ui/MessageBox.h"

#include <QMessageBox>

namespace ui {

void showMessage(QWidget *parent, const QString &text, const QString &caption)
{
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("MessageBox"));
    box.exec();
}

} // namespace ui
