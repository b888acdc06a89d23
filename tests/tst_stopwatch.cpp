/*
 * Checks the stopwatch at two levels. StopwatchCounter is first ticked on its own from chosen
 * start values, to pin down its carry, wrap and limit rules. The exercise screens are then ticked
 * through their timers, and their minute, colon and second labels are compared with what the
 * counter should show. One tick stands for one second throughout, so 75 ticks read as 01:15.
 */
#include "support/LessonMap.h"
#include "support/ScreenTest.h"

#include "app/Form1.h"
#include "exercises/crossword/Form3.h"
#include "exercises/matching/Form5.h"
#include "exercises/problems/Form4.h"
#include "exercises/test/Form2.h"
#include "frame/StopwatchCounter.h"
#include "ui/Timer.h"

#include <QLabel>
#include <QPushButton>

// Qt Test runs a slot once per row added by the slot of the same name ending in _data. Each screen
// test builds its own Run, so it starts from a stopwatch that has not been ticked.
class StopwatchTest : public QObject
{
    Q_OBJECT
private slots:
    void counting_data();
    void counting();
    void labelsAtTheirPlaces_data();
    void labelsAtTheirPlaces();
    void hourOnEachScreen_data();
    void hourOnEachScreen();
    void firstTickShowsTheTimeAndHidesTheColon();
    void hiddenScreenKeepsCounting();
    void stopFreezesTheDisplay();
};

void StopwatchTest::counting_data()
{
    using Hour = StopwatchCounter::Hour;
    QTest::addColumn<Hour>("hour");
    // Starts and results are plain int here; counting() narrows the starts to std::uint8_t, so a
    // start has to stay within 0 to 255.
    QTest::addColumn<int>("startMinutes");
    QTest::addColumn<int>("startSeconds");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("seconds");
    // clang-format off
    QTest::addRow("first_tick") << Hour::Wraps << 0 << 0 << 1 << 0 << 1;
    QTest::addRow("minute_carry") << Hour::Wraps << 0 << 59 << 1 << 1 << 0;
    QTest::addRow("hour_wraps") << Hour::Wraps << 59 << 59 << 1 << 0 << 0;
    // The first tick turns 59:59 into 00:00 and the other 60 make one full minute, giving 01:00.
    QTest::addRow("hour_wraps_then_counts") << Hour::Wraps << 59 << 59 << 61 << 1 << 0;
    QTest::addRow("sixty_minutes") << Hour::KeepsCounting << 59 << 59 << 1 << 60 << 0;
    QTest::addRow("hundred_minutes") << Hour::KeepsCounting << 99 << 59 << 1 << 100 << 0;
    // 255 is the largest value a std::uint8_t holds. The next row shows that the minutes stay
    // there instead of overflowing to 0.
    QTest::addRow("reaches_limit") << Hour::KeepsCounting << 254 << 59 << 1 << 255 << 0;
    QTest::addRow("holds_at_limit") << Hour::KeepsCounting << 255 << 59 << 1 << 255 << 0;
    // From 255:59 the first tick brings the seconds to 0. The remaining 124 are two whole minutes
    // and 4 seconds, so the seconds end at 4 while the minutes do not move.
    QTest::addRow("seconds_go_on_at_limit") << Hour::KeepsCounting << 255 << 59 << 125 << 255 << 4;
    // clang-format on
}

void StopwatchTest::counting()
{
    QFETCH(StopwatchCounter::Hour, hour);
    QFETCH(int, startMinutes);
    QFETCH(int, startSeconds);
    QFETCH(int, ticks);
    QFETCH(int, minutes);
    QFETCH(int, seconds);
    StopwatchCounter c;
    c.hour = hour;
    c.minutes = std::uint8_t(startMinutes);
    c.seconds = std::uint8_t(startSeconds);
    // The range check runs after each tick, so a carry that comes late fails even if the final
    // values happen to be right.
    for (int i = 0; i < ticks; ++i) {
        c.tick();
        QVERIFY(c.seconds < 60);
    }
    QCOMPARE(int(c.minutes), minutes);
    QCOMPARE(int(c.seconds), seconds);
    QCOMPARE(c.colonVisible, ticks % 2 == 0); // hidden after odd ticks, shown after even ones
}

void StopwatchTest::labelsAtTheirPlaces_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("label");
    // Left, top, width and height in twips, the same unit designRect() reports, so the places are
    // compared without rounding to pixels.
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("centred");
    // clang-format off
    QTest::addRow("f2_minutes") << "Form2" << "Label12" << QRect(12000, 240, 495, 495) << 24.0 << true;
    QTest::addRow("f2_colon") << "Form2" << "Label13" << QRect(12480, 240, 375, 495) << 21.75 << true;
    QTest::addRow("f2_seconds") << "Form2" << "Label11" << QRect(12720, 240, 615, 495) << 24.0 << true;
    QTest::addRow("f3_minutes") << "Form3" << "Label16" << QRect(12480, 480, 615, 615) << 26.25 << false;
    QTest::addRow("f3_colon") << "Form3" << "Label17" << QRect(13080, 480, 255, 615) << 21.75 << true;
    QTest::addRow("f3_seconds") << "Form3" << "Label18" << QRect(13320, 480, 615, 615) << 26.25 << false;
    QTest::addRow("f4_minutes") << "Form4" << "Label16" << QRect(12840, 240, 615, 495) << 21.75 << true;
    QTest::addRow("f4_colon") << "Form4" << "Label17" << QRect(13440, 240, 255, 495) << 21.75 << true;
    QTest::addRow("f4_seconds") << "Form4" << "Label18" << QRect(13560, 240, 615, 495) << 21.75 << true;
    QTest::addRow("f5_minutes") << "Form5" << "Label19" << QRect(12120, 240, 495, 495) << 24.0 << true;
    QTest::addRow("f5_colon") << "Form5" << "Label20" << QRect(12720, 240, 255, 495) << 24.0 << true;
    QTest::addRow("f5_seconds") << "Form5" << "Label21" << QRect(12960, 240, 495, 495) << 24.0 << true;
    // clang-format on
}

