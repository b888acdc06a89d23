#include "ui/ShownText.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStringList>
#include <QTextEdit>

namespace ui {

QString shownText(const QWidget *w)
{
    if (const auto *label = qobject_cast<const QLabel *>(w))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(w))
        return button->text();
    if (const auto *box = qobject_cast<const QLineEdit *>(w))
        return box->text();
    if (const auto *memo = qobject_cast<const QTextEdit *>(w))
        return memo->toPlainText();
    if (const auto *list = qobject_cast<const QListWidget *>(w)) {
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items.append(list->item(i)->text());
        return items.join(QLatin1Char('\n'));
    }
    return {};
}

} // namespace ui
