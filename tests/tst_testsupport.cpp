#include "support/LessonMap.h"
#include "support/ScreenTest.h"

#include "app/Form1.h"
#include "ui/Timer.h"

#include <QLabel>
#include <QPushButton>

// The lookups every screen test relies on: a misspelt name must fail the test
// that made it, naming what is missing, and leave the other tests to run.
class TestSupportTest : public QObject
{
    Q_OBJECT
private slots:
    void missingControlFailsTheTest_data();
    void missingControlFailsTheTest();
    void missingScreenFailsTheTest();
    void missingTimerFailsTheTest();
    void screenWithoutAnExerciseFailsTheTest();
};

void TestSupportTest::missingControlFailsTheTest_data()
{
    QTest::addColumn<QString>("name");
    // clang-format off
    QTest::addRow("misspelt") << "Comand1";
    QTest::addRow("another_kind") << "Label7"; // a label asked for as a button
    // clang-format on
}

void TestSupportTest::missingControlFailsTheTest()
{
    QFETCH(QString, name);
    Run run;
    Form1 &menu = screenOf<Form1>(run);
    QEXPECT_FAIL("", "the control is missing on purpose", Continue);
    auto *button = control<QPushButton>(&menu, name);
    // Unless the lookup has failed, the expected failure falls on this check, which then fails as a pass.
    QVERIFY2(true, "the missing control was not reported");
    QVERIFY(button); // a stand-in, so that the test goes on instead of crashing
    QVERIFY(!shown(button));
    click(button);
    QCOMPARE(run.front(), &menu);
}

void TestSupportTest::missingScreenFailsTheTest()
{
    Run run;
    QEXPECT_FAIL("", "the screen is missing on purpose", Continue);
    DesignScreen &screen = screenNamed(run.screens(), "Form7");
    QVERIFY2(true, "the missing screen was not reported");
    QVERIFY(!screen.objectName().isEmpty());
}

void TestSupportTest::missingTimerFailsTheTest()
{
    Run run;
    Form1 &menu = screenOf<Form1>(run);
    QEXPECT_FAIL("", "the timer is missing on purpose", Continue);
    Timer *timer = timerOf(&menu, "Timer9");
    QVERIFY2(true, "the missing timer was not reported");
    QVERIFY(timer); // a stand-in that never ticks
    QVERIFY(!timer->isEnabled());
}

void TestSupportTest::screenWithoutAnExerciseFailsTheTest()
{
    QEXPECT_FAIL("", "the results screen holds no exercise", Continue);
    const lessonmap::Exercise &e = lessonmap::exerciseOn("Form6");
    QVERIFY2(true, "the screen without an exercise was not reported");
    QCOMPARE(QString(e.screen), QString(lessonmap::kExercises.front().screen));
}

QTEST_MAIN(TestSupportTest)
#include "tst_testsupport.moc"
