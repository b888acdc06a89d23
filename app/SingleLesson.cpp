#include "app/SingleLesson.h"

#include "content/CourseText.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QWidget>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {
const QString kFolderName = QStringLiteral("economics-lesson");
const QString kLockName = QStringLiteral("lesson.lock");
const QString kRequestName = QStringLiteral("to-front.request");
} // namespace

QString SingleLesson::sessionFolder()
{
    // Without a desktop (the offscreen and minimal platforms of tests and
    // checks) there is no window to bring to the front.
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return {};
#ifdef Q_OS_WIN
    const QString base = QDir::tempPath();
    QString desktop = platform;
#else
    // Qt makes /tmp/runtime-<user> (mode 0700) where XDG_RUNTIME_DIR is not set.
    const QString base = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // Each display is a desktop of its own: a lesson on another X server (a
    // check under Xvfb) is not the one in front of this user.
    QString desktop = platform
        + qEnvironmentVariable(platform.startsWith(QLatin1String("wayland")) ? "WAYLAND_DISPLAY" : "DISPLAY");
#endif
    if (base.isEmpty())
        return {};
    desktop.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), QStringLiteral("_"));
    return QDir(base).filePath(kFolderName + QLatin1Char('/') + desktop);
}

QString SingleLesson::alreadyOpenText()
{
    return QStringLiteral("Урок «%1» уже відкрито в іншому вікні.").arg(course::programTitle());
}

void SingleLesson::bringToFront(QWidget &window)
{
    window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window.show();
    window.raise();
    window.activateWindow();
}

SingleLesson::SingleLesson(const QString &folder, int answerWaitMs)
    : folder_(folder), answerWaitMs_(answerWaitMs), lock_(QDir(folder).filePath(kLockName))
{
    // The lock is held for the whole lesson: only a holder that is gone makes it stale.
    lock_.setStaleLockTime(0);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &SingleLesson::takeRequest);
}

SingleLesson::Start SingleLesson::start()
{
    if (folder_.isEmpty())
        return Start::First;
    // Whatever stands in the way of the check, the lesson itself must start.
    if (!QDir().mkpath(folder_)) {
        qWarning("No folder for the lesson's lock (%s): a second start will not be noticed", qPrintable(folder_));
        return Start::First;
    }
    if (!lock_.tryLock(0)) {
        if (lock_.error() == QLockFile::LockFailedError)
            return askRunningLesson();
        qWarning("The lesson's lock in %s cannot be made (error %d): a second start will not be noticed",
                 qPrintable(folder_), int(lock_.error()));
        return Start::First;
    }
    // A request that a lesson which crashed never took is not for this one.
    if (QFileInfo::exists(requestPath()) && !QFile::remove(requestPath()))
        qWarning("A stale request in %s cannot be removed", qPrintable(folder_));
    if (!watcher_.addPath(folder_))
        qWarning("%s cannot be watched: a second start will say that the lesson is open", qPrintable(folder_));
    // A request made before the watch began.
    QTimer::singleShot(0, this, &SingleLesson::takeRequest);
    return Start::First;
}

QString SingleLesson::requestPath() const
{
    return QDir(folder_).filePath(kRequestName);
}

void SingleLesson::takeRequest()
{
    if (!QFileInfo::exists(requestPath()))
        return;
    if (!QFile::remove(requestPath())) {
        qWarning("The request to come to the front cannot be taken from %s", qPrintable(folder_));
        return;
    }
    emit frontRequested();
}

SingleLesson::Start SingleLesson::askRunningLesson()
{
#ifdef Q_OS_WIN
    // Windows lets a program take the foreground only when the one in front
    // allows it; this start was just made by the user and may pass that on.
    qint64 pid = 0;
    QString host;
    QString application;
    if (lock_.getLockInfo(&pid, &host, &application) && pid > 0 && !AllowSetForegroundWindow(DWORD(pid)))
        qWarning("The running lesson may not take the foreground (error %lu)", GetLastError());
#endif
    // Written whole under another name and then renamed, so that the running
    // lesson never takes a request half made.
    QSaveFile request(requestPath());
    if (!request.open(QIODevice::WriteOnly) || request.write("front\n") != 6 || !request.commit()) {
        qWarning("The running lesson cannot be asked to come to the front: %s", qPrintable(request.errorString()));
        return Start::AlreadyOpen;
    }
    const QDeadlineTimer deadline(answerWaitMs_);
    while (QFileInfo::exists(requestPath())) {
        if (deadline.hasExpired()) {
            // Not left for the lesson to find long after, when nobody waits for it.
            if (!QFile::remove(requestPath()) && QFileInfo::exists(requestPath()))
                qWarning("The unanswered request in %s cannot be removed", qPrintable(folder_));
            return Start::AlreadyOpen;
        }
        QThread::msleep(20);
    }
    return Start::Forwarded;
}
