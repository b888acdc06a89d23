#pragma once

#include <QWidget>

class DesignScreen;
class QLabel;

// The program's one full-screen, borderless window. Every screen fills it;
// only the front one is visible, the others keep their state and timers.
class ScreenStack : public QWidget
{
    Q_OBJECT
public:
    explicit ScreenStack(QWidget *parent = nullptr);

    // The title shown while the front screen has no caption of its own.
    void setProgramTitle(const QString &title);
    void add(DesignScreen *screen);
    void bringToFront(DesignScreen *screen);
    DesignScreen *front() const { return front_; }
    // A short line in the corner of every screen (the journal's pupil); none unless set.
    void setCornerText(const QString &text);
    QLabel *cornerLabel() const { return corner_; }

    // Whether `object` is a screen that has never been in front, or lies on one.
    // Nothing of such a screen reaches a screen reader: one that meets a screen
    // while it is hidden keeps it hidden in its flat review for good.
    static bool unseen(const QObject *object);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QList<DesignScreen *> screens_;
    DesignScreen *front_ = nullptr;
    QString programTitle_;
    QLabel *corner_ = nullptr;
    void placeCorner();
};
