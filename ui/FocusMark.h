#pragma once

#include <QPointer>
#include <QWidget>

class DesignScreen;

// A solid frame around whichever control of its screen has the keyboard focus.
// The design's labels and read-only cells draw no focus of their own, and a
// caret or the style's thin dotted rectangle is easily lost on the green, so
// every control gets the same mark, drawn just outside it and scaled with the
// screen. It takes no mouse events, so clicks and drops pass through it.
class FocusMark : public QWidget
{
    Q_OBJECT
public:
    explicit FocusMark(DesignScreen *screen);

    // The width of the frame at the screen's present scale, in pixels.
    int thickness() const;
    QWidget *marked() const { return marked_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void follow(QWidget *focused);
    void cover();

    DesignScreen *screen_;
    QPointer<QWidget> marked_;
};
