#include "support/LessonMap.h"
#include "support/ScreenTest.h"

#include "app/Form1.h"
#include "exercises/crossword/Form3.h"
#include "exercises/matching/Form5.h"
#include "exercises/problems/Form4.h"
#include "exercises/test/Form2.h"
#include "results/Form6.h"

#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

// The mode can be chosen only once in a Run, so each slot, and each data row, starts with a new
// one.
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

using namespace lessonmap;

void StudyModesTest::menuBeforeAModeIsChosen()
{
    Run run;
    Form1 &menu = screenOf<Form1>(run);
    for (const char *name : {"Label1", "Label2", "Label4", "Label8", "Label9", "Label6", Menu::modeCaption,
                             Menu::firstTask, Menu::about, Menu::exit, Menu::learning, Menu::testing})
        QVERIFY2(shown(control(&menu, name)), name);
    for (const char *name : {"Label3", "Label5", Menu::results, Menu::aboutBox, Menu::aboutClose})
        QVERIFY2(!shown(control(&menu, name)), name);
    for (const Exercise &e : kExercises)
        QVERIFY2(!shown(control(&menu, e.menuButton)), e.menuButton);
    QVERIFY(control<QLabel>(&menu, Menu::modeCaption)->text().isEmpty());
    QVERIFY(!control(&menu, Menu::firstTask)->isEnabled());
    QVERIFY(control(&menu, Menu::learning)->isEnabled());
    QVERIFY(control(&menu, Menu::testing)->isEnabled());
    QVERIFY(!control<QLabel>(&menu, "Label8")->text().isEmpty());
    QVERIFY(!control<QLabel>(&menu, "Label9")->text().isEmpty());
    QVERIFY(!control<QLabel>(&menu, "Label6")->text().isEmpty());
}

void StudyModesTest::modeChoiceSetsEveryScreen_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("learning");
    // clang-format off
    QTest::addRow("learning") << "Навчання" << true;
    QTest::addRow("testing") << "Тестування" << false;
    // clang-format on
}

void StudyModesTest::modeChoiceSetsEveryScreen()
{
    QFETCH(QString, caption);
    QFETCH(bool, learning);
    Run run;
    Screens &s = run.screens();
    Form1 &menu = screenOf<Form1>(s);
    chooseMode(run, learning ? Mode::Learning : Mode::Testing);

    QCOMPARE(control<QLabel>(&menu, Menu::modeCaption)->text(), caption);
    QCOMPARE(control<QLabel>(&screenOf<Form6>(s), Results::modeCaption)->text(), caption);
    // Both buttons go dead, the chosen one as well as the other, which is what makes the choice
    // final.
    QVERIFY(!control(&menu, Menu::learning)->isEnabled());
    QVERIFY(!control(&menu, Menu::testing)->isEnabled());
    QVERIFY(control(&menu, Menu::firstTask)->isEnabled());
    for (const Exercise &e : kExercises)
        QVERIFY2(shown(control(&menu, e.menuButton)), e.menuButton);
    QVERIFY(shown(control(&menu, Menu::results)));

    // The exercise screens' notes buttons, whenever those screens come into being.
    for (const Exercise &e : kExercises) {
        // In testing mode screen() creates the exercise here, after the choice, so the new screen
        // has to pick up a mode that was set before it existed.
        auto *notesButton = control<QPushButton>(&s.screen(e.id), e.notesOpen);
        QCOMPARE(shown(notesButton), learning);
        // On the exercise screens the mode only hides this button. The one on the results screen
        // is also disabled, as checked below.
        QVERIFY(notesButton->isEnabled());
    }
    QPushButton *resultsNotes = control<QPushButton>(&screenOf<Form6>(s), Results::notesOpen);
    // The button found by name and the one the notes object works with must be the same widget, or
    // the checks below would say nothing about the notes.
    QCOMPARE(resultsNotes, screenOf<Form6>(s).notes().openButton());
    QCOMPARE(shown(resultsNotes), learning);
    QCOMPARE(resultsNotes->isEnabled(), learning);

    // The choice is made once: the other mode button does nothing now.
    chooseMode(run, learning ? Mode::Testing : Mode::Learning);
    QCOMPARE(control<QLabel>(&menu, Menu::modeCaption)->text(), caption);
}

