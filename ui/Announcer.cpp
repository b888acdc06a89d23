#include "ui/Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QLabel>
#include <QVariant>
#include <QWidget>

namespace {

// Set on every notice, for its accessible interface.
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

Announcer::Announcer(QWidget *screen, const QString &name) : QObject(screen), news_(new QWidget(screen))
{
    news_->setObjectName(name);
    news_->setAttribute(Qt::WA_TransparentForMouseEvents);
    news_->setGeometry(0, 0, 1, 1);
    news_->hide();
    ui::makeLiveNotice(news_);
    screen->installEventFilter(this);
}

void Announcer::say(const QString &message)
{
    ui::announce(news_, message);
}

bool Announcer::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::Hide)
        news_->hide();
    return false;
}
