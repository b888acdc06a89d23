#include "app/Module1.h"
#include "journal/JournalCourier.h"
#include "journal/JournalDelivery.h"
#include "journal/JournalFolder.h"
#include "journal/JournalSession.h"
#include "journal/JournalWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <map>
#include <vector>

#ifndef Q_OS_WIN
#include <csignal>
#include <dirent.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <utime.h>
#endif

// Records reach the school's folder whole, once each, however many machines
// write at once, whatever a pupil plants in the folder, and whether or not the
// folder can be written at the time: a record that cannot go waits in the spool.
class JournalWriterTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void aCrashBeforeThePlacingLeavesNoRecord();
    void onlyOurOwnStaleTemporariesAreRemoved();
    void somethingPlantedAtTheRecordsNameIsLeftAlone_data();
    void somethingPlantedAtTheRecordsNameIsLeftAlone();
    void aFullDiskKeepsTheRecordInTheSpool();
    void aFailingStepKeepsTheRecordInTheSpool_data();
    void aFailingStepKeepsTheRecordInTheSpool();
    void deliveryGoesOnPastARecordItCannotPlace();
    void everyoneMayReadARecordButOnlyThePupilTheSpool();
    void aDropBoxItsPupilsCannotListTakesTheirRecords();
    void anUnwritableFolderSpoolsTheRecordUntilItCanBeWritten_data();
    void anUnwritableFolderSpoolsTheRecordUntilItCanBeWritten();
    void aSpoolThatCannotKeepTheRecordLeavesItToTheFolder_data();
    void aSpoolThatCannotKeepTheRecordLeavesItToTheFolder();
    void aRecordDeliveredBeforeIsNotDeliveredAgain();
    void twentyProgramsWritingAtOnceLeaveTwentyWholeRecords();
};

namespace {
Module1 someResults()
{
    Module1 m;
    m.MatchingResult = {5, 100.0f, 30, 2};
    m.TestResult = {3, 60.0f, 10, 4};
    return m;
}

JournalRecord aRecord(const QString &pupil)
{
    JournalRecord r = journal::recordOf(someResults(), pupil, QStringLiteral("9-Б"), QStringLiteral("Тестування"));
    r.id = QUuid::createUuid().toString(QUuid::Id128);
    const QDateTime now = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch());
    r.finished = now.toOffsetFromUtc(now.offsetFromUtc());
    r.computer = QStringLiteral("room-12");
    r.version = QStringLiteral("1.0");
    return r;
}

journal::Parcel parcelOf(const JournalRecord &r)
{
    return {journal::fileNameOf(r), journal::toJson(r)};
}

