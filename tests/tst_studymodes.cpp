#include "support/ScreenTest.h"

#include "app/Form1.h"
#include "exercises/test/Form2.h"
#include "exercises/crossword/Form3.h"
#include "exercises/matching/Form5.h"
#include "exercises/problems/Form4.h"
#include "results/Form6.h"

#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

class StudyModesTest : public QObject
{
    Q_OBJECT
private slots:
    void menuBeforeAModeIsChosen();
    void modeChoiceSetsEveryScreen_data();
    void modeChoiceSetsEveryScreen();
    void learningCreatesEveryScreenAndStartsEveryStopwatch();
    void testingCreatesExerciseScreensWhenFirstOpened();
    void aboutPanelOpensAndCloses();
};

void StudyModesTest::menuBeforeAModeIsChosen()
{
    Run run;
    Form1 &menu = screenOf<Form1>(run);
    for (const char *name : {"Label1", "Label2", "Label4", "Label8", "Label9", "Label6", "Label7", "Command1",
                             "Command9", "Command2", "Command11", "Command12"})
        QVERIFY2(shown(control(&menu, name)), name);
    for (const char *name : {"Label3", "Label5", "Command4", "Command5", "Command6", "Command7", "Command8",
                             "Text1", "Command10"})
        QVERIFY2(!shown(control(&menu, name)), name);
    QVERIFY(control<QLabel>(&menu, "Label7")->text().isEmpty());
    QVERIFY(!control(&menu, "Command1")->isEnabled());
    QVERIFY(control(&menu, "Command11")->isEnabled());
    QVERIFY(control(&menu, "Command12")->isEnabled());
    QVERIFY(!control<QLabel>(&menu, "Label8")->text().isEmpty());
    QVERIFY(!control<QLabel>(&menu, "Label9")->text().isEmpty());
    QVERIFY(!control<QLabel>(&menu, "Label6")->text().isEmpty());
}

void StudyModesTest::modeChoiceSetsEveryScreen_data()
{
    QTest::addColumn<QString>("modeButton");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("learning");
    QTest::addRow("learning") << "Command11" << "Навчання" << true;
    QTest::addRow("testing") << "Command12" << "Тестування" << false;
}

void StudyModesTest::modeChoiceSetsEveryScreen()
{
    QFETCH(QString, modeButton);
    QFETCH(QString, caption);
    QFETCH(bool, learning);
    Run run;
    Screens &s = run.screens();
    Form1 &menu = screenOf<Form1>(s);
    click(control<QPushButton>(&menu, modeButton));

    QCOMPARE(control<QLabel>(&menu, "Label7")->text(), caption);
    QCOMPARE(control<QLabel>(&screenOf<Form6>(s), "Label32")->text(), caption);
    QVERIFY(!control(&menu, "Command11")->isEnabled());
    QVERIFY(!control(&menu, "Command12")->isEnabled());
    QVERIFY(control(&menu, "Command1")->isEnabled());
    for (const char *name : {"Command4", "Command5", "Command6", "Command7", "Command8"})
        QVERIFY2(shown(control(&menu, name)), name);

    // The exercise screens' notes buttons, whenever those screens come into being.
    for (ExerciseScreen *screen : std::initializer_list<ExerciseScreen *>{&screenOf<Form2>(s), &screenOf<Form3>(s), &screenOf<Form4>(s), &screenOf<Form5>(s)}) {
        QCOMPARE(shown(screen->notes().openButton()), learning);
        QVERIFY(screen->notes().openButton()->isEnabled());
    }
    QPushButton *resultsNotes = control<QPushButton>(&screenOf<Form6>(s), "Command5");
    QCOMPARE(resultsNotes, screenOf<Form6>(s).notes().openButton());
    QCOMPARE(shown(resultsNotes), learning);
    QCOMPARE(resultsNotes->isEnabled(), learning);

    // The choice is made once: the other mode button does nothing now.
    click(control<QPushButton>(&menu, learning ? "Command12" : "Command11"));
    QCOMPARE(control<QLabel>(&menu, "Label7")->text(), caption);
}

void StudyModesTest::learningCreatesEveryScreenAndStartsEveryStopwatch()
{
    Run run;
    Screens &s = run.screens();
    click(control<QPushButton>(&screenOf<Form1>(s), "Command11"));
    QCOMPARE(s.creationOrder(), (QStringList{"Form1", "Form6", "Form2", "Form3", "Form4", "Form5"}));
    QCOMPARE(run.front(), &screenOf<Form1>(s));
    for (ExerciseScreen *screen : std::initializer_list<ExerciseScreen *>{&screenOf<Form2>(s), &screenOf<Form3>(s), &screenOf<Form4>(s), &screenOf<Form5>(s)}) {
        QVERIFY(screen->stopwatch().isRunning());
        QVERIFY(!screen->isVisible());
    }

    // Ten minutes after the choice, an exercise opened for the first time shows them.
    tick(&screenOf<Form2>(s), "Timer1", 600);
    click(control<QPushButton>(&screenOf<Form1>(s), "Command5"));
    QCOMPARE(control<QLabel>(&screenOf<Form2>(s), "Label12")->text(), QString("10"));
    QCOMPARE(control<QLabel>(&screenOf<Form2>(s), "Label11")->text(), QString("00"));
}

void StudyModesTest::testingCreatesExerciseScreensWhenFirstOpened()
{
    Run run;
    Screens &s = run.screens();
    click(control<QPushButton>(&screenOf<Form1>(s), "Command12"));
    QCOMPARE(s.creationOrder(), (QStringList{"Form1", "Form6"}));

    click(control<QPushButton>(&screenOf<Form1>(s), "Command4"));
    QCOMPARE(s.creationOrder(), (QStringList{"Form1", "Form6", "Form3"}));
    QVERIFY(screenOf<Form3>(s).stopwatch().isRunning());
    QVERIFY(!s.exists("Form5"));

    click(control<QPushButton>(&screenOf<Form3>(s), "Command3"));
    click(control<QPushButton>(&screenOf<Form1>(s), "Command1"));
    QCOMPARE(s.creationOrder(), (QStringList{"Form1", "Form6", "Form3", "Form5"}));
    QCOMPARE(run.front()->objectName(), QString("Form5"));
}

void StudyModesTest::aboutPanelOpensAndCloses()
{
    Run run;
    Form1 &menu = screenOf<Form1>(run);
    auto *about = control<QPushButton>(&menu, "Command9");
    auto *panel = control<QTextEdit>(&menu, "Text1");
    auto *ok = control<QPushButton>(&menu, "Command10");
    QVERIFY(panel->isReadOnly());
    QVERIFY(!panel->toPlainText().isEmpty());

    click(about);
    click(about);
    QVERIFY(shown(panel) && shown(ok));
    QCOMPARE(menu.childAt(ok->geometry().center()), ok); // "Ok" lies over the panel's corner

    // The other buttons stay usable while the panel is shown.
    click(control<QPushButton>(&menu, "Command11"));
    QCOMPARE(control<QLabel>(&menu, "Label7")->text(), QString("Навчання"));

    click(ok);
    QVERIFY(!shown(panel) && !shown(ok));
    click(about);
    QVERIFY(shown(panel) && shown(ok));
}

QTEST_MAIN(StudyModesTest)
#include "tst_studymodes.moc"
