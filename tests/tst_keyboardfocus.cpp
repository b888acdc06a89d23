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
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QWindow>

// Where the keyboard focus lands when a screen comes to the front, and after
// an exercise is marked: a pupil who presses Space or Enter at once must lose nothing.
class KeyboardFocusTest : public QObject
{
    Q_OBJECT
private slots:
    void arrivalFocusIsHarmless_data();
    void arrivalFocusIsHarmless();
    void markingHandsTheFocusOnward_data();
    void markingHandsTheFocusOnward();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
};

namespace {
// A key as the pupil presses it: to the window, which gives it to its focus.
void press(Run &run, Qt::Key key)
{
    QTest::keyClick(run.screens().window().windowHandle(), key);
}

QString focusName()
{
    QWidget *focus = QApplication::focusWidget();
    return focus ? focus->parentWidget()->objectName() + '/' + focus->objectName() : QString();
}

// Tabs from wherever the focus is to a control, then presses Space on it.
void pressByKeyboard(Run &run, const QString &step)
{
    const QStringList parts = step.split('/');
    QWidget *target = control(&screenNamed(run.screens(), parts[0]), parts[1]);
    QVERIFY(target);
    for (int i = 0; i < 200 && QApplication::focusWidget() != target; ++i)
        press(run, Qt::Key_Tab);
    QVERIFY2(QApplication::focusWidget() == target, qPrintable(step + " never took the focus"));
    press(run, Qt::Key_Space);
}

// What a press may lose: the records, the marking of each exercise, the
// frozen results, the mode choice, the run itself.
struct Stakes {
    QList<float> records;
    QStringList marked;
    bool resultsShown = false;
    bool modeOpen = false;

    static Stakes of(Run &run)
    {
        Stakes s;
        for (const lessonmap::Exercise &e : lessonmap::kExercises) {
            const TaskResult &r = lessonmap::recordOf(run, e);
            s.records << r.Correct << r.Percent << r.Seconds << r.Minutes;
        }
        for (const lessonmap::Exercise &e : lessonmap::kExercises)
            if (run.screens().exists(e.screen) && !control(&run.screens().screen(e.id), e.done)->isEnabled())
                s.marked << e.screen;
        if (run.screens().exists("Form6"))
            s.resultsShown = !control(&screenOf<Form6>(run), "Command4")->isEnabled();
        s.modeOpen = control(&screenOf<Form1>(run), lessonmap::Menu::learning)->isEnabled();
        return s;
    }
    bool operator==(const Stakes &) const = default;
};
} // namespace

void KeyboardFocusTest::arrivalFocusIsHarmless_data()
{
    QTest::addColumn<QStringList>("keyboardPath");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    // Space and Enter both press whatever has the focus.
    const auto add = [](const QByteArray &tag, const QStringList &path, const QString &focus) {
        // clang-format off
        QTest::addRow("%s_space", tag.constData()) << path << focus << int(Qt::Key_Space);
        QTest::addRow("%s_enter", tag.constData()) << path << focus << int(Qt::Key_Return);
        // clang-format on
    };
    const QString testing = QStringLiteral("Form1/") + lessonmap::Menu::testing;
    const QString learning = QStringLiteral("Form1/") + lessonmap::Menu::learning;
    add("start_menu", QStringList{}, "Form1/Command9");
    add("menu_after_the_mode", QStringList{testing}, "Form1/Command1");
    // Each exercise: from its menu button, in either mode, and from the way on of the
    // one before it; back to the menu; and with its notes closed under the key that
    // closed them, when the focus must not fall to the next in the Tab chain.
    for (std::size_t i = 0; i < lessonmap::kExercises.size(); ++i) {
        const lessonmap::Exercise &e = lessonmap::kExercises[i];
        const QByteArray tag(e.tag);
        const QString on = QString::fromLatin1(e.screen) + '/';
        const QString menuButton = QStringLiteral("Form1/") + e.menuButton;
        add(tag + "_from_menu", QStringList{i % 2 == 0 ? learning : testing, menuButton}, on + e.firstFocus);
        if (i == 0) {
            add(tag + "_by_first_task", QStringList{testing, "Form1/Command1"}, on + e.firstFocus);
        } else {
            const lessonmap::Exercise &before = lessonmap::kExercises[i - 1];
            const QString from = QString::fromLatin1(before.screen) + '/';
            add(tag + "_after_" + before.tag,
                QStringList{testing, QStringLiteral("Form1/") + before.menuButton, from + before.done,
                            from + before.wayOn},
                on + e.firstFocus);
        }
        add("menu_from_" + tag, QStringList{testing, menuButton, on + e.back}, "Form1/Command1");
        add("notes_closed_on_" + tag, QStringList{learning, menuButton, on + e.notesOpen, on + e.notesClose},
            on + e.firstFocus);
    }
    add("problems_under_open_notes",
        QStringList{learning, "Form1/Command7", "Form4/Command5", "Form4/Command1", "Form1/Command7"},
        "Form4/Text14");
    add("results_from_menu", QStringList{testing, "Form1/Command8"}, "Form6/Command2");
    add("results_after_problems", QStringList{learning, "Form1/Command7", "Form4/Command2", "Form4/Command3"},
        "Form6/Command2");
    add("results_after_result",
        QStringList{testing, "Form1/Command8", "Form6/Command4", "Form6/Command2", "Form1/Command8"},
        "Form6/Command2");
    // "Результат" greys itself under the key and hands the focus to the grade it wrote.
    add("grade_after_result", QStringList{testing, "Form1/Command8", "Form6/Command4"}, "Form6/Label33");
    add("menu_from_results", QStringList{testing, "Form1/Command8", "Form6/Command2"}, "Form1/Command1");
    // The results' notes open and close freely: back to the button that opens them.
    add("notes_closed_on_results", QStringList{learning, "Form1/Command8", "Form6/Command5", "Form6/Command3"},
        "Form6/Command5");
}

