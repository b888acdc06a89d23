#include "app/SingleLesson.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <memory>

// The test starts itself again as the other starts of the lesson: a later
// start, and a lesson that holds the lock without ever answering (a lesson
// busy or hung; killed, it is a lesson that crashed).
namespace {
const char kLaterStart[] = "--later-start";
const char kSilentLesson[] = "--silent-lesson";
constexpr int kProcessWaitMs = 20000;

QString requestIn(const QString &folder)
{
    return QDir(folder).filePath("to-front.request");
}

// A lesson in another process that takes the lock of `folder` and then never
// looks at its requests; ended with kill(), as a crash ends it.
std::unique_ptr<QProcess> silentLessonIn(const QString &folder)
{
    auto lesson = std::make_unique<QProcess>();
    lesson->start(QCoreApplication::applicationFilePath(), {kSilentLesson, folder});
    if (!lesson->waitForStarted(kProcessWaitMs))
        return nullptr;
    QDeadlineTimer deadline(kProcessWaitMs);
    while (!lesson->canReadLine() && lesson->state() == QProcess::Running && !deadline.hasExpired())
        lesson->waitForReadyRead(100);
    if (lesson->readLine().trimmed() != "holding")
        return nullptr;
    return lesson;
}

void kill(QProcess &process)
{
    process.kill();
    // Until it is reaped, a killed process still counts as running.
    QDeadlineTimer deadline(kProcessWaitMs);
    while (process.state() != QProcess::NotRunning && !deadline.hasExpired())
        process.waitForFinished(100);
}
} // namespace

class SingleLessonTest : public QObject
{
    Q_OBJECT
private slots:
    void laterStartBringsTheLessonToFront();
    void startTakesWhatNoLessonHolds_data();
    void startTakesWhatNoLessonHolds();
    void unansweredStartSaysTheLessonIsOpen();
};

void SingleLessonTest::laterStartBringsTheLessonToFront()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    SingleLesson lesson(folder.path());
    QCOMPARE(lesson.start(), SingleLesson::Start::First);
    QSignalSpy front(&lesson, &SingleLesson::frontRequested);

    QProcess later;
    later.start(QCoreApplication::applicationFilePath(), {kLaterStart, folder.path()});
    QVERIFY(later.waitForStarted(kProcessWaitMs));
    // The lesson answers from its event loop, which runs while this waits.
    QTRY_VERIFY_WITH_TIMEOUT(later.state() == QProcess::NotRunning, kProcessWaitMs);
    QCOMPARE(later.exitStatus(), QProcess::NormalExit);
    QCOMPARE(later.exitCode(), int(SingleLesson::Start::Forwarded));
    QCOMPARE(front.count(), 1);
    QVERIFY(!QFile::exists(requestIn(folder.path())));
}

void SingleLessonTest::startTakesWhatNoLessonHolds_data()
{
    QTest::addColumn<bool>("crashedLessonHere");
    QTest::addColumn<bool>("lessonInOtherFolder");
    // clang-format off
    QTest::addRow("nothing_there") << false << false;
    QTest::addRow("lesson_that_crashed") << true << false;
    QTest::addRow("other_users_lesson") << false << true;
    // clang-format on
}

void SingleLessonTest::startTakesWhatNoLessonHolds()
{
    QFETCH(bool, crashedLessonHere);
    QFETCH(bool, lessonInOtherFolder);
    QTemporaryDir folder;
    QTemporaryDir otherFolder;
    QVERIFY(folder.isValid() && otherFolder.isValid());
    std::unique_ptr<QProcess> other;
    if (crashedLessonHere) {
        const std::unique_ptr<QProcess> crashed = silentLessonIn(folder.path());
        QVERIFY(crashed);
        // It crashes with a request of a later start still lying there.
        QFile request(requestIn(folder.path()));
        QVERIFY(request.open(QIODevice::WriteOnly));
        request.close();
        kill(*crashed);
        QVERIFY(QFile::exists(QDir(folder.path()).filePath("lesson.lock")));
    }
    if (lessonInOtherFolder) {
        other = silentLessonIn(otherFolder.path());
        QVERIFY(other);
    }

    SingleLesson lesson(folder.path());
    QSignalSpy front(&lesson, &SingleLesson::frontRequested);
    QCOMPARE(lesson.start(), SingleLesson::Start::First);
    QCoreApplication::processEvents();
    QCOMPARE(front.count(), 0);
    QVERIFY(!QFile::exists(requestIn(folder.path())));
    // The lock is this lesson's now: a start after it does not take it.
    SingleLesson later(folder.path(), 50);
    QCOMPARE(later.start(), SingleLesson::Start::AlreadyOpen);
    if (other)
        kill(*other);
}

void SingleLessonTest::unansweredStartSaysTheLessonIsOpen()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const std::unique_ptr<QProcess> silent = silentLessonIn(folder.path());
    QVERIFY(silent);
    SingleLesson later(folder.path(), 200);
    QCOMPARE(later.start(), SingleLesson::Start::AlreadyOpen);
    // No request is left for the lesson to act on long after, when nobody waits for it.
    QVERIFY(!QFile::exists(requestIn(folder.path())));
    QCOMPARE(silent->state(), QProcess::Running);
    kill(*silent);
}

int main(int argc, char *argv[])
{
    if (argc == 3 && qstrcmp(argv[1], kLaterStart) == 0) {
        QCoreApplication app(argc, argv);
        SingleLesson later(QString::fromLocal8Bit(argv[2]));
        return int(later.start());
    }
    if (argc == 3 && qstrcmp(argv[1], kSilentLesson) == 0) {
        QCoreApplication app(argc, argv);
        SingleLesson lesson(QString::fromLocal8Bit(argv[2]));
        if (lesson.start() != SingleLesson::Start::First)
            return 3;
        std::puts("holding");
        std::fflush(stdout);
        // Blocked here, the event loop never runs and no request is taken.
        while (std::getchar() != EOF) {
        }
        return 0;
    }
    QApplication app(argc, argv);
    SingleLessonTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_singlelesson.moc"