QStringList filesIn(const QString &dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The outcome of a session's record, once it has one.
JournalSession::Outcome settled(JournalSession &session)
{
    QEventLoop loop;
    QObject::connect(&session, &JournalSession::outcomeChanged, &loop, [&loop](JournalSession::Outcome o) {
        if (o != JournalSession::Outcome::Sending)
            loop.quit();
    });
    if (session.outcome() == JournalSession::Outcome::Sending)
        loop.exec();
    return session.outcome();
}

journal::Delivery deliverOnce(JournalSession &session)
{
    QSignalSpy spy(&session.courier(), &JournalCourier::delivered);
    session.deliverWaiting();
    if (!spy.wait(30000))
        return {};
    return spy.at(0).at(0).value<journal::Delivery>();
}

// What this test program does when it is started as one of the room's machines.
int writeOneRecord(const QString &folder)
{
    JournalSession session(folder, {});
    session.setPupil(QStringLiteral("Учень %1").arg(QCoreApplication::applicationPid()), QStringLiteral("9-Б"));
    session.keep(someResults(), QStringLiteral("Тестування"));
    return settled(session) == JournalSession::Outcome::Written ? 0 : 1;
}

int crashBeforePlacing(const QString &folder)
{
    journal::setFolderSeam([](journal::Step step, const QString &) {
        if (step == journal::Step::Place)
            std::_Exit(3); // no clean-up, as in a crash
        return 0;
    });
    return journal::placeRecord(folder, parcelOf(aRecord(QStringLiteral("Учень")))) == journal::Written::Placed
        ? 0
        : 1;
}

// A share that is full while the pupil's own disk is not: the record is kept in
// the spool, then no file may grow past a few bytes, as on a full disk.
int deliverToAFullDisk(const QString &folder, const QString &spool)
{
#ifdef Q_OS_WIN
    Q_UNUSED(folder);
    Q_UNUSED(spool);
    return 4;
#else
    if (!journal::spoolRecord(spool, parcelOf(aRecord(QStringLiteral("Учень")))))
        return 2;
    const rlimit full{100, 100};
    if (std::signal(SIGXFSZ, SIG_IGN) == SIG_ERR || setrlimit(RLIMIT_FSIZE, &full) != 0)
        return 3;
    const journal::Delivery delivery = journal::deliverSpool(spool, folder);
    return delivery.delivered.isEmpty() && delivery.waiting.size() == 1 && !delivery.problem.isEmpty() ? 0 : 1;
#endif
}

// A pupil's account (nobody's) writing into the teacher's drop box, which it may not list.
int writeAsAPupil(const QString &folder)
{
#ifdef Q_OS_WIN
    Q_UNUSED(folder);
    return 4;
#else
    constexpr uid_t kPupil = 65534;
    if (setgroups(0, nullptr) != 0 || setresgid(kPupil, kPupil, kPupil) != 0
        || setresuid(kPupil, kPupil, kPupil) != 0)
        return 2;
    if (DIR *listing = opendir(QFile::encodeName(folder).constData())) {
        closedir(listing);
        return 3;
    }
    umask(077);
    return writeOneRecord(folder);
#endif
}

int runSelf(const QStringList &arguments)
{
    QProcess p;
    p.start(QCoreApplication::applicationFilePath(), arguments);
    if (!p.waitForFinished(30000))
        return -1;
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
}

bool setAge(const QString &path, int seconds)
{
#ifdef Q_OS_WIN
    QFile file(path);
    return file.open(QIODevice::ReadWrite)
        && file.setFileTime(QDateTime::currentDateTime().addSecs(-seconds), QFileDevice::FileModificationTime);
#else
    const time_t then = std::time(nullptr) - seconds;
    const utimbuf times{then, then};
    return utime(QFile::encodeName(path).constData(), &times) == 0;
#endif
}
} // namespace

void JournalWriterTest::cleanup()
{
    journal::setFolderSeam({});
}

void JournalWriterTest::aCrashBeforeThePlacingLeavesNoRecord()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QCOMPARE(runSelf({QStringLiteral("--crash-before-placing"), dir.path()}), 3);
    // What the crash left is the hidden temporary file, never a record, and its
    // name says nothing of the record's.
    const QStringList left = filesIn(dir.path());
    QCOMPARE(left.size(), 1);
    QVERIFY2(journal::isTemporaryName(left[0]), qPrintable(left[0]));
    QVERIFY(!left[0].contains(QStringLiteral("room-12")));
    QVERIFY(journal::readFolder(dir.path()).isEmpty());

    QCOMPARE(runSelf({QStringLiteral("--write-one"), dir.path()}), 0);
    const QList<JournalEntry> entries = journal::readFolder(dir.path());
    QCOMPARE(entries.size(), 1);
    QVERIFY(entries[0].reading.record);
}