void StudyModesTest::learningCreatesEveryScreenAndStartsEveryStopwatch()
{
    Run run;
    Screens &s = run.screens();
    chooseMode(run, Mode::Learning);
    // Form5 comes last here although it is the screen that Menu::firstTask opens: creation does
    // not follow the order of the tasks.
    QCOMPARE(s.creationOrder(), (QStringList{"Form1", "Form6", "Form2", "Form3", "Form4", "Form5"}));
    // Creating the other screens must not bring them forward; the menu stays in front.
    QCOMPARE(run.front(), &screenOf<Form1>(s));
    for (const Exercise &e : kExercises) {
        // The cast is unchecked, so an entry of kExercises has to name an ExerciseScreen.
        auto &screen = static_cast<ExerciseScreen &>(s.screen(e.id));
        QVERIFY(screen.stopwatch().isRunning());
        QVERIFY(!screen.isVisible());
    }

    // Ten minutes after the choice, an exercise opened for the first time shows them.
    for (const Exercise &e : kExercises)
        tick(&s.screen(e.id), e.timer, 600);
    // The screens are opened only after all of them have been ticked, so 10:00 on each shows that
    // opening a screen does not restart its stopwatch.
    for (const Exercise &e : kExercises) {
        ExerciseScreen &screen = open(run, e);
        QCOMPARE(control<QLabel>(&screen, e.minutes)->text(), QString("10"));
        QCOMPARE(control<QLabel>(&screen, e.seconds)->text(), QString("00"));
        // Back to the menu, from where the next exercise is opened.
        pressBack(&screen, e);
    }
}

void StudyModesTest::testingCreatesExerciseScreensWhenFirstOpened()
{
    Run run;
    Screens &s = run.screens();
    chooseMode(run, Mode::Testing);
    QCOMPARE(s.creationOrder(), (QStringList{"Form1", "Form6"}));

    const Exercise &crossword = exercise(ScreenId::Crossword);
    ExerciseScreen &screen = open(run, crossword);
    QCOMPARE(s.creationOrder(), (QStringList{"Form1", "Form6", "Form3"}));
    QVERIFY(screen.stopwatch().isRunning());
    const Exercise &first = kExercises.front(); // where "Завдання 1" leads
    QVERIFY(!s.exists(first.screen));

    pressBack(&screen, crossword);
    click(control<QPushButton>(&screenOf<Form1>(s), Menu::firstTask));
    QCOMPARE(s.creationOrder(), (QStringList{"Form1", "Form6", "Form3", "Form5"}));
    QCOMPARE(run.front()->objectName(), QString(first.screen));
}

void StudyModesTest::aboutPanelOpensAndCloses()
{
    Run run;
    Form1 &menu = screenOf<Form1>(run);
    auto *about = control<QPushButton>(&menu, Menu::about);
    auto *panel = control<QTextEdit>(&menu, Menu::aboutBox);
    auto *ok = control<QPushButton>(&menu, Menu::aboutClose);
    QVERIFY(panel->isReadOnly());
    QVERIFY(!panel->toPlainText().isEmpty());

    click(about);
    click(about);
    QVERIFY(shown(panel) && shown(ok));
    QCOMPARE(menu.childAt(ok->geometry().center()), ok); // "Ok" lies over the panel's corner

    // The other buttons stay usable while the panel is shown.
    chooseMode(run, Mode::Learning);
    QCOMPARE(control<QLabel>(&menu, Menu::modeCaption)->text(), QString("Навчання"));

    click(ok);
    QVERIFY(!shown(panel) && !shown(ok));
    click(about);
    QVERIFY(shown(panel) && shown(ok));
}

QTEST_MAIN(StudyModesTest)
#include "tst_studymodes.moc"
