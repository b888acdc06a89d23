#include "ui/Announcer.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QWidget>

namespace {

// Set on every notification, for its accessible interface.
constexpr char kNewsProperty[] = "lessonNews";

QAccessibleInterface *newsFactory(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget || !widget->property(kNewsProperty).toBool())
        return nullptr;
    return new QAccessibleWidget(widget, QAccessible::Notification);
}

} // namespace

Announcer::Announcer(QWidget *screen, const QString &name) : QObject(screen), news_(new QWidget(screen))
{
    news_->setObjectName(name);
    news_->setProperty(kNewsProperty, true);
    news_->setAttribute(Qt::WA_TransparentForMouseEvents);
    news_->setGeometry(0, 0, 1, 1);
    news_->hide();
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(newsFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    screen->installEventFilter(this);
}

void Announcer::say(const QString &message)
{
    news_->setAccessibleName(message);
    news_->hide();
    news_->show();
}

bool Announcer::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::Hide)
        news_->hide();
    return false;
}
