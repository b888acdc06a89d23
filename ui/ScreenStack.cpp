#include "ui/ScreenStack.h"

#include "ui/DesignScreen.h"
#include "ui/VbColour.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

namespace {
// Borderless, the window would read as a bare filler; it is the program's one frame.
// Its children are the screen in front and nothing of the screens behind it: a screen
// reader that once read a hidden screen keeps it hidden in its cache for good.
class WindowAccessible : public QAccessibleWidget
{
public:
    explicit WindowAccessible(ScreenStack *window) : QAccessibleWidget(window, QAccessible::Window) {}

    int childCount() const override { return int(children().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QAccessibleInterface *> all = children();
        return index >= 0 && index < all.size() ? all.at(index) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return int(children().indexOf(const_cast<QAccessibleInterface *>(child)));
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        for (QAccessibleInterface *c : children())
            if (c->rect().contains(x, y))
                return c;
        return nullptr;
    }

private:
    QList<QAccessibleInterface *> children() const
    {
        QList<QAccessibleInterface *> shown;
        const auto *window = static_cast<const ScreenStack *>(widget());
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
            QAccessibleInterface *c = QAccessibleWidget::child(i);
            auto *screen = c ? qobject_cast<DesignScreen *>(c->object()) : nullptr;
            if (c && (!screen || screen == window->front()))
                shown.append(c);
        }
        return shown;
    }
};

QAccessible::UpdateHandler handlerBefore = nullptr; // one installed before ours, which then delivers

// What Qt tells screen readers, less what concerns a screen not yet seen.
// Orca 43 caches the states of what it first meets: a screen met while hidden
// (a name set as it is made, a label written behind the front) stays "not
// visible" for its flat review, since only "showing" is sent when it comes.
void passOn(QAccessibleEvent *event)
{
    QObject *object = event->object();
    if (!object) {
        if (QAccessibleInterface *iface = event->accessibleInterface())
            object = iface->object();
    }
    // A table's own bookkeeping of a model change is done before any handler;
    // the bus takes nothing of it.
    if (ScreenStack::unseen(object) || event->type() == QAccessible::TableModelChanged)
        return;
    if (handlerBefore) {
        handlerBefore(event);
        return;
    }
    // The platform's own delivery, the one Qt makes when no handler is installed.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(passOn);
}

QAccessibleInterface *windowFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("ScreenStack") && object->isWidgetType())
        return new WindowAccessible(static_cast<ScreenStack *>(object));
    return nullptr;
}
} // namespace

ScreenStack::ScreenStack(QWidget *parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("ScreenStack"));
    vb::setBackColour(this, vb::Green);
    setAutoFillBackground(true);
    resize(kDesignWidthPx, kDesignHeightPx);
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(windowFactory);
        handlerBefore = QAccessible::installUpdateHandler(passOn);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
}

void ScreenStack::add(DesignScreen *screen)
{
    screen->setParent(this);
    screen->setGeometry(rect());
    // Made while the window is up at a size other than the design's, the
    // screen takes its size at once, so that its controls never lay out their
    // texts at the design's own scale; one made before the window has its
    // size, or at the design's, takes it when first shown.
    if (isVisible() && size() != QSize(kDesignWidthPx, kDesignHeightPx))
        screen->takeSize(size());
    screen->hide();
    screens_.append(screen);
}

void ScreenStack::bringToFront(DesignScreen *screen)
{
    if (front_ == screen)
        return;
    if (!screen->beenInFront_)
        screen->tieLabels();
    screen->beenInFront_ = true;
    screen->setGeometry(rect());
    screen->show();
    screen->raise();
    DesignScreen *behind = front_;
    if (behind)
        behind->hide();
    front_ = screen;
    // To a screen reader the window's one child is replaced: one goes, one comes.
    if (behind) {
        QAccessibleEvent gone(behind, QAccessible::ObjectDestroyed);
        QAccessible::updateAccessibility(&gone);
    }
    QAccessibleEvent came(screen, QAccessible::ObjectCreated);
    QAccessible::updateAccessibility(&came);
    // After the hiding: hiding the screen that held the focus hands it on to
    // whatever control comes next in the window, on any screen.
    if (corner_)
        corner_->raise();
    screen->takeArrivalFocus();
    setWindowTitle(screen->windowTitle().isEmpty() ? programTitle_ : screen->windowTitle());
}

bool ScreenStack::unseen(const QObject *object)
{
    for (const QObject *o = object; o; o = o->parent()) {
        if (const auto *screen = qobject_cast<const DesignScreen *>(o))
            return !screen->hasBeenInFront() && !screen->isVisible();
    }
    return false;
}

void ScreenStack::setProgramTitle(const QString &title)
{
    programTitle_ = title;
    // Screen readers name the window by the program, whichever screen's caption it shows.
    setAccessibleName(title);
    if (!front_ || front_->windowTitle().isEmpty())
        setWindowTitle(title);
}

void ScreenStack::resizeEvent(QResizeEvent *event)
{
    for (DesignScreen *screen : std::as_const(screens_))
        screen->setGeometry(QRect(QPoint(0, 0), event->size()));
    placeCorner();
}

void ScreenStack::setCornerText(const QString &text)
{
    if (!corner_) {
        corner_ = new QLabel(this);
        corner_->setObjectName(QStringLiteral("CornerLabel"));
        corner_->setTextFormat(Qt::PlainText);
        corner_->setAttribute(Qt::WA_TransparentForMouseEvents);
        vb::setTextColour(corner_, vb::Black);
    }
    corner_->setText(text);
    placeCorner();
    corner_->show();
    corner_->raise();
}

// The bottom right corner, small and in the same place on every screen.
void ScreenStack::placeCorner()
{
    if (!corner_)
        return;
    const double scale = std::min(width() / double(kDesignWidthPx), height() / double(kDesignHeightPx));
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(std::max(8, int(std::lround(12 * scale))));
    corner_->setFont(f);
    const QSize text = corner_->sizeHint();
    const int margin = int(std::lround(4 * scale));
    corner_->setGeometry(width() - text.width() - margin, height() - text.height() - margin, text.width(),
                         text.height());
}
