#include "support/LessonMap.h"
#include "support/ScreenTest.h"

#include "app/Form1.h"
#include "frame/ExerciseScreen.h"
#include "ui/PersistentCanvas.h"
#include "ui/Timer.h"

#include <QMap>
#include <QPushButton>

// The timers as the clock drives them: running, at their design intervals,
// from the creation of their screens. Every other test ticks them by hand.
class TimersTest : public QObject
{
    Q_OBJECT
private slots:
    void designTimersRunFromCreation_data();
    void designTimersRunFromCreation();
    void animationHandsOverAtTheStageIntervals();
    void realTickReachesTheStartScreen();
    void doneStopsTheRunningStopwatch_data();
    void doneStopsTheRunningStopwatch();
};

namespace {
using Intervals = QMap<QString, int>;

// The screen's timers that the clock is driving now, with their intervals.
Intervals runningTimers(QWidget *screen)
{
    Intervals running;
    for (Timer *timer : screen->findChildren<Timer *>(Qt::FindDirectChildrenOnly))
        if (timer->isActive())
            running.insert(timer->objectName(), timer->interval());
    return running;
}
} // namespace

// For the failure messages of QCOMPARE, found beside QMap by argument lookup.
char *toString(const Intervals &intervals)
{
    QStringList parts;
    for (auto it = intervals.cbegin(); it != intervals.cend(); ++it)
        parts << QStringLiteral("%1 %2 ms").arg(it.key()).arg(it.value());
    return qstrdup(qPrintable(QLatin1Char('{') + parts.join(QStringLiteral(", ")) + QLatin1Char('}')));
}

void TimersTest::designTimersRunFromCreation_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<Intervals>("running");
    // clang-format off
    QTest::addRow("start_rings") << lessonmap::Menu::screen << Intervals{{"Timer1", 100}};
    for (const lessonmap::Exercise &e : lessonmap::kExercises)
        QTest::addRow("%s_stopwatch", e.tag) << e.screen << Intervals{{e.timer, 1000}};
    QTest::addRow("results_none") << lessonmap::Results::screen << Intervals{};
    // clang-format on
}

void TimersTest::designTimersRunFromCreation()
{
    QFETCH(QString, screen);
    QFETCH(Intervals, running);
    Run run(Run::BeforeAnimation, Run::RealTime);
    DesignScreen &form = screenNamed(run.screens(), screen); // created here, never shown
    QCOMPARE(runningTimers(&form), running);
    for (const QString &name : running.keys())
        QCOMPARE(timerOf(&form, name)->timerType(), Qt::PreciseTimer);
}

void TimersTest::animationHandsOverAtTheStageIntervals()
{
    const QList<Intervals> stages = {{{"Timer1", 100}}, {{"Timer2", 50}}, {{"Timer3", 5}}, {{"Timer4", 1000}}, {}};
    Run run(Run::BeforeAnimation, Run::RealTime);
    Form1 &menu = screenOf<Form1>(run);
    for (qsizetype stage = 0; stage + 1 < stages.size(); ++stage) {
        QCOMPARE(runningTimers(&menu), stages[stage]);
        // Each stage ends on its own count of ticks; run it out however many the clock has given.
        Timer *own = timerOf(&menu, stages[stage].firstKey());
        for (int i = 0; own->isEnabled() && i < 1000; ++i)
            own->tick();
        QVERIFY2(!own->isActive(), qPrintable(own->objectName()));
    }
    QCOMPARE(runningTimers(&menu), stages.last());
}

void TimersTest::realTickReachesTheStartScreen()
{
    Run run(Run::BeforeAnimation, Run::RealTime);
    Form1 &menu = screenOf<Form1>(run);
    QVERIFY(canvasOf(menu).image().isNull());
    // The first ring is drawn by the first tick, a tenth of a second after the start.
    QTRY_VERIFY(!canvasOf(menu).image().isNull());
}

void TimersTest::doneStopsTheRunningStopwatch_data()
{
    lessonmap::addExerciseRows();
}

void TimersTest::doneStopsTheRunningStopwatch()
{
    const lessonmap::Exercise &e = lessonmap::fetchExercise();
    Run run(Run::AtMenu, Run::RealTime);
    ExerciseScreen &screen = lessonmap::open(run, e, lessonmap::Mode::Testing);
    QCOMPARE(runningTimers(&screen), (Intervals{{e.timer, 1000}}));
    lessonmap::pressDone(&screen, e);
    QCOMPARE(runningTimers(&screen), Intervals{});
}

QTEST_MAIN(TimersTest)
#include "tst_timers.moc"