void StopwatchTest::labelsAtTheirPlaces()
{
    QFETCH(QString, screen);
    QFETCH(QString, label);
    QFETCH(QRect, twips);
    QFETCH(double, points);
    QFETCH(bool, centred);
    Run run;
    ExerciseScreen &form = exerciseNamed(run.screens(), screen);
    auto *l = control<QLabel>(&form, label);
    const TwipRect r = form.designRect(l);
    QCOMPARE(QRect(r.left, r.top, r.width, r.height), twips);
    // A point is 4/3 of a pixel at 96 dots per inch: 21.75 points make 29 pixels, 24 make 32 and
    // 26.25 make 35.
    QCOMPARE(l->font().pixelSize(), qRound(points * 4 / 3));
    QVERIFY(l->font().bold());
    // Only the horizontal centring bit is looked at, so vertical alignment may differ freely.
    QCOMPARE(bool(l->alignment() & Qt::AlignHCenter), centred);
    QCOMPARE(vb::textColour(l), vb::Red);
}

void StopwatchTest::hourOnEachScreen_data()
{
    lessonmap::addExerciseRows();
}

void StopwatchTest::hourOnEachScreen()
{
    // Picks the exercise of the current row, so this works only with the rows added by
    // hourOnEachScreen_data().
    const lessonmap::Exercise &e = lessonmap::fetchExercise();
    // The minutes shown on the tick after 59:59, and a minute later.
    const QString afterAnHour = e.hourWraps ? "00" : "60";
    const QString afterAnHourAndAMinute = e.hourWraps ? "01" : "61";
    Run run;
    ExerciseScreen &screen = lessonmap::open(run, e, lessonmap::Mode::Testing);
    auto *minutes = control<QLabel>(&screen, e.minutes);
    // 3599 ticks reach 59:59, the last moment at which wrapping and counting screens show the same
    // minutes.
    tick(&screen, e.timer, 60 * 60 - 1);
    QCOMPARE(minutes->text(), QString("59"));
    tick(&screen, e.timer);
    QCOMPARE(minutes->text(), afterAnHour);
    // 67 ticks lead from the full hour to one minute and 7 seconds past it: 01:07 on a screen that
    // wraps, 61:07 on one that does not.
    tick(&screen, e.timer, 60 + 7);
    QCOMPARE(minutes->text(), afterAnHourAndAMinute);

    // "Готово" stores the time as it is shown.
    lessonmap::pressDone(&screen, e);
    const TaskResult &stored = lessonmap::recordOf(run, e);
    // The shown text is turned back into a number, so "01" matches a stored 1 and "61" a stored
    // 61.
    QCOMPARE(int(stored.Minutes), afterAnHourAndAMinute.toInt());
    QCOMPARE(int(stored.Seconds), 7);
}

void StopwatchTest::firstTickShowsTheTimeAndHidesTheColon()
{
    Run run;
    Form2 &test = screenOf<Form2>(run);
    auto *minutes = control<QLabel>(&test, "Label12");
    auto *colon = control<QLabel>(&test, "Label13");
    auto *seconds = control<QLabel>(&test, "Label11");
    // Both number labels are blank until the first tick, while the colon is there from the start.
    QVERIFY(minutes->text().isEmpty());
    QVERIFY(seconds->text().isEmpty());
    QCOMPARE(colon->text(), QString(":"));
    QVERIFY(shown(colon));

    tick(&test, "Timer1");
    QCOMPARE(minutes->text(), QString("00"));
    QCOMPARE(seconds->text(), QString("01"));
    QVERIFY(!shown(colon));
    tick(&test, "Timer1");
    QVERIFY(shown(colon));
    // Two ticks have gone by already, so 58 more complete the minute.
    tick(&test, "Timer1", 58);
    QCOMPARE(minutes->text(), QString("01"));
    QCOMPARE(seconds->text(), QString("00"));
}

void StopwatchTest::hiddenScreenKeepsCounting()
{
    Run run;
    Form5 &matching = screenOf<Form5>(run); // created, never shown
    QVERIFY(!matching.isVisible());
    // 6000 ticks are 100 minutes, which takes the label past the hour and to three digits.
    tick(&matching, "Timer1", 60 * 100);
    QCOMPARE(control<QLabel>(&matching, "Label19")->text(), QString("100"));
    QCOMPARE(control<QLabel>(&matching, "Label21")->text(), QString("00"));
}

void StopwatchTest::stopFreezesTheDisplay()
{
    Run run;
    Form4 &problems = screenOf<Form4>(run);
    // 75 is odd, so the stopwatch is stopped at 01:15 with its colon hidden.
    tick(&problems, "Timer1", 75);
    problems.stopwatch().stop();
    QVERIFY(!problems.stopwatch().isRunning());
    // Had these ticks counted, the seconds would read 25.
    tick(&problems, "Timer1", 10);
    QCOMPARE(problems.stopwatch().minutes(), 1);
    QCOMPARE(problems.stopwatch().seconds(), 15);
    QCOMPARE(control<QLabel>(&problems, "Label18")->text(), QString("15"));
    QVERIFY(!shown(control<QLabel>(&problems, "Label17"))); // frozen in its hidden phase
}

// The Q_OBJECT class is defined in this source file, so its moc output has to be included below
// for the meta-object to be built.
QTEST_MAIN(StopwatchTest)
#include "tst_stopwatch.moc"
