#include "support/KeyboardDrive.h"
#include "support/LessonAnswers.h"
#include "support/MouseDrag.h"
#include "support/ScreenTest.h"

#include "app/Form1.h"
#include "exercises/crossword/Form3.h"
#include "exercises/matching/Form5.h"
#include "exercises/test/Form2.h"
#include "journal/JournalDelivery.h"
#include "journal/JournalExport.h"
#include "journal/JournalFolder.h"
#include "journal/JournalHooks.h"
#include "journal/JournalSession.h"
#include "journal/JournalWriter.h"
#include "results/Form6.h"
#include "ui/ScreenStack.h"
#include "ui/Timer.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUuid>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

// A run with the journal on, by mouse and keyboard: the pupil names themself
// before the menu can be used, every screen shows whose run it is, and
// "Результат" leaves one record with the very figures of the results screen.
class JournalRunTest : public QObject
{
    Q_OBJECT
private slots:
    void theMenuWaitsForTheNameAndClass();
    void theRecordHasTheFiguresOfTheResultsScreen_data();
    void theRecordHasTheFiguresOfTheResultsScreen();
    void anUnwritableFolderIsSaidInOneLineAndTheGradeStays();
    void anExitRightAfterTheResultStillKeepsTheRecord();
    void aSlowOrHungShareNeverHoldsUpTheScreens_data();
    void aSlowOrHungShareNeverHoldsUpTheScreens();
};

namespace {
QString cornerText(Run &run)
{
    QLabel *corner = run.screens().window().cornerLabel();
    return corner && corner->isVisible() ? corner->text() : QString();
}

// What a screen reader is given of a widget.
QAccessible::Role roleOf(QWidget *w)
{
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
    return a ? a->role() : QAccessible::NoRole;
}

QString accessibleText(QWidget *w, QAccessible::Text t)
{
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(t) : QString();
}

QString exitDescription(Form6 &results)
{
    return control(&results, "Command1")->accessibleDescription();
}

// The way from the menu to the pressed "Результат", with nothing done.
Form6 &pressResult(Run &run)
{
    Form1 &menu = screenOf<Form1>(run);
    click(control(&menu, "Command12"));
    click(control(&menu, "Command8"));
    Form6 &results = screenOf<Form6>(run);
    click(control(&results, "Command4"));
    return results;
}

// Calls back as a widget is about to paint.
class PaintWatch : public QObject
{
public:
    PaintWatch(QWidget *watched, std::function<void()> onPaint) : QObject(watched), onPaint_(std::move(onPaint))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            onPaint_();
        return false;
    }

private:
    std::function<void()> onPaint_;
};

JournalSession *sessionOf(Run &run)
{
    return run.screens().findChild<JournalSession *>("JournalSession");
}
} // namespace

void JournalRunTest::theMenuWaitsForTheNameAndClass()
{
    QTemporaryDir dir;
    Run run;
    journal::attach(run.screens(), dir.path(), dir.filePath("spool"));
    QVERIFY(QTest::qWaitForWindowActive(&run.screens().window()));
    Form1 &menu = screenOf<Form1>(run);
    QVERIFY(shown(control(&menu, "PupilPrompt")));
    QTRY_COMPARE(QApplication::focusWidget(), control(&menu, "PupilName"));
    for (const char *held : {"Command11", "Command12", "Command9"})
        QVERIFY2(!control(&menu, held)->isEnabled(), held);
    QVERIFY(control(&menu, "Command2")->isEnabled()); // "Вихід" still ends the run

    // The keyboard alone: Tab to "Далі" and Enter, with nothing typed.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), control(&menu, "PupilAccept"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    auto *problem = control<QLabel>(&menu, "PupilProblem");
    QCOMPARE(problem->text(), QStringLiteral("Впиши своє прізвище та ім'я."));
    QCOMPARE(QApplication::focusWidget(), control(&menu, "PupilName")); // back to what is missing
    // Heard as it appears, and again with the box when the focus comes back to it.
    QVERIFY(shown(problem));
    QCOMPARE(roleOf(problem), QAccessible::Notification);
    QCOMPARE(accessibleText(problem, QAccessible::Name), problem->text());
    QCOMPARE(accessibleText(control(&menu, "PupilName"), QAccessible::Description), problem->text());
    namePupil(&menu, QStringLiteral("Мар'яна Ґудзь"), QString());
    QCOMPARE(problem->text(), QStringLiteral("Впиши свій клас, наприклад 10-А."));
    QCOMPARE(accessibleText(control(&menu, "PupilClass"), QAccessible::Description), problem->text());
    QCOMPARE(accessibleText(control(&menu, "PupilName"), QAccessible::Description), QString());
    QVERIFY(!control(&menu, "Command11")->isEnabled());
    QCOMPARE(cornerText(run), QString());

    // Typed on the English layout, the class is the same class.
    typeInto(&menu, "PupilClass", QStringLiteral("10-A"));
    QTest::keyClick(control(&menu, "PupilClass"), Qt::Key_Return);
    QVERIFY(!shown(control(&menu, "PupilPrompt")));
    QVERIFY(!shown(problem));
    for (const char *freed : {"Command11", "Command12", "Command9"})
        QVERIFY2(control(&menu, freed)->isEnabled(), freed);
    QCOMPARE(cornerText(run), QStringLiteral("Мар'яна Ґудзь, 10-А"));
    QVERIFY(QApplication::focusWidget() != nullptr);

    click(control(&menu, "Command12"));
    click(control(&menu, "Command1"));
    QCOMPARE(run.front(), &screenOf<Form5>(run));
    QCOMPARE(cornerText(run), QStringLiteral("Мар'яна Ґудзь, 10-А"));
    QVERIFY(journal::readFolder(dir.path()).isEmpty()); // nothing before "Результат"
}

