#include "ui/LiveNotice.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QVariant>

namespace {
constexpr char kNoticeProperty[] = "lessonLiveNotice";

QAccessibleInterface *noticeFactory(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget || !widget->property(kNoticeProperty).toBool())
        return nullptr;
    return new QAccessibleWidget(widget, QAccessible::Notification);
}
} // namespace

namespace ui {

void makeLiveNotice(QWidget *widget)
{
    static const bool installed = [] {
        QAccessible::installFactory(noticeFactory);
        return true;
    }();
    Q_UNUSED(installed);
    widget->setProperty(kNoticeProperty, true);
    // An interface made before would keep the widget's old role.
    if (QAccessibleInterface *made = QAccessible::queryAccessibleInterface(widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void announce(QWidget *notice, const QString &text)
{
    if (auto *label = qobject_cast<QLabel *>(notice))
        label->setText(text);
    notice->setAccessibleName(text);
    notice->hide();
    if (!text.isEmpty())
        notice->show();
}

} // namespace ui
