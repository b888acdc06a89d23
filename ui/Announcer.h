#pragma once

#include <QObject>
#include <QString>

class QWidget;

// Speaks a short message through the screen reader without moving the focus:
// a notification that comes into view, which Orca speaks each time it shows.
// It goes out of view with its screen, so that a message is never said again
// when the screen comes back.
class Announcer : public QObject
{
    Q_OBJECT
public:
    // The notification is a child of `screen`, named `name` for the tests.
    Announcer(QWidget *screen, const QString &name);

    void say(const QString &message);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *news_;
};