void JournalRunTest::theRecordHasTheFiguresOfTheResultsScreen_data()
{
    // The two locales write decimals differently, 80,00 against 80.00, so the figures are compared
    // under both.
    QTest::addColumn<QLocale>("locale");
    // clang-format off
    QTest::addRow("ukrainian") << QLocale(QLocale::Ukrainian, QLocale::Ukraine);
    QTest::addRow("c_locale") << QLocale::c();
    // clang-format on
}

void JournalRunTest::theRecordHasTheFiguresOfTheResultsScreen()
{
    QFETCH(QLocale, locale);
    LocaleScope scope(locale);
    QTemporaryDir dir;
    Run run;
    journal::attach(run.screens(), dir.path(), dir.filePath("spool"));
    QVERIFY(QTest::qWaitForWindowActive(&run.screens().window()));
    Form1 &menu = screenOf<Form1>(run);
    namePupil(&menu, QStringLiteral("Шевчук Оксана"), QStringLiteral("11-Б"));
    click(control(&menu, "Command11"));
    click(control(&menu, "Command1"));

    // Matching: four of five right, after ten minutes and fifty seconds.
    Form5 &matching = screenOf<Form5>(run);
    for (const auto &[definition, target] : answers::kRightDrops.mid(0, 4))
        dragMouse(&matching, control(&matching, definition)->geometry().center(),
                  control(&matching, target)->geometry().center());
    tick(&matching, "Timer1", 10 * 60 + 50);
    click(control(&matching, "Command1"));
    click(control(&matching, "Command3"));
    click(control(&screenOf<Form3>(run), "Command3")); // back to the menu, the crossword left undone

    // The test, all right.
    click(control(&menu, "Command5"));
    Form2 &test = screenOf<Form2>(run);
    for (const char *cell : answers::kRightCells)
        click(control(&test, cell));
    tick(&test, "Timer1", 3 * 60 + 5);
    click(control(&test, "Command3"));
    click(control(&test, "Command2"));

    click(control(&menu, "Command8"));
    Form6 &results = screenOf<Form6>(run);
    QCOMPARE(run.front(), &results);
    QVERIFY(journal::readFolder(dir.path()).isEmpty());
    click(control(&results, "Command4"));

    QTRY_COMPARE(sessionOf(run)->outcome(), JournalSession::Outcome::Written);
    const QList<JournalEntry> entries = journal::readFolder(dir.path());
    QCOMPARE(entries.size(), 1);
    QVERIFY2(entries[0].reading.record, qPrintable(entries[0].reading.problem));
    const JournalRecord &r = *entries[0].reading.record;
    QCOMPARE(r.pupil, QStringLiteral("Шевчук Оксана"));
    QCOMPARE(r.className, QStringLiteral("11-Б"));
    QCOMPARE(r.mode, control<QLabel>(&results, "Label32")->text());
    QCOMPARE(r.mode, QStringLiteral("Навчання"));
    QVERIFY(!r.computer.isEmpty());
    QVERIFY(qAbs(r.finished.secsTo(QDateTime::currentDateTime())) < 60);

    const auto percent = [&locale](double p) { return locale.toString(p, 'f', 2) + '%'; };
    const char *const rows[][3] = {{"Label2", "Label3", "Label26"},
                                   {"Label5", "Label6", "Label27"},
                                   {"Label8", "Label9", "Label28"},
                                   {"Label11", "Label12", "Label29"},
                                   {"Label14", "Label15", "Label30"}};
    for (std::size_t i = 0; i < 5; ++i) {
        const JournalTask &t = i < 4 ? r.tasks[i] : r.total;
        QCOMPARE(' ' + QString::number(t.correct), control<QLabel>(&results, rows[i][0])->text());
        QCOMPARE(percent(t.percent), control<QLabel>(&results, rows[i][1])->text());
        QCOMPARE(journal::timeText(t.seconds), control<QLabel>(&results, rows[i][2])->text());
    }
    QCOMPARE(r.tasks[0].correct, 4);
    QCOMPARE(r.tasks[2].correct, 5);
    QCOMPARE(r.total.correct, 9);
    QCOMPARE(QStringLiteral("Оцінка    %1").arg(r.grade), control<QLabel>(&results, "Label33")->text());
    QCOMPARE(journal::bandColour(r.grade), vb::toQColor(vb::backColour(control(&results, "Label34"))));
    QCOMPARE(cornerText(run), QStringLiteral("Шевчук Оксана, 11-Б"));
    QVERIFY(!results.findChild<QLabel *>("JournalProblem"));
    QCOMPARE(exitDescription(results),
             QStringLiteral("Завершує програму одразу, результат уже є в журналі уроку"));
    QVERIFY(journal::readFolder(dir.filePath("spool")).isEmpty());
}

