#include "support/LessonMap.h"
#include "support/ScreenTest.h"

#include "app/Form1.h"
#include "content/CourseText.h"
#include "exercises/crossword/Form3.h"
#include "exercises/matching/Form5.h"
#include "exercises/problems/Form4.h"
#include "exercises/test/Form2.h"
#include "results/Form6.h"
#include "ui/ScreenStack.h"
#include "ui/Timer.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

class NavigationTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs a slot once for each row added by its twin ending in _data, and a slot without
    // a twin just once.
    void startsOnTheMenuWithOnlyTheStartScreen();
    void firstTaskDoesNothingBeforeAModeIsChosen();
    void menuButtonGoesToItsScreen_data();
    void menuButtonGoesToItsScreen();
    void backButtonReturnsToTheMenu_data();
    void backButtonReturnsToTheMenu();
    void nextButtonWorksOnlyOnceEnabled_data();
    void nextButtonWorksOnlyOnceEnabled();
    void navigationButtonsAtTheirPlaces_data();
    void navigationButtonsAtTheirPlaces();
    void exitEndsTheProgram_data();
    void exitEndsTheProgram();
    void screenKeepsItsStateWhenLeft_data();
    void screenKeepsItsStateWhenLeft();
};

using namespace lessonmap;

void NavigationTest::startsOnTheMenuWithOnlyTheStartScreen()
{
    Run run;
    // The list holds the screens built so far, in order. A single entry shows that starting up
    // builds the menu and leaves the others until they are needed.
    QCOMPARE(run.screens().creationOrder(), QStringList{"Form1"});
    QCOMPARE(run.front()->objectName(), QString("Form1"));
    QCOMPARE(run.screens().window().windowTitle(), QString("Eкономіка"));
    // Latin E and Cyrillic Е look the same in the literal above, so the code unit is pinned on its
    // own: U+0045, not U+0415.
    QCOMPARE(run.screens().window().windowTitle().at(0).unicode(), u'E'); // Latin, as designed
}

void NavigationTest::firstTaskDoesNothingBeforeAModeIsChosen()
{
    Run run;
    Form1 &menu = screenOf<Form1>(run);
    auto *firstTask = control<QPushButton>(&menu, Menu::firstTask);
    QVERIFY(shown(firstTask));
    QVERIFY(!firstTask->isEnabled());
    click(firstTask);
    QCOMPARE(run.front(), &menu);
    QCOMPARE(run.screens().creationOrder(), QStringList{"Form1"});
}

void NavigationTest::menuButtonGoesToItsScreen_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("target");
    // clang-format off
    QTest::addRow("first_task") << Menu::firstTask << kExercises.front().screen;
    // The first-task row above shares its target with the first exercise here, so two buttons of
    // the menu are expected to lead to the same screen.
    for (const Exercise &e : kExercises)
        QTest::addRow("%s", e.tag) << e.menuButton << e.screen;
    QTest::addRow("results") << Menu::results << Results::screen;
    // clang-format on
}

void NavigationTest::menuButtonGoesToItsScreen()
{
    QFETCH(QString, button);
    QFETCH(QString, target);
    Run run;
    Form1 &menu = screenOf<Form1>(run);
    // Without a mode the first_task row would fail, because that button is still disabled.
    chooseMode(run, Mode::Testing);
    click(control<QPushButton>(&menu, button));
    QCOMPARE(run.front()->objectName(), target);
    QVERIFY(run.front()->isVisible());
    // The window's caption is the screen's own, or the program's title.
    QCOMPARE(run.screens().window().windowTitle(),
             target == "Form3" ? QString("Завдання 2") : course::programTitle());
    // The menu must be hidden, not just lie behind the new screen.
    QVERIFY(!menu.isVisible());
}

void NavigationTest::backButtonReturnsToTheMenu_data()
{
    QTest::addColumn<QString>("menuButton");
    QTest::addColumn<QString>("backButton");
    // clang-format off
    for (const Exercise &e : kExercises)
        QTest::addRow("%s", e.tag) << e.menuButton << e.back;
    QTest::addRow("results") << Menu::results << Results::back;
    // clang-format on
}

