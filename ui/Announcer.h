#pragma once

#include <QObject>
#include <QString>

class QWidget;

// Notices: widgets whose showing screen readers speak as news, as they do a
// notification, so that what happens away from the focus is heard too.
namespace ui {

// Makes `widget` such a notice; what is spoken is its accessible name.
void makeLiveNotice(QWidget *widget);

// Says `text` through the notice now: the notice takes it as its name (and as
// its text, when it is a label) and is shown again, so that even the same
// words said twice are heard twice. An empty text only hides it.
void announce(QWidget *notice, const QString &text);

} // namespace ui

// A notice of its own that nothing on the screen shows: it speaks a short
// message without moving the focus. It goes out of view with its screen, so
// that a message is never said again when the screen comes back.
class Announcer : public QObject
{
    Q_OBJECT
public:
    // The notice is a child of `screen`, named `name` for the tests.
    Announcer(QWidget *screen, const QString &name);

    void say(const QString &message);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *news_;
};
