#include "ui/LabelDrag.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

namespace {

class DragOutline : public QWidget
{
public:
    explicit DragOutline(QWidget *parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("DragOutline"));
        // The drop is found under the pointer, which the outline always covers.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QPen pen(Qt::black, 2, Qt::DotLine);
        painter.setPen(pen);
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
    }
};

} // namespace

LabelDrag::LabelDrag(QWidget *screen) : QObject(screen), screen_(screen), outline_(new DragOutline(screen))
{
}

void LabelDrag::addSource(QWidget *source)
{
    source->installEventFilter(this);
}

void LabelDrag::addTarget(QWidget *target)
{
    targets_.append(target);
}

bool LabelDrag::eventFilter(QObject *watched, QEvent *event)
{
    auto *source = static_cast<QWidget *>(watched);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        // A quick second press on a label arrives as a double click; it starts a drag all the same.
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        begin(source, mouse->position().toPoint());
        return true;
    }
    case QEvent::MouseMove:
        if (source != dragged_)
            return false;
        follow(source->mapTo(screen_, static_cast<QMouseEvent *>(event)->position().toPoint()));
        return true;
    case QEvent::MouseButtonRelease: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (source != dragged_ || mouse->button() != Qt::LeftButton)
            return false;
        end(source->mapTo(screen_, mouse->position().toPoint()));
        return true;
    }
    default:
        return false;
    }
}

void LabelDrag::begin(QWidget *source, QPoint pressPos)
{
    dragged_ = source;
    grabOffset_ = pressPos;
    outline_->setGeometry(QRect(source->mapTo(screen_, QPoint(0, 0)), source->size()));
    outline_->raise();
    outline_->show();
}

void LabelDrag::follow(QPoint pos)
{
    outline_->move(pos - grabOffset_);
}

void LabelDrag::end(QPoint pos)
{
    QWidget *source = dragged_;
    cancel();
    QWidget *window = screen_->window();
    QWidget *under = window->childAt(screen_->mapTo(window, pos));
    if (under && targets_.contains(under))
        emit dropped(under, source);
}

void LabelDrag::cancel()
{
    dragged_ = nullptr;
    outline_->hide();
}