void NavigationTest::backButtonReturnsToTheMenu()
{
    QFETCH(QString, menuButton);
    QFETCH(QString, backButton);
    Run run;
    Form1 &menu = screenOf<Form1>(run);
    // Learning is picked here because the caption and the disabled button checked at the end
    // belong to that mode.
    chooseMode(run, Mode::Learning);
    click(control<QPushButton>(&menu, menuButton));
    // Taken after the click, so it is whichever screen the row's button opened, exercise or
    // results.
    DesignScreen *screen = run.front();
    click(control<QPushButton>(screen, backButton));
    QCOMPARE(run.front(), &menu);
    // The mode stays chosen and the menu as it was left.
    QCOMPARE(control<QLabel>(&menu, Menu::modeCaption)->text(), QString("Навчання"));
    // The button of the chosen mode is switched off while the first task is switched on. Together
    // they show that coming back did not reset the menu to its starting state.
    QVERIFY(!control<QPushButton>(&menu, Menu::learning)->isEnabled());
    QVERIFY(control<QPushButton>(&menu, Menu::firstTask)->isEnabled());
}

void NavigationTest::nextButtonWorksOnlyOnceEnabled_data()
{
    addExerciseRows();
}

void NavigationTest::nextButtonWorksOnlyOnceEnabled()
{
    // Finds the exercise of the current row among those that addExerciseRows put in the table.
    const Exercise &e = fetchExercise();
    Run run;
    ExerciseScreen &screen = open(run, e, Mode::Testing);
    auto *next = control<QPushButton>(&screen, e.wayOn);
    QVERIFY(!next->isEnabled());
    // The click on the disabled button must change nothing. Without this step the test would not
    // show that enabling is what makes the button work.
    click(next);
    QCOMPARE(run.front(), &screen);

    // Enabled by hand, so the way on is tested without having to solve and mark the exercise
    // first.
    next->setEnabled(true); // as the screen's "Готово" leaves it
    click(next);
    QCOMPARE(run.front()->objectName(), QString(e.nextScreen));
}

void NavigationTest::navigationButtonsAtTheirPlaces_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("caption");
    // Left, top, width and height in twips. The values are multiples of 15, so the division in the
    // test leaves no remainder: 12240, 9000, 1935, 615 become 816, 600, 129 and 41 pixels.
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<double>("points");
    // clang-format off
    QTest::addRow("f1_first_task") << "Form1" << "Command1" << "Завдання 1" << QRect(12240, 9000, 1935, 615) << 15.75;
    QTest::addRow("f1_matching") << "Form1" << "Command6" << "Встанови відповідність" << QRect(960, 3240, 1935, 615) << 12.0;
    QTest::addRow("f1_crossword") << "Form1" << "Command4" << "Кросворд" << QRect(960, 4080, 1935, 615) << 20.25;
    QTest::addRow("f1_test") << "Form1" << "Command5" << "Тест" << QRect(960, 4920, 1935, 615) << 20.25;
    QTest::addRow("f1_problems") << "Form1" << "Command7" << "Задача" << QRect(960, 5760, 1935, 615) << 20.25;
    QTest::addRow("f1_results") << "Form1" << "Command8" << " Результат Конспект" << QRect(960, 6600, 1935, 615) << 12.0;
    QTest::addRow("f1_exit") << "Form1" << "Command2" << "Вихід" << QRect(960, 9000, 1935, 555) << 18.0;
    QTest::addRow("f5_back") << "Form5" << "Command2" << "Назад" << QRect(600, 9720, 2055, 615) << 14.25;
    QTest::addRow("f5_next") << "Form5" << "Command3" << "Наступне завдання" << QRect(12000, 9720, 2055, 615) << 12.0;
    QTest::addRow("f3_menu") << "Form3" << "Command3" << "Меню" << QRect(1080, 10320, 1695, 495) << 15.75;
    QTest::addRow("f3_next") << "Form3" << "Command1" << "Наступне завдання" << QRect(13080, 10320, 2055, 615) << 12.0;
    QTest::addRow("f2_back") << "Form2" << "Command2" << "Назад" << QRect(1080, 9600, 2055, 615) << 15.75;
    QTest::addRow("f2_next") << "Form2" << "Command1" << "Наступне завдання" << QRect(12360, 9720, 2055, 615) << 12.0;
    QTest::addRow("f4_back") << "Form4" << "Command1" << "Назад" << QRect(720, 10080, 1815, 615) << 15.75;
    QTest::addRow("f4_results") << "Form4" << "Command3" << "Отримати результат" << QRect(12840, 10080, 1815, 615) << 11.25;
    QTest::addRow("f6_menu") << "Form6" << "Command2" << "Меню" << QRect(3240, 9960, 1935, 615) << 14.25;
    QTest::addRow("f6_exit") << "Form6" << "Command1" << "Вихід" << QRect(240, 9960, 1935, 615) << 14.25;
    // clang-format on
}

