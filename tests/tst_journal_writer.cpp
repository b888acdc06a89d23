#include "app/Module1.h"
#include "journal/JournalFolder.h"
#include "journal/JournalSession.h"
#include "journal/JournalWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <vector>

// Records reach the school's folder whole, once each, however many machines
// write at once and whether or not the folder can be written at the time.
class JournalWriterTest : public QObject
{
    Q_OBJECT
private slots:
    void aCrashBeforeTheRenameLeavesNoRecord();
    void anUnwritableFolderSpoolsTheRecordUntilItCanBeWritten_data();
    void anUnwritableFolderSpoolsTheRecordUntilItCanBeWritten();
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

// What this test program does when it is started as one of the room's machines.
int writeOneRecord(const QString &folder, bool crashBeforeRename)
{
    if (crashBeforeRename)
        journal::setBeforeRename([] { std::_Exit(3); }); // no clean-up, as in a crash
    JournalSession session(folder, {});
    session.setPupil(QStringLiteral("Учень %1").arg(QCoreApplication::applicationPid()), QStringLiteral("9-Б"));
    return session.keep(someResults(), QStringLiteral("Тестування")) == JournalSession::Outcome::Written ? 0 : 1;
}

QStringList filesIn(const QString &dir)
{
    return QDir(dir).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

int runSelf(const QStringList &arguments)
{
    QProcess p;
    p.start(QCoreApplication::applicationFilePath(), arguments);
    if (!p.waitForFinished(30000))
        return -1;
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
}
} // namespace

void JournalWriterTest::aCrashBeforeTheRenameLeavesNoRecord()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QCOMPARE(runSelf({QStringLiteral("--crash-before-rename"), dir.path()}), 3);
    // What the crash left is the hidden temporary file, never a record.
    const QStringList left = filesIn(dir.path());
    QCOMPARE(left.size(), 1);
    QVERIFY2(left[0].startsWith('.') && left[0].endsWith(".part"), qPrintable(left[0]));
    QVERIFY(journal::readFolder(dir.path()).isEmpty());

    QCOMPARE(runSelf({QStringLiteral("--write-one"), dir.path()}), 0);
    const QList<JournalEntry> entries = journal::readFolder(dir.path());
    QCOMPARE(entries.size(), 1);
    QVERIFY(entries[0].reading.record);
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
    QCOMPARE(session.keep(someResults(), QStringLiteral("Навчання")), JournalSession::Outcome::Waiting);
    QVERIFY2(!QDir(root.filePath("share/journal")).exists(), "the journal folder must never be made");
    const QList<JournalEntry> waiting = journal::readFolder(spool);
    QCOMPARE(waiting.size(), 1);
    QCOMPARE(*waiting[0].reading.record, session.lastRecord());

    // Still unreachable at the next start: the record stays where it is.
    QCOMPARE(session.deliverWaiting(), 0);
    QCOMPARE(journal::readFolder(spool).size(), 1);

    // The share is back: the next start sends it, once.
    QFile::remove(folder);
    QVERIFY(QDir().mkpath(folder));
    JournalSession nextStart(folder, spool);
    QCOMPARE(nextStart.deliverWaiting(), 1);
    QCOMPARE(nextStart.deliverWaiting(), 0);
    QVERIFY(journal::readFolder(spool).isEmpty());
    const QList<JournalEntry> delivered = journal::readFolder(folder);
    QCOMPARE(delivered.size(), 1);
    QCOMPARE(delivered[0].fileName, waiting[0].fileName);
    QCOMPARE(*delivered[0].reading.record, session.lastRecord());

    // A later run sends its own record beside it.
    QCOMPARE(nextStart.keep(someResults(), QStringLiteral("Навчання")), JournalSession::Outcome::Written);
    QCOMPARE(journal::readFolder(folder).size(), 2);
}

void JournalWriterTest::aRecordDeliveredBeforeIsNotDeliveredAgain()
{
    // The record reached the folder, but the program stopped before it left the
    // spool: the next delivery finds it there and only clears the spool.
    QTemporaryDir root;
    const QString folder = root.filePath("journal");
    const QString spool = root.filePath("spool");
    QVERIFY(QDir().mkpath(folder));
    JournalSession session(folder, spool);
    QCOMPARE(session.keep(someResults(), {}), JournalSession::Outcome::Written);
    const QString name = filesIn(folder).value(0);
    QVERIFY(QDir().mkpath(spool));
    QVERIFY(QFile::copy(QDir(folder).filePath(name), QDir(spool).filePath(name)));

    QCOMPARE(session.deliverWaiting(), 1);
    QCOMPARE(filesIn(folder), QStringList{name});
    QVERIFY(filesIn(spool).isEmpty());
    // And writing the same file again never replaces the one in place.
    QCOMPARE(journal::writeFile(folder, name, "{}"), journal::Written::AlreadyThere);
    QVERIFY(journal::readFolder(folder).value(0).reading.record);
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
        return writeOneRecord(args[2], false);
    if (args.size() == 3 && args[1] == QLatin1String("--crash-before-rename"))
        return writeOneRecord(args[2], true);
    JournalWriterTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_journal_writer.moc"
