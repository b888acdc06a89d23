#pragma once

#include <QFileSystemWatcher>
#include <QLockFile>
#include <QObject>
#include <QString>

class QWidget;

// One lesson per user's session. The first start holds a lock file in a folder
// of the user's own for as long as it runs; a later start leaves a request
// beside it, which the running lesson takes and answers by coming to the front,
// and ends. The lock names its process: one left by a crash names a process
// that is gone, and the next start takes it over. Each user has a folder of
// their own, so two users of one machine never meet; on Linux each display has
// one too.
class SingleLesson : public QObject
{
    Q_OBJECT
public:
    enum class Start {
        First,       // this start is the lesson; also without a folder, or when it cannot be used
        Forwarded,   // a running lesson took the request to come to the front
        AlreadyOpen, // a lesson runs but did not take the request in time
    };

    // The folder of this user's desktop: under $XDG_RUNTIME_DIR, one per
    // display, on Linux; under the user's temporary folder on Windows. Empty on
    // the platforms without a desktop.
    static QString sessionFolder();
    // What a start that cannot bring the running lesson to the front says.
    static QString alreadyOpenText();
    // Brings `window` to the front of the desktop, out of the taskbar if minimised.
    static void bringToFront(QWidget &window);

    explicit SingleLesson(const QString &folder, int answerWaitMs = 5000);
    Start start();

signals:
    // Another start of the lesson asked for the lesson's window.
    void frontRequested();

private:
    QString folder_;
    int answerWaitMs_;
    QLockFile lock_;
    QFileSystemWatcher watcher_;

    QString requestPath() const;
    void takeRequest();
    Start askRunningLesson();
};
