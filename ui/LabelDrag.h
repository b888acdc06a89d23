#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>

class QWidget;

// Automatic drag of controls within one screen, as the design's labels have it:
// pressing the left button on a source starts the drag at once, an outline of
// the source follows the pointer while nothing else moves, and releasing the
// button over a drop target reports the drop. Releasing without moving drops
// the source on itself. Built from the sources' own mouse events rather than
// QDrag, so it behaves the same under a real mouse, offscreen and under Xvfb.
class LabelDrag : public QObject
{
    Q_OBJECT
public:
    explicit LabelDrag(QWidget *screen);

    void addSource(QWidget *source);
    void addTarget(QWidget *target);

signals:
    // The DragDrop of `target`, with the dragged control as its source.
    void dropped(QWidget *target, QWidget *source);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void begin(QWidget *source, QPoint pressPos);
    void follow(QPoint pos);
    void end(QPoint pos);
    void cancel();

    QWidget *screen_;
    QWidget *outline_;
    QList<QWidget *> targets_;
    QPointer<QWidget> dragged_;
    QPoint grabOffset_;
};
