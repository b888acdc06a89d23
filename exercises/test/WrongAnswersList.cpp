#include "exercises/test/WrongAnswersList.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

namespace {

// Set on the list: its WrongAnswersList, for its accessible interface.
constexpr char kListProperty[] = "lessonWrongAnswers";

WrongAnswersList *ownerOf(const QListWidget *list)
{
    return qobject_cast<WrongAnswersList *>(list->property(kListProperty).value<QObject *>());
}

class QuestionItemAccessible : public QAccessibleInterface
{
public:
    QuestionItemAccessible(QListWidget *list, int row) : list_(list), row_(row) {}

    bool isValid() const override { return list_ && list_->item(row_); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return list_ ? list_->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(list_); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    void setText(QAccessible::Text, const QString &) override {}

    QString text(QAccessible::Text t) const override
    {
        const WrongAnswersList *owner = list_ ? ownerOf(list_) : nullptr;
        return t == QAccessible::Name && owner ? owner->questionAt(row_) : QString();
    }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect r = list_->visualItemRect(list_->item(row_));
        return QRect(list_->viewport()->mapToGlobal(r.topLeft()), r.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid())
            return s;
        s.focusable = true;
        s.selectable = true;
        s.selected = list_->item(row_)->isSelected();
        s.focused = list_->hasFocus() && list_->currentRow() == row_;
        s.active = s.focused;
        s.invisible = !list_->isVisible();
        return s;
    }

private:
    QPointer<QListWidget> list_;
    int row_;
};

class WrongAnswersAccessible : public QAccessibleWidget
{
public:
    explicit WrongAnswersAccessible(QListWidget *list) : QAccessibleWidget(list, QAccessible::List) {}

    ~WrongAnswersAccessible() override
    {
        for (QAccessibleInterface *item : std::as_const(items_))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(item));
    }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        const WrongAnswersList *owner = ownerOf(list());
        if (!owner)
            return QAccessibleWidget::text(t);
        QStringList numbers;
        for (int row : owner->questionRows())
            numbers << owner->questionAt(row).section(QLatin1Char(' '), -1);
        QString name = owner->heading();
        if (!numbers.isEmpty())
            name += QStringLiteral(", питання ") + numbers.join(QStringLiteral(", "));
        return name;
    }

    int childCount() const override { return int(rows().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QList<int> r = rows();
        if (index < 0 || index >= r.size())
            return nullptr;
        return itemFor(r.at(index));
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const QList<int> r = rows();
        for (int i = 0; i < r.size(); ++i)
            if (items_.value(r.at(i)) == child)
                return i;
        return -1;
    }

    QAccessibleInterface *focusChild() const override
    {
        if (!list()->hasFocus() || !rows().contains(list()->currentRow()))
            return nullptr;
        return itemFor(list()->currentRow());
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QPoint local = list()->viewport()->mapFromGlobal(QPoint(x, y));
        const QListWidgetItem *item = list()->itemAt(local);
        const int row = item ? list()->row(item) : -1;
        return rows().contains(row) ? itemFor(row) : nullptr;
    }

    // The interface of a line, made once and kept by the cache.
    QAccessibleInterface *itemFor(int row) const
    {
        QAccessibleInterface *&item = items_[row];
        if (!item) {
            item = new QuestionItemAccessible(list(), row);
            QAccessible::registerAccessibleInterface(item);
        }
        return item;
    }

private:
    QListWidget *list() const { return static_cast<QListWidget *>(widget()); }
    QList<int> rows() const
    {
        const WrongAnswersList *owner = ownerOf(list());
        return owner ? owner->questionRows() : QList<int>{};
    }

    mutable QHash<int, QAccessibleInterface *> items_;
};

QAccessibleInterface *wrongAnswersFactory(const QString &, QObject *object)
{
    auto *list = qobject_cast<QListWidget *>(object);
    return list && ownerOf(list) ? new WrongAnswersAccessible(list) : nullptr;
}

bool isMouseButtonEvent(QEvent::Type type)
{
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease
        || type == QEvent::MouseButtonDblClick || type == QEvent::MouseMove;
}

} // namespace

WrongAnswersList::WrongAnswersList(QListWidget *list, const QString &heading)
    : QObject(list), list_(list), viewport_(list->viewport()), heading_(heading)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(wrongAnswersFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    list_->setProperty(kListProperty, QVariant::fromValue<QObject *>(this));
    if (QAccessibleInterface *made = QAccessible::queryAccessibleInterface(list_))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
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
    auto *iface = dynamic_cast<WrongAnswersAccessible *>(QAccessible::queryAccessibleInterface(list_));
    if (!iface || !questionRows().contains(list_->currentRow()))
        return;
    QAccessibleEvent focus(iface->itemFor(list_->currentRow()), QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}
