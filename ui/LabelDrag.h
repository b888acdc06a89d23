#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>

class Announcer;
class QWidget;

// Automatic drag of controls within one screen, as the design's labels have it:
// pressing the left button on a source (a quick second press, a double click,
// too) starts the drag at once, an outline of the source follows the pointer
// while nothing else moves, and releasing the button over a drop target reports
// the drop. Released over anything else, the source's own place included when
// it is no target, the drag ends with nothing dropped. Built from the sources'
// own mouse events rather than QDrag, so it behaves the same under a real
// mouse, offscreen and under Xvfb.
//
// The keyboard carries the same way: Space or Enter on a source with a caption
// picks it up (the outline stays on it), Space or Enter on a target drops it
// there through the same `dropped`, Escape puts it back (`putBack`); leaving
// the screen, or a mouse drag begun meanwhile, ends the carrying with no signal.
// Picking up another source replaces what is carried. While a source is
// carried it reads to screen readers as checked, its name ending in ", несеш";
// the screen says what happened through announce(), on the signals below.
class LabelDrag : public QObject
{
    Q_OBJECT
public:
    explicit LabelDrag(QWidget *screen);

    // Sources take the focus by Tab, not by a click (which starts a drag), and
    // are offered to screen readers as buttons that Space presses.
    void addSource(QWidget *source);
    void addTarget(QWidget *target);

    // What Space or Enter on `source` does, also when a screen reader presses it.
    void press(QWidget *source);

    // What the keyboard carries, or null.
    QWidget *carried() const;

    // Speaks a message through the screen reader, without moving the focus.
    void announce(const QString &message);

signals:
    // The DragDrop of `target`, with the dragged control as its source.
    void dropped(QWidget *target, QWidget *source);
    // The keyboard took `source` up, or Escape put it back where it was.
    void pickedUp(QWidget *source);
    void putBack(QWidget *source);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Carrier { None, Mouse, Keyboard };

    bool mouseEvent(QWidget *source, QEvent *event);
    bool keyEvent(QWidget *source, QEvent *event);
    void begin(QWidget *source, QPoint pressPos);
    void pickUp(QWidget *source);
    void follow(QPoint pos);
    void end(QPoint pos);
    void cancel();
    void coverCarried();
    void setCarried(QWidget *source, Carrier carrier);

    QWidget *screen_;
    QWidget *outline_;
    Announcer *news_;
    QList<QWidget *> targets_;
    QPointer<QWidget> dragged_;
    Carrier carrier_ = Carrier::None;
    QPoint grabOffset_;
};