void JournalRunTest::anUnwritableFolderIsSaidInOneLineAndTheGradeStays()
{
    QTemporaryDir root;
    const QString folder = root.filePath("share-not-mounted");
    const QString spool = root.filePath("spool");
    Run run;
    journal::attach(run.screens(), folder, spool);
    namePupil(&screenOf<Form1>(run), QStringLiteral("Коваль Іван"), QStringLiteral("9-В"));
    Form6 &results = pressResult(run);

    QLabel *line = nullptr;
    QTRY_VERIFY((line = results.findChild<QLabel *>("JournalProblem")) && shown(line));
    QCOMPARE(line->text(),
             QStringLiteral("Журнал уроку недоступний: результат збережено на цьому комп'ютері й буде "
                            "надіслано згодом. Покажи оцінку вчителеві."));
    QCOMPARE(roleOf(line), QAccessible::Notification);
    QCOMPARE(accessibleText(line, QAccessible::Name), line->text());
    QVERIFY(exitDescription(results).contains(QStringLiteral("збережено на цьому комп'ютері")));
    QCOMPARE(control<QLabel>(&results, "Label33")->text(), QStringLiteral("Оцінка    1"));
    QCOMPARE(journal::readFolder(spool).size(), 1);
    QVERIFY(!QDir(folder).exists());

    // The next start, with the share back, sends the waiting record on.
    QVERIFY(QDir().mkpath(folder));
    Run next;
    journal::attach(next.screens(), folder, spool);
    QTRY_COMPARE(journal::readFolder(folder).size(), 1);
    QTRY_VERIFY(journal::readFolder(spool).isEmpty());
}

void JournalRunTest::anExitRightAfterTheResultStillKeepsTheRecord()
{
    QTemporaryDir root;
    const QString spool = root.filePath("spool");
    Run run;
    journal::attach(run.screens(), root.filePath("share-not-mounted"), spool);
    namePupil(&screenOf<Form1>(run), QStringLiteral("Коваль Іван"), QStringLiteral("9-В"));
    Form6 &results = pressResult(run);
    // "Вихід" before anything else has happened, the grade's paint included.
    QMetaObject::invokeMethod(control<QPushButton>(&results, "Command1"), &QPushButton::click);
    QCOMPARE(journal::readFolder(spool).size(), 1);
}

void JournalRunTest::aSlowOrHungShareNeverHoldsUpTheScreens_data()
{
    QTest::addColumn<bool>("hung");
    // clang-format off
    QTest::addRow("slow_share") << false; // 20 ms each step
    QTest::addRow("hung_share") << true;  // until the test lets go
    // clang-format on
}