void NavigationTest::navigationButtonsAtTheirPlaces()
{
    QFETCH(QString, screen);
    QFETCH(QString, button);
    QFETCH(QString, caption);
    QFETCH(QRect, twips);
    QFETCH(double, points);
    Run run;
    // The screen is fetched by name, with no mode chosen and no click through the menu, so a
    // broken way to it does not fail the check of its layout.
    DesignScreen *form = &screenNamed(run.screens(), screen);
    auto *b = control<QPushButton>(form, button);
    QCOMPARE(b->text(), caption);
    // The design rectangle stays in twips whatever the drawing scale, so it is compared with the
    // table first and the pixels after it.
    const TwipRect r = form->designRect(b);
    QCOMPARE(QRect(r.left, r.top, r.width, r.height), twips);
    // At 1024×768 the design is drawn one pixel per 15 twips.
    QCOMPARE(b->geometry(), QRect(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15));
    // A point is 1/72 inch and the design counts 96 pixels to the inch, hence 4/3: 15.75 points
    // give 21 pixels and 11.25 give 15.
    QCOMPARE(b->font().pixelSize(), qRound(points * 4 / 3));
    QVERIFY(b->font().bold());
    QCOMPARE(vb::backColour(b), vb::Green);
}

void NavigationTest::exitEndsTheProgram_data()
{
    QTest::addColumn<bool>("fromResults");
    // clang-format off
    QTest::addRow("start_screen") << false;
    QTest::addRow("results_screen") << true;
    // clang-format on
}

void NavigationTest::exitEndsTheProgram()
{
    QFETCH(bool, fromResults);
    Run run;
    // The spy has to be in place before the click that ends the program, since it records only
    // signals sent after it was made.
    QSignalSpy ended(&run.screens(), &Screens::programEnded);
    Form1 &menu = screenOf<Form1>(run);
    if (fromResults) {
        chooseMode(run, Mode::Learning);
        click(control<QPushButton>(&menu, Menu::results));
        click(control<QPushButton>(&screenOf<Form6>(run), Results::exit));
    } else {
        click(control<QPushButton>(&menu, Menu::exit));
    }
    // Exactly one: a signal sent twice fails the test just as none does.
    QCOMPARE(ended.count(), 1);
    QVERIFY(!run.screens().window().isVisible());
}

void NavigationTest::screenKeepsItsStateWhenLeft_data()
{
    addExerciseRows();
}

void NavigationTest::screenKeepsItsStateWhenLeft()
{
    const Exercise &e = fetchExercise();
    Run run;
    // Learning mode is needed here, because in testing mode the notes cannot be opened.
    ExerciseScreen &screen = open(run, e, Mode::Learning);
    openNotes(&screen, e);
    // Three ticks now and two behind the menu make the 5 seconds expected below, shown with a
    // leading zero as "05".
    tick(&screen, e.timer, 3);
    pressBack(&screen, e);
    QCOMPARE(run.front(), &screenOf<Form1>(run));

    tick(&screen, e.timer, 2); // counting goes on behind the menu
    // No mode is passed this time, as the one picked at the first opening still holds.
    open(run, e);
    // The checks go through the reference from the first visit, so they rely on the same screen
    // object living on while the menu is in front.
    QCOMPARE(screen.notes().state(), NotesPanel::State::Open);
    QCOMPARE(screen.stopwatch().seconds(), 5);
    QCOMPARE(control<QLabel>(&screen, e.seconds)->text(), QString("05"));
}

// Real widgets are shown and clicked, so the tests need a QApplication, which this macro sets up.
QTEST_MAIN(NavigationTest)
#include "tst_navigation.moc"