void JournalWriterTest::onlyOurOwnStaleTemporariesAreRemoved()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const auto make = [&dir](const QString &name, int ageSeconds) {
        QFile file(dir.filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write("x") == 1
            && (file.close(), setAge(file.fileName(), ageSeconds));
    };
    QVERIFY(make(QStringLiteral(".lesson-0123456789abcdef.part"), 7200));      // ours, stale: goes
    QVERIFY(make(QStringLiteral(".lesson-fedcba9876543210.part"), 10));        // ours, being written: stays
    QVERIFY(make(QStringLiteral(".lesson-0123456789abcdef.part.keep"), 7200)); // not of the form
    QVERIFY(make(QStringLiteral(".other-0123456789abcdef.part"), 7200));
    QVERIFY(make(QStringLiteral("2026-01-02_10-00-00_room_0123.json"), 7200));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral(".lesson-00000000000000aa.part")));
    const QStringList before = filesIn(dir.path());

    QCOMPARE(journal::removeStaleTemporaries(dir.path(), 3600), 1);
    QStringList expected = before;
    expected.removeOne(QStringLiteral(".lesson-0123456789abcdef.part"));
    QCOMPARE(filesIn(dir.path()), expected);
    QCOMPARE(journal::removeStaleTemporaries(dir.filePath("missing"), 0), 0);
}

void JournalWriterTest::somethingPlantedAtTheRecordsNameIsLeftAlone_data()
{
    QTest::addColumn<QString>("planted");
    // clang-format off
    QTest::addRow("dangling_symlink") << "dangling_symlink";
    QTest::addRow("symlink_to_a_file_outside") << "symlink_outside";
    QTest::addRow("a_file") << "file";
    QTest::addRow("an_empty_file") << "empty_file";
    QTest::addRow("a_folder") << "folder";
    QTest::addRow("the_same_record") << "same_record";
    QTest::addRow("another_run_with_the_id") << "other_record";
    // clang-format on
}

void JournalWriterTest::somethingPlantedAtTheRecordsNameIsLeftAlone()
{
    QFETCH(QString, planted);
#ifdef Q_OS_WIN
    if (planted.contains(QStringLiteral("symlink")))
        QSKIP("symbolic links need a privilege on Windows");
#endif
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString folder = root.filePath("journal");
    const QString outside = root.filePath("outside");
    QVERIFY(QDir().mkpath(folder) && QDir().mkpath(outside));
    const QString victim = QDir(outside).filePath("victim.txt");
    {
        QFile file(victim);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("another pupil's file") > 0);
    }
    const JournalRecord record = aRecord(QStringLiteral("Бондар Олена"));
    const journal::Parcel parcel = parcelOf(record);
    const QString at = QDir(folder).filePath(parcel.name);
    const QString dangling = QDir(outside).filePath("made-through-the-link.json");
    // Another run that drew the same id, written at the same second on the same computer.
    JournalRecord sameId = aRecord(QStringLiteral("Гончар Іван"));
    sameId.id = record.id;
    sameId.finished = record.finished;
    const std::map<QString, QByteArray> plantedBytes{{QStringLiteral("file"), "not a record"},
                                                     {QStringLiteral("same_record"), parcel.bytes},
                                                     {QStringLiteral("other_record"), journal::toJson(sameId)}};
    const QByteArray bytesPlanted = plantedBytes.count(planted) ? plantedBytes.at(planted) : QByteArray();

    // Planted in the moment before the record gets its name.
    std::atomic<int> places = 0;
    journal::setFolderSeam([&](journal::Step step, const QString &) {
        if (step != journal::Step::Place || places++ > 0)
            return 0;
        if (planted == QLatin1String("dangling_symlink"))
            QFile::link(dangling, at);
        else if (planted == QLatin1String("symlink_outside"))
            QFile::link(victim, at);
        else if (planted == QLatin1String("folder"))
            QDir().mkdir(at);
        else {
            QFile file(at);
            if (file.open(QIODevice::WriteOnly))
                file.write(bytesPlanted);
        }
        return 0;
    });
    const journal::Written written = journal::placeRecord(folder, parcel);
    journal::setFolderSeam({});
    QVERIFY(places > 0);

    // Nothing outside the folder, and the planted thing as it was.
    QCOMPARE(filesIn(outside), QStringList{"victim.txt"});
    QCOMPARE(bytesOf(victim), QByteArray("another pupil's file"));
    const QFileInfo there(at);
    if (planted.contains(QStringLiteral("symlink"))) {
        QVERIFY(there.isSymLink());
        QCOMPARE(there.symLinkTarget(), planted == QLatin1String("dangling_symlink") ? dangling : victim);
    } else if (planted == QLatin1String("folder")) {
        QVERIFY(there.isDir());
        QVERIFY(filesIn(at).isEmpty());
    } else {
        QCOMPARE(bytesOf(at), bytesPlanted);
    }

    // The record is in the folder whole: found there, or placed under a new id.
    QStringList others = filesIn(folder);
    others.removeOne(parcel.name);
    if (planted == QLatin1String("same_record")) {
        QCOMPARE(written, journal::Written::AlreadyThere);
        QCOMPARE(others, QStringList());
        return;
    }
    QCOMPARE(written, journal::Written::Placed);
    QCOMPARE(others.size(), 1);
    const JournalReading placed = journal::fromJson(bytesOf(QDir(folder).filePath(others[0])));
    QVERIFY2(placed.record, qPrintable(placed.problem));
    QVERIFY(placed.record->id != record.id);
    QCOMPARE(others[0], journal::fileNameOf(*placed.record));
    JournalRecord sameButId = *placed.record;
    sameButId.id = record.id;
    QCOMPARE(sameButId, record);
    // And the teacher's view reads it as any record, beside the run that had its id.
    const QList<JournalEntry> entries = journal::readFolder(folder);
    const auto entry = std::find_if(entries.begin(), entries.end(),
                                    [&](const JournalEntry &e) { return e.fileName == others[0]; });
    QVERIFY(entry != entries.end());
    QVERIFY2(entry->reading.record, qPrintable(entry->reading.problem));
    if (planted == QLatin1String("other_record")) {
        QCOMPARE(entries.size(), 2);
        for (const JournalEntry &e : entries)
            QVERIFY2(e.reading.record, qPrintable(e.fileName + ": " + e.reading.problem));
    }
}