void KeyboardFocusTest::arrivalFocusIsHarmless()
{
    QFETCH(QStringList, keyboardPath);
    QFETCH(QString, focus);
    QFETCH(int, key);
    Run run;
    QVERIFY(QTest::qWaitForWindowActive(&run.screens().window()));
    QTRY_VERIFY(QApplication::focusWidget());
    QSignalSpy ended(&run.screens(), &Screens::programEnded);
    for (const QString &step : keyboardPath)
        pressByKeyboard(run, step);
    QTRY_COMPARE(focusName(), focus);
    QCOMPARE(run.front()->objectName(), focus.section('/', 0, 0));

    const Stakes before = Stakes::of(run);
    press(run, Qt::Key(key));
    press(run, Qt::Key(key));
    QVERIFY(ended.isEmpty());
    QVERIFY(run.screens().window().isVisible());
    QVERIFY(Stakes::of(run) == before);
}

void KeyboardFocusTest::markingHandsTheFocusOnward_data()
{
    QTest::addColumn<QString>("menuButton");
    QTest::addColumn<QString>("done");
    QTest::addColumn<QString>("wayOn");
    QTest::addColumn<bool>("byMouse");
    for (const lessonmap::Exercise &e : lessonmap::kExercises) {
        const QString menuButton = QStringLiteral("Form1/") + e.menuButton;
        const QString done = e.screen + QStringLiteral("/") + e.done;
        const QString wayOn = e.screen + QStringLiteral("/") + e.wayOn;
        // clang-format off
        QTest::addRow("%s_by_keyboard", e.tag) << menuButton << done << wayOn << false;
        QTest::addRow("%s_by_mouse", e.tag) << menuButton << done << wayOn << true;
        // clang-format on
    }
}

void KeyboardFocusTest::markingHandsTheFocusOnward()
{
    QFETCH(QString, menuButton);
    QFETCH(QString, done);
    QFETCH(QString, wayOn);
    QFETCH(bool, byMouse);
    Run run;
    QVERIFY(QTest::qWaitForWindowActive(&run.screens().window()));
    QTRY_VERIFY(QApplication::focusWidget());
    pressByKeyboard(run, QStringLiteral("Form1/") + lessonmap::Menu::learning);
    pressByKeyboard(run, menuButton);
    if (byMouse)
        click(control(run.front(), done.section('/', 1)));
    else
        pressByKeyboard(run, done);
    QVERIFY(!control(run.front(), done.section('/', 1))->isEnabled());
    QTRY_COMPARE(focusName(), wayOn);
}

void KeyboardFocusTest::enterPressesTheFocusedButton_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("presses");
    // clang-format off
    QTest::addRow("enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << true;
    QTest::addRow("keypad_enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
    QTest::addRow("ctrl_enter") << int(Qt::Key_Return) << int(Qt::ControlModifier) << false;
    // clang-format on
}

// On the start menu the focus is on "Про програму", which opens the about box.
void KeyboardFocusTest::enterPressesTheFocusedButton()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, presses);
    Run run;
    QVERIFY(QTest::qWaitForWindowActive(&run.screens().window()));
    QTRY_COMPARE(focusName(), QString("Form1/Command9"));
    QTest::keyClick(run.screens().window().windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(shown(control(run.front(), "Text1")), presses);
}

QTEST_MAIN(KeyboardFocusTest)
#include "tst_keyboardfocus.moc"
