#include "exercises/test/WrongAnswersList.h"

#include "exercises/test/WrongAnswersAccessible.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QTimer>

namespace {

bool isMouseButtonEvent(QEvent::Type type)
{
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease
        || type == QEvent::MouseButtonDblClick || type == QEvent::MouseMove;
}

} // namespace

WrongAnswersList::WrongAnswersList(QListWidget *list, const QString &heading)
    : QObject(list), list_(list), viewport_(list->viewport()), heading_(heading)
{
    test::readAsWrongAnswers(list_, this);
    list_->installEventFilter(this);
    viewport_->installEventFilter(this);
}

QList<int> WrongAnswersList::questionRows() const
{
    QList<int> rows;
    for (int row = 0; row < list_->count(); ++row)
        if (!questionAt(row).isEmpty())
            rows << row;
    return rows;
}

QString WrongAnswersList::questionAt(int row) const
{
    const QListWidgetItem *item = list_->item(row);
    if (!item)
        return {};
    bool isNumber = false;
    const int number = item->text().trimmed().toInt(&isNumber);
    return isNumber ? QStringLiteral("Питання %1").arg(number) : QString();
}

void WrongAnswersList::filled()
{
    const QList<int> rows = questionRows();
    if (!rows.isEmpty())
        makeCurrent(rows.first(), false);
}

bool WrongAnswersList::eventFilter(QObject *watched, QEvent *event)
{
    // The list is asked only for the events below: the viewport goes on
    // sending others while the list is being destroyed.
    if (watched == viewport_) {
        if (!isMouseButtonEvent(event->type()))
            return false;
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
            const QListWidgetItem *item = list_->itemAt(mouse->position().toPoint());
            list_->setFocus(Qt::MouseFocusReason);
            if (item && questionRows().contains(list_->row(item)))
                makeCurrent(list_->row(item), true);
        }
        return true;
    }
    if (event->type() == QEvent::FocusIn) {
        // After Qt's notice of the list's focus, the reader hears the current question.
        QTimer::singleShot(0, this, &WrongAnswersList::tellFocus);
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    const QList<int> rows = questionRows();
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab || rows.isEmpty())
        return false;
    const qsizetype at = std::max<qsizetype>(0, rows.indexOf(list_->currentRow()));
    qsizetype to = at;
    switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        to = std::max<qsizetype>(0, at - 1);
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        to = std::min(rows.size() - 1, at + 1);
        break;
    case Qt::Key_Home:
    case Qt::Key_PageUp:
        to = 0;
        break;
    case Qt::Key_End:
    case Qt::Key_PageDown:
        to = rows.size() - 1;
        break;
    default:
        // Typed letters would search the lines, the heading's too.
        return key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::ShiftModifier;
    }
    makeCurrent(rows.at(to), true);
    return true;
}

void WrongAnswersList::makeCurrent(int row, bool select)
{
    QItemSelectionModel *selection = list_->selectionModel();
    const QModelIndex index = list_->model()->index(row, 0);
    const bool wasBlocked = selection->blockSignals(true);
    selection->setCurrentIndex(index,
                               select ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::NoUpdate);
    selection->blockSignals(wasBlocked);
    list_->scrollToItem(list_->item(row));
    list_->viewport()->update();
    if (list_->hasFocus())
        tellFocus();
}

void WrongAnswersList::tellFocus()
{
    if (!list_->hasFocus())
        return;
    if (!questionRows().contains(list_->currentRow()))
        return;
    QAccessibleInterface *item = test::wrongAnswerItem(list_, list_->currentRow());
    if (!item)
        return;
    QAccessibleEvent focus(item, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}
