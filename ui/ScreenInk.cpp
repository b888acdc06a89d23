/*
 * Keeps two regions of a screen: undrawn_, not painted since the last reset, and inked_, where
 * something other than background may show. Events on the screen and its child widgets only add to
 * them; drawnInWindow() takes the painted area out and records what stands there now. What plain()
 * reports lies outside both.
 */
#include "ui/ScreenInk.h"

#include <QChildEvent>
#include <QEvent>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QWidget>

ScreenInk::ScreenInk(QWidget &screen) : QObject(&screen), screen_(screen)
{
    screen_.installEventFilter(this);
    for (QObject *child : screen_.children())
        follow(child);
    forget();
}

void ScreenInk::forget()
{
    undrawn_ = QRegion(screen_.rect());
    inked_ = undrawn_;
}

void ScreenInk::follow(QObject *child)
{
    if (child != this && child->isWidgetType())
        child->installEventFilter(this);
}

void ScreenInk::drawnInWindow(const QRegion &area, const QRegion &own)
{
    // The colour is taken at the first drawing after a reset and holds for later partial ones,
    // since a palette change resets everything.
    if (undrawn_ == QRegion(screen_.rect()))
        colour_ = screen_.palette().color(screen_.backgroundRole());
    QRegion drawn = own;
    for (const QObject *child : screen_.children()) {
        if (child->isWidgetType()) {
            const auto *control = static_cast<const QWidget *>(child);
            if (control->isVisible())
                drawn += control->geometry();
        }
    }
    // Replaces the record inside the area and keeps it outside: with ink over columns 0 to 99,
    // painting 0 to 59 with a control at 10 to 19 leaves 10 to 19 and 60 to 99.
    inked_ = inked_.subtracted(area).united(drawn.intersected(area));
    undrawn_ -= area;
}

QRegion ScreenInk::plain(const QColor &background) const
{
    if (background != colour_)
        return {};
    return QRegion(screen_.rect()).subtracted(inked_).subtracted(undrawn_);
}

bool ScreenInk::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &screen_) {
        switch (event->type()) {
        case QEvent::ChildAdded:
            follow(static_cast<QChildEvent *>(event)->child());
            break;
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Resize:
        case QEvent::PaletteChange:
            forget();
            break;
        default:
            break;
        }
        return false;
    }
    // Wherever a control stands, or has stood, it may have been drawn.
    const auto *control = static_cast<const QWidget *>(watched);
    // Hiding needs no case: the control's place stays inked until the screen is drawn there again.
    switch (event->type()) {
    case QEvent::Show:
        inked_ += control->geometry();
        break;
    case QEvent::Move:
        inked_ += QRect(static_cast<QMoveEvent *>(event)->oldPos(), control->size());
        inked_ += control->geometry();
        break;
    case QEvent::Resize:
        inked_ += QRect(control->pos(), static_cast<QResizeEvent *>(event)->oldSize());
        inked_ += control->geometry();
        break;
    default:
        break;
    }
    return false;
}