void JournalWriterTest::aFullDiskKeepsTheRecordInTheSpool()
{
#ifdef Q_OS_WIN
    QSKIP("file size limits are POSIX");
#endif
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString folder = root.filePath("journal");
    const QString spool = root.filePath("spool");
    QVERIFY(QDir().mkpath(folder));
    QCOMPARE(runSelf({QStringLiteral("--full-disk"), folder, spool}), 0);

    // No file at all in the folder, empty or not, and the whole record waiting.
    QCOMPARE(filesIn(folder), QStringList());
    const QList<JournalEntry> waiting = journal::readFolder(spool);
    QCOMPARE(waiting.size(), 1);
    QVERIFY2(waiting[0].reading.record, qPrintable(waiting[0].reading.problem));

    // With room again, it goes.
    const journal::Delivery delivery = journal::deliverSpool(spool, folder);
    QCOMPARE(delivery.delivered, QStringList{waiting[0].fileName});
    QCOMPARE(filesIn(folder), QStringList{waiting[0].fileName});
    QCOMPARE(bytesOf(QDir(folder).filePath(waiting[0].fileName)), journal::toJson(*waiting[0].reading.record));
}

void JournalWriterTest::aFailingStepKeepsTheRecordInTheSpool_data()
{
    QTest::addColumn<journal::Step>("step");
    QTest::addColumn<int>("error");
#ifdef Q_OS_WIN
    QSKIP("the failures are written as POSIX errors");
#else
    // clang-format off
    QTest::addRow("write_no_space") << journal::Step::Write << ENOSPC;
    QTest::addRow("sync_over_quota") << journal::Step::Sync << EDQUOT; // as NFS reports a cached write
    QTest::addRow("sync_io_error") << journal::Step::Sync << EIO;
    QTest::addRow("close_over_quota") << journal::Step::Close << EDQUOT;
    QTest::addRow("place_refused") << journal::Step::Place << EPERM;
    // clang-format on
#endif
}

