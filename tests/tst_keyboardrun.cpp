/*
 * Plays the lesson on one Run: two key presses on the menu open the first task, then four helpers
 * solve the exercises in a fixed order and the results screen is read. Each helper checks that its
 * screen is in front, enters answers, feeds ticks to Timer1, presses the marking button, and
 * leaves by a button that must bring up the next screen. The helpers therefore can't be reordered
 * or run alone. Scores and times add up across them, so changing one means changing the totals
 * expected at the end.
 */
#include "support/KeyboardDrive.h"
#include "support/LessonAnswers.h"
#include "support/LessonMap.h"
#include "support/ScreenTest.h"

#include "app/Form1.h"
#include "exercises/crossword/Form3.h"
#include "exercises/matching/Form5.h"
#include "exercises/problems/Form4.h"
#include "exercises/test/Form2.h"
#include "results/Form6.h"
#include "ui/ScreenStack.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

namespace {
// Counts every mouse event that reaches the program.
class MouseWatch : public QObject
{
public:
    MouseWatch() { qApp->installEventFilter(this); }
    ~MouseWatch() override { qApp->removeEventFilter(this); }
    int seen() const { return seen_; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            ++seen_;
            break;
        default:
            break;
        }
        // False lets the event go on to its receiver, so watching changes nothing in the run.
        return false;
    }

private:
    int seen_ = 0;
};

// Tabs to a control and presses a key on it.
void pressOn(QWidget *screen, const QString &name, Qt::Key key = Qt::Key_Space)
{
    // A failed QVERIFY returns from this helper alone, and the calling test carries on with its
    // next line.
    QVERIFY(tabTo(screen, name));
    pressKey(key);
}

QString labelText(QWidget *screen, const char *name)
{
    return control<QLabel>(screen, name)->text();
}
} // namespace

// One pupil's whole lesson, from the menu to the grade, with the keyboard alone.
class KeyboardRunTest : public QObject
{
    Q_OBJECT
private slots:
    void fromTheMenuToTheGrade();

private:
    void matching(Run &run);
    void crossword(Run &run);
    void test(Run &run);
    void problems(Run &run);
};

void KeyboardRunTest::matching(Run &run)
{
    Form5 &form = screenOf<Form5>(run);
    QCOMPARE(run.front(), &form);
    // A wrong definition picked up and put back first.
    pressOn(&form, "Label8");
    pressKey(Qt::Key_Escape);
    for (const auto &[definition, target] : answers::kRightDrops) {
        pressOn(&form, definition);
        pressOn(&form, target, Qt::Key_Return);
    }
    // One tick is one second, so this is 650 ticks for 10:50. They come before Command1 because
    // marking stops the stopwatch.
    tick(&form, "Timer1", 10 * 60 + 50);
    pressOn(&form, "Command1");
    QCOMPARE(labelText(&form, "Label12"), QString("Правильних відповідей    5"));
    pressOn(&form, "Command3");
}

void KeyboardRunTest::crossword(Run &run)
{
    Form3 &form = screenOf<Form3>(run);
    QCOMPARE(run.front(), &form);
    QVERIFY(tabTo(&form, "Text1"));
    typeText(answers::crosswordTyping());
    tick(&form, "Timer1", 12 * 60 + 40);
    pressOn(&form, "Command2");
    QCOMPARE(labelText(&form, "Label13"), QString("Правильних слів 9"));
    pressOn(&form, "Command1");
}

void KeyboardRunTest::test(Run &run)
{
    Form2 &form = screenOf<Form2>(run);
    QCOMPARE(run.front(), &form);
    // Space, Return and keypad Enter in turn: each marks the focused cell.
    const Qt::Key keys[] = {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter};
    // Cells 0, 1, 2 and 3 get Space, Return, Enter and Space again.
    int turn = 0;
    for (const char *cell : answers::kRightCells)
        pressOn(&form, cell, keys[turn++ % 3]);
    tick(&form, "Timer1", 13 * 60 + 30);
    pressOn(&form, "Command3");
    QCOMPARE(labelText(&form, "Label3"), QString("Правильних відповідей  5"));
    pressOn(&form, "Command1");
}

void KeyboardRunTest::problems(Run &run)
{
    Form4 &form = screenOf<Form4>(run);
    QCOMPARE(run.front(), &form);
    for (const auto &[box, text] : answers::kTurnoverSum)
        tabAndTypeInto(&form, box, text);
    pressOn(&form, "Command4");
    // The sum the screen works out is read back and typed into Text1 just as shown, trailing comma
    // included, as a pupil would copy it.
    const QString turnover = control<QLineEdit>(&form, "Text8")->text();
    QCOMPARE(turnover, QString("29235,"));
    tabAndTypeInto(&form, "Text1", turnover);
    for (const auto &[box, text] : answers::kTypedAnswers)
        tabAndTypeInto(&form, box, text);
    tick(&form, "Timer1", 14 * 60 + 15);
    pressOn(&form, "Command2");
    QCOMPARE(labelText(&form, "Label32"), QString("Правильних розв'язків   9"));
    pressOn(&form, "Command3");
}

void KeyboardRunTest::fromTheMenuToTheGrade()
{
    LocaleScope ukrainian(QLocale(QLocale::Ukrainian, QLocale::Ukraine));
    Run run;
    MouseWatch mouse;
    // Tab and key presses depend on keyboard focus, which needs an active window.
    QVERIFY(QTest::qWaitForWindowActive(&run.screens().window()));
    Form1 &menu = screenOf<Form1>(run);
    pressOn(&menu, lessonmap::Menu::learning);
    pressOn(&menu, lessonmap::Menu::firstTask, Qt::Key_Return);

    matching(run);
    crossword(run);
    test(run);
    problems(run);

    Form6 &results = screenOf<Form6>(run);
    QCOMPARE(run.front(), &results);
    pressOn(&results, "Command4");
    // The four counts checked on the way: 5 + 9 + 5 + 9 = 28.
    QCOMPARE(labelText(&results, "Label14"), QString(" 28"));
    // 10:50 + 12:40 + 13:30 + 14:15 is 49 minutes and 135 seconds, which carries over to 51:15.
    QCOMPARE(labelText(&results, "Label30"), QString("51:15"));
    QCOMPARE(labelText(&results, "Label33"), QString("Оцінка    11"));
    QCOMPARE(mouse.seen(), 0);
}

QTEST_MAIN(KeyboardRunTest)
#include "tst_keyboardrun.moc"
