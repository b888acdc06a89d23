#include "exercises/test/WrongAnswersAccessible.h"

#include "exercises/test/WrongAnswersList.h"

#include <QAccessibleWidget>
#include <QListWidget>
#include <QPointer>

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

} // namespace

namespace test {

void readAsWrongAnswers(QListWidget *list, WrongAnswersList *owner)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(wrongAnswersFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    list->setProperty(kListProperty, QVariant::fromValue<QObject *>(owner));
    // An interface made before would read the list as Qt's own.
    if (QAccessibleInterface *made = QAccessible::queryAccessibleInterface(list))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

QAccessibleInterface *wrongAnswerItem(QListWidget *list, int row)
{
    auto *iface = dynamic_cast<WrongAnswersAccessible *>(QAccessible::queryAccessibleInterface(list));
    return iface ? iface->itemFor(row) : nullptr;
}

} // namespace test