void JournalWriterTest::aFailingStepKeepsTheRecordInTheSpool()
{
    QFETCH(journal::Step, step);
    QFETCH(int, error);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString folder = root.filePath("journal");
    const QString spool = root.filePath("spool");
    QVERIFY(QDir().mkpath(folder));
    const journal::Parcel parcel = parcelOf(aRecord(QStringLiteral("Мельник Тарас")));
    QVERIFY(journal::spoolRecord(spool, parcel));
    journal::setFolderSeam(
        [step, error, folder](journal::Step s, const QString &f) { return s == step && f == folder ? error : 0; });

    QString why;
    QCOMPARE(journal::placeRecord(folder, parcel, &why), journal::Written::Failed);
    QVERIFY(!why.isEmpty());
    const journal::Delivery delivery = journal::deliverSpool(spool, folder);
    QCOMPARE(delivery.waiting, QStringList{parcel.name});
    QVERIFY(delivery.delivered.isEmpty());
    QCOMPARE(filesIn(folder), QStringList()); // neither a record nor a temporary
    QCOMPARE(bytesOf(QDir(spool).filePath(parcel.name)), parcel.bytes);
}

void JournalWriterTest::deliveryGoesOnPastARecordItCannotPlace()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString folder = root.filePath("journal");
    const QString spool = root.filePath("spool");
    QVERIFY(QDir().mkpath(folder));
    QStringList names;
    for (const char *pupil : {"Андрієнко Ганна", "Бойко Дмитро", "Вовк Ірина", "Гнатюк Юрій"}) {
        const journal::Parcel parcel = parcelOf(aRecord(QString::fromUtf8(pupil)));
        QVERIFY(journal::spoolRecord(spool, parcel));
        names << parcel.name;
    }
    names.sort();
    // The second record the delivery comes to cannot be created in the folder.
    std::atomic<int> creates = 0;
    journal::setFolderSeam([&creates, folder](journal::Step s, const QString &f) {
        return s == journal::Step::Create && f == folder && creates++ == 1 ? EACCES : 0;
    });
    const journal::Delivery delivery = journal::deliverSpool(spool, folder);
    QCOMPARE(delivery.waiting, QStringList{names[1]});
    QCOMPARE(delivery.delivered, (QStringList{names[0], names[2], names[3]}));
    QVERIFY(!delivery.problem.isEmpty());
    QCOMPARE(filesIn(spool), QStringList{names[1]});
    QCOMPARE(filesIn(folder), (QStringList{names[0], names[2], names[3]}));
}

void JournalWriterTest::everyoneMayReadARecordButOnlyThePupilTheSpool()
{
#ifdef Q_OS_WIN
    QSKIP("on Windows the folder's ACL decides");
#else
    // A pupil whose umask lets no one else read still leaves a record the teacher can read.
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const mode_t umaskBefore = umask(077);
    const bool toFolder = journal::writeFile(root.path(), "a.json", "{}") == journal::Written::Placed;
    const bool toSpool = journal::writeFile(root.path(), "b.json", "{}", journal::Readers::Owner)
        == journal::Written::Placed;
    umask(umaskBefore);
    QVERIFY(toFolder && toSpool);
    struct stat st {};
    QCOMPARE(stat(QFile::encodeName(root.filePath("a.json")).constData(), &st), 0);
    QCOMPARE(st.st_mode & 0777, mode_t(0644));
    QCOMPARE(stat(QFile::encodeName(root.filePath("b.json")).constData(), &st), 0);
    QCOMPARE(st.st_mode & 0777, mode_t(0600));
#endif
}

