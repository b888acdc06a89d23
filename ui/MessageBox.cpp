#include "ui/MessageBox.h"

#include <QMessageBox>
#include <QPushButton>

namespace ui {

void showMessage(QWidget *parent, const QString &text, const QString &caption)
{
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("MessageBox"));
    // The caption stays as designed; a voice reads "OK" in English.
    box.button(QMessageBox::Ok)->setAccessibleName(QStringLiteral("Гаразд"));
    box.exec();
}

} // namespace ui
