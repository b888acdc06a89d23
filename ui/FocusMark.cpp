/*
 * Keeps one frame widget, a child of the screen, wrapped around the control that has the focus.
 * Each focus change in the application reaches follow(), which picks the marked control and
 * watches its events. cover() then places or hides the frame, and runs again when that control
 * moves, resizes, shows or hides, or the screen is rescaled.
 */
#include "ui/FocusMark.h"

#include "ui/DesignScreen.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
// Three pixels of black at 1024×768: plain on the green, the white cells and the coloured labels alike.
constexpr double kDesignThickness = 3.0;
} // namespace

FocusMark::FocusMark(DesignScreen *screen) : QWidget(screen), screen_(screen)
{
    setObjectName(QStringLiteral("FocusMark"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { follow(now); });
    connect(screen, &DesignScreen::rescaled, this, &FocusMark::cover);
}

int FocusMark::thickness() const
{
    // At scale 2 this gives 6 pixels; at 0.3 the rounded 1 is raised to 2.
    return std::max(2, int(std::lround(kDesignThickness * screen_->scale())));
}

void FocusMark::follow(QWidget *focused)
{
    if (marked_)
        marked_->removeEventFilter(this);
    // Focus on the screen itself, outside it or nowhere leaves nothing marked, so cover() hides
    // the frame.
    marked_ = focused && focused != screen_ && screen_->isAncestorOf(focused) ? focused : nullptr;
    if (marked_)
        marked_->installEventFilter(this);
    cover();
}

void FocusMark::cover()
{
    if (!marked_ || marked_->isHidden()) {
        hide();
        return;
    }
    const int t = thickness();
    const QRect inner(marked_->mapTo(screen_, QPoint(0, 0)), marked_->size());
    setGeometry(inner.adjusted(-t, -t, t, t));
    raise();
    show();
    update();
}

bool FocusMark::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == marked_) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            cover();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FocusMark::paintEvent(QPaintEvent *)
{
    const int t = thickness();
    QPainter painter(this);
    const QRect all = rect();
    const QColor ink(Qt::black);
    painter.fillRect(QRect(all.left(), all.top(), all.width(), t), ink);
    // bottom() is the last row inside the rectangle, hence the + 1: at height 20 and t = 3 the
    // band fills rows 17 to 19.
    painter.fillRect(QRect(all.left(), all.bottom() - t + 1, all.width(), t), ink);
    painter.fillRect(QRect(all.left(), all.top(), t, all.height()), ink);
    painter.fillRect(QRect(all.right() - t + 1, all.top(), t, all.height()), ink);
}