void JournalWriterTest::aDropBoxItsPupilsCannotListTakesTheirRecords()
{
#ifdef Q_OS_WIN
    QSKIP("the drop box here is POSIX; the README gives a share's ACL");
#else
    if (geteuid() != 0)
        QSKIP("acting as a pupil's account needs root");
    // install -d -o TEACHER -g PUPILS -m 1730, with root the teacher and nobody's group the pupils.
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QVERIFY(QFile::setPermissions(
        root.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther));
    const QString box = root.filePath("drop-box");
    const QByteArray path = QFile::encodeName(box);
    QVERIFY(QDir().mkdir(box));
    QCOMPARE(chown(path.constData(), 0, 65534), 0);
    QCOMPARE(chmod(path.constData(), 01730), 0);

    QCOMPARE(runSelf({QStringLiteral("--as-pupil"), box}), 0);
    const QStringList left = filesIn(box);
    QCOMPARE(left.size(), 1);
    struct stat st {};
    QCOMPARE(stat(QFile::encodeName(QDir(box).filePath(left[0])).constData(), &st), 0);
    QCOMPARE(st.st_uid, uid_t(65534));
    QCOMPARE(st.st_mode & 0777, mode_t(0644)); // the pupil's umask of 077 notwithstanding
    QVERIFY(journal::readFolder(box).value(0).reading.record);
#endif
}

void JournalWriterTest::anUnwritableFolderSpoolsTheRecordUntilItCanBeWritten_data()
{
    QTest::addColumn<bool>("folderIsAFile");
    // clang-format off
    QTest::addRow("share_not_there") << false;
    QTest::addRow("a_file_in_its_place") << true;
    // clang-format on
}

void JournalWriterTest::anUnwritableFolderSpoolsTheRecordUntilItCanBeWritten()
{
    QFETCH(bool, folderIsAFile);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString folder = root.filePath("share/journal");
    const QString spool = root.filePath("home/spool");
    if (folderIsAFile) {
        QVERIFY(QDir().mkpath(root.filePath("share")));
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }

    JournalSession session(folder, spool);
    session.setPupil(QStringLiteral("Коваль Петро"), QStringLiteral("11-В"));
    session.keep(someResults(), QStringLiteral("Навчання"));
    // In the spool at once, before any delivery has ended.
    QCOMPARE(journal::readFolder(spool).size(), 1);
    QCOMPARE(settled(session), JournalSession::Outcome::Waiting);
    QVERIFY2(!QDir(root.filePath("share/journal")).exists(), "the journal folder must never be made");
    const QList<JournalEntry> waiting = journal::readFolder(spool);
    QCOMPARE(waiting.size(), 1);
    QCOMPARE(*waiting[0].reading.record, session.lastRecord());

    // Still unreachable at the next start: the record stays where it is.
    QCOMPARE(deliverOnce(session).waiting, QStringList{waiting[0].fileName});
    QCOMPARE(journal::readFolder(spool).size(), 1);

    // The share is back: the next start sends it, once.
    QFile::remove(folder);
    QVERIFY(QDir().mkpath(folder));
    JournalSession nextStart(folder, spool);
    QCOMPARE(deliverOnce(nextStart).delivered, QStringList{waiting[0].fileName});
    QCOMPARE(deliverOnce(nextStart).delivered, QStringList());
    QVERIFY(journal::readFolder(spool).isEmpty());
    const QList<JournalEntry> delivered = journal::readFolder(folder);
    QCOMPARE(delivered.size(), 1);
    QCOMPARE(delivered[0].fileName, waiting[0].fileName);
    QCOMPARE(*delivered[0].reading.record, session.lastRecord());

    // A later run sends its own record beside it.
    nextStart.keep(someResults(), QStringLiteral("Навчання"));
    QCOMPARE(settled(nextStart), JournalSession::Outcome::Written);
    QCOMPARE(journal::readFolder(folder).size(), 2);
    QVERIFY(journal::readFolder(spool).isEmpty());
}