void JournalRunTest::aSlowOrHungShareNeverHoldsUpTheScreens()
{
    QFETCH(bool, hung);
    QTemporaryDir root;
    const QString folder = root.filePath("share");
    const QString spool = root.filePath("spool");
    QVERIFY(QDir().mkpath(folder));
    if (hung) { // a record left by an earlier run is waiting at the start
        JournalRecord earlier = journal::recordOf({}, QStringLiteral("Ткач Ліна"), QStringLiteral("8-А"), {});
        earlier.id = QUuid::createUuid().toString(QUuid::Id128);
        earlier.finished = QDateTime::fromSecsSinceEpoch(1767000000).toOffsetFromUtc(7200);
        earlier.computer = QStringLiteral("room-3");
        earlier.version = QStringLiteral("1.0");
        QVERIFY(journal::spoolRecord(spool, {journal::fileNameOf(earlier), journal::toJson(earlier)}));
    }

    // The share, through the writer's seam; what the screens had done when the run's record was first touched.
    struct Share {
        std::mutex lock;
        std::condition_variable letGo;
        bool released = false;
        std::atomic<int> inside = 0;
        std::atomic<bool> resultPressed = false, gradePainted = false, seenAtTouch = false, touched = false;
    };
    auto share = std::make_shared<Share>();
    journal::setFolderSeam([share, hung, folder](journal::Step, const QString &f) {
        if (share->resultPressed && !share->touched.exchange(true))
            share->seenAtTouch = share->gradePainted.load();
        if (f != folder)
            return 0;
        ++share->inside;
        if (hung) {
            std::unique_lock held(share->lock);
            share->letGo.wait(held, [&] { return share->released; });
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        --share->inside;
        return 0;
    });
    const auto letGo = qScopeGuard([share] {
        {
            const std::lock_guard guard(share->lock);
            share->released = true;
        }
        share->letGo.notify_all();
        journal::setFolderSeam({});
    });

    QElapsedTimer clock;
    auto run = std::make_unique<Run>();
    clock.start();
    journal::attach(run->screens(), folder, spool);
    QVERIFY(QTest::qWaitForWindowActive(&run->screens().window()));
    const qint64 startMs = clock.elapsed();
    QVERIFY2(startMs < 1000, qPrintable(QString::number(startMs)));
    if (hung)
        QTRY_COMPARE(share->inside.load(), 1); // the start's delivery is stuck on the share
    namePupil(&screenOf<Form1>(*run), QStringLiteral("Коваль Іван"), QStringLiteral("9-В"));

    Form1 &menu = screenOf<Form1>(*run);
    click(control(&menu, "Command12"));
    click(control(&menu, "Command8"));
    Form6 &results = screenOf<Form6>(*run);
    auto *grade = control<QLabel>(&results, "Label33");
    const QRegularExpression graded(QStringLiteral("^Оцінка\\s+\\d+$"));
    auto *paints = new PaintWatch(grade, [share, grade, graded] {
        if (graded.match(grade->text()).hasMatch())
            share->gradePainted = true;
    });
    share->resultPressed = true;
    clock.restart();
    click(control(&results, "Command4"));
    const qint64 pressMs = clock.elapsed();
    QVERIFY2(pressMs < 500, qPrintable(QString::number(pressMs)));
    QTRY_VERIFY(share->touched);
    QVERIFY2(share->seenAtTouch, "the journal was touched before the grade was painted");
    delete paints;

    JournalSession *session = sessionOf(*run);
    if (!hung) {
        QTRY_COMPARE(session->outcome(), JournalSession::Outcome::Written);
        QCOMPARE(journal::readFolder(folder).size(), 1);
        QVERIFY(!results.findChild<QLabel *>("JournalProblem"));
        return;
    }
    // Hung: the deadline says the record waits, and it does, whole, in the spool.
    QCOMPARE(session->outcome(), JournalSession::Outcome::Sending);
    run->screens().findChild<Timer *>("JournalDeadline")->tick();
    QCOMPARE(session->outcome(), JournalSession::Outcome::Waiting);
    auto *line = results.findChild<QLabel *>("JournalProblem");
    QVERIFY(line && shown(line));
    QCOMPARE(journal::readFolder(spool).size(), 2);
    QCOMPARE(journal::readFolder(folder).size(), 0);

    // "Вихід", and the program's end does not wait for the stuck delivery.
    QSignalSpy ended(&run->screens(), &Screens::programEnded);
    click(control(&results, "Command1"));
    QCOMPARE(ended.count(), 1);
    clock.restart();
    run.reset();
    QCoreApplication::processEvents();
    const qint64 endMs = clock.elapsed();
    QVERIFY2(endMs < 1000, qPrintable(QString::number(endMs)));
    qInfo("hung share: first window %lld ms, \"Результат\" %lld ms, end %lld ms", startMs, pressMs, endMs);

    // Let go, the delivery left behind places the record it was on and stops:
    // the run's own record stays in the spool for the next start.
    {
        const std::lock_guard guard(share->lock);
        share->released = true;
    }
    share->letGo.notify_all();
    QTRY_COMPARE(journal::readFolder(folder).size(), 1);
    QTRY_COMPARE(journal::readFolder(spool).size(), 1);
    QCOMPARE(journal::readFolder(spool).value(0).reading.record->pupil, QStringLiteral("Коваль Іван"));
    QTRY_COMPARE(share->inside.load(), 0);
}

QTEST_MAIN(JournalRunTest)
#include "tst_journal_run.moc"