void JournalWriterTest::aSpoolThatCannotKeepTheRecordLeavesItToTheFolder_data()
{
    QTest::addColumn<bool>("folderThere");
    QTest::addColumn<JournalSession::Outcome>("outcome");
    // clang-format off
    QTest::addRow("folder_there") << true << JournalSession::Outcome::Written;
    QTest::addRow("folder_missing_too") << false << JournalSession::Outcome::Lost;
    // clang-format on
}

void JournalWriterTest::aSpoolThatCannotKeepTheRecordLeavesItToTheFolder()
{
    QFETCH(bool, folderThere);
    QFETCH(JournalSession::Outcome, outcome);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString folder = root.filePath("journal");
    if (folderThere)
        QVERIFY(QDir().mkpath(folder));
    QFile home(root.filePath("home")); // a file where the spool's folder would be
    QVERIFY(home.open(QIODevice::WriteOnly));
    JournalSession session(folder, root.filePath("home/spool"));
    session.keep(someResults(), QStringLiteral("Навчання"));
    QVERIFY(!session.spooled());
    QCOMPARE(settled(session), outcome);
    QCOMPARE(journal::readFolder(folder).size(), folderThere ? 1 : 0);
}

void JournalWriterTest::aRecordDeliveredBeforeIsNotDeliveredAgain()
{
    // The record reached the folder, but the program stopped before it left the
    // spool: the next delivery finds it there and only clears the spool.
    QTemporaryDir root;
    const QString folder = root.filePath("journal");
    const QString spool = root.filePath("spool");
    QVERIFY(QDir().mkpath(folder));
    const journal::Parcel parcel = parcelOf(aRecord(QStringLiteral("Левченко Анна")));
    QCOMPARE(journal::placeRecord(folder, parcel), journal::Written::Placed);
    QVERIFY(journal::spoolRecord(spool, parcel));

    JournalSession session(folder, spool);
    QCOMPARE(deliverOnce(session).delivered, QStringList{parcel.name});
    QCOMPARE(filesIn(folder), QStringList{parcel.name});
    QVERIFY(filesIn(spool).isEmpty());
    // And other bytes under that name never replace the file in place.
    QCOMPARE(journal::writeFile(folder, parcel.name, "{}"), journal::Written::Occupied);
    QCOMPARE(bytesOf(QDir(folder).filePath(parcel.name)), parcel.bytes);
    QCOMPARE(filesIn(folder), QStringList{parcel.name});
}

void JournalWriterTest::twentyProgramsWritingAtOnceLeaveTwentyWholeRecords()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    constexpr int kMachines = 20;
    std::vector<std::unique_ptr<QProcess>> room;
    for (int i = 0; i < kMachines; ++i) {
        room.push_back(std::make_unique<QProcess>());
        room.back()->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--write-one"), dir.path()});
    }
    for (auto &machine : room) {
        QVERIFY(machine->waitForFinished(60000));
        QCOMPARE(machine->exitCode(), 0);
    }
    const QList<JournalEntry> entries = journal::readFolder(dir.path());
    QCOMPARE(entries.size(), kMachines);
    QSet<QString> pupils;
    for (const JournalEntry &e : entries) {
        QVERIFY2(e.reading.record, qPrintable(e.fileName + ": " + e.reading.problem));
        pupils.insert(e.reading.record->pupil);
    }
    QCOMPARE(pupils.size(), kMachines);
    QCOMPARE(filesIn(dir.path()).size(), kMachines); // no temporary file left behind
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == QLatin1String("--write-one"))
        return writeOneRecord(args[2]);
    if (args.size() == 3 && args[1] == QLatin1String("--crash-before-placing"))
        return crashBeforePlacing(args[2]);
    if (args.size() == 3 && args[1] == QLatin1String("--as-pupil"))
        return writeAsAPupil(args[2]);
    if (args.size() == 4 && args[1] == QLatin1String("--full-disk"))
        return deliverToAFullDisk(args[2], args[3]);
    JournalWriterTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_journal_writer.moc"
