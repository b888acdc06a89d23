#include "support/KeyboardDrive.h"
#include "support/LessonMap.h"
#include "support/ScreenTest.h"

#include "app/Form1.h"
#include "content/CourseText.h"
#include "exercises/matching/Form5.h"
#include "results/Form6.h"
#include "ui/FocusMark.h"
#include "ui/ScreenStack.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>

namespace {

// Every screen: the start menu, the exercises in their order, the results.
const QStringList kScreens = [] {
    QStringList screens{lessonmap::Menu::screen};
    for (const lessonmap::Exercise &e : lessonmap::kExercises)
        screens << e.screen;
    return screens << lessonmap::Results::screen;
}();

QAccessibleInterface *accessible(QObject *object)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    if (!iface)
        QTest::qFail(qPrintable("no accessible interface for " + object->objectName()), __FILE__, __LINE__);
    return iface;
}

QString accessibleName(QObject *object)
{
    QAccessibleInterface *iface = accessible(object);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// What a screen reader should call each kind of control that takes the focus.
QAccessible::Role fittingRole(const QWidget *w)
{
    if (qobject_cast<const QAbstractButton *>(w))
        return QAccessible::Button;
    if (qobject_cast<const QLineEdit *>(w) || qobject_cast<const QTextEdit *>(w))
        return QAccessible::EditableText;
    if (qobject_cast<const QListWidget *>(w))
        return QAccessible::List;
    if (qobject_cast<const QLabel *>(w))
        return QAccessible::Button; // the matching screen's definitions and targets, pressed by Space
    return QAccessible::NoRole;
}

} // namespace

class AccessTest : public QObject
{
    Q_OBJECT
private slots:
    void everyFocusableControlIsNamed_data();
    void everyFocusableControlIsNamed();
    void theWindowIsTheProgramsFrame();
    void namesSayWhereTheControlIs_data();
    void namesSayWhereTheControlIs();
    void targetsNameWhatTheyHold();
    void markingWritesReadableLines_data();
    void markingWritesReadableLines();
    void focusIsFramedOnTheGreen_data();
    void focusIsFramedOnTheGreen();
};

void AccessTest::everyFocusableControlIsNamed_data()
{
    QTest::addColumn<QString>("screen");
    for (const QString &name : kScreens)
        QTest::newRow(qPrintable(name)) << name;
}

void AccessTest::everyFocusableControlIsNamed()
{
    QFETCH(QString, screen);
    Run run;
    lessonmap::chooseMode(run, lessonmap::Mode::Learning);
    DesignScreen &form = screenNamed(run.screens(), screen);
    QVERIFY(!accessibleName(&form).isEmpty());

    QStringList focusable;
    for (QWidget *w : form.findChildren<QWidget *>()) {
        if (!(w->focusPolicy() & Qt::TabFocus))
            continue;
        focusable << w->objectName();
        QAccessibleInterface *iface = accessible(w);
        QVERIFY(iface);
        QVERIFY2(!iface->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(w->objectName()));
        QVERIFY2(fittingRole(w) != QAccessible::NoRole, qPrintable(w->objectName()));
        QCOMPARE(iface->role(), fittingRole(w));
        QVERIFY2(iface->state().focusable, qPrintable(w->objectName()));
    }
    QVERIFY2(!focusable.isEmpty(), "no control takes the focus");
}

void AccessTest::theWindowIsTheProgramsFrame()
{
    Run run;
    ScreenStack &window = run.screens().window();
    QAccessibleInterface *iface = accessible(&window);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Window);
    QCOMPARE(iface->text(QAccessible::Name), course::programTitle());
    // The crossword's own caption does not rename the program's window.
    lessonmap::open(run, lessonmap::exercise(ScreenId::Crossword), lessonmap::Mode::Testing);
    QCOMPARE(window.windowTitle(), QString("Завдання 2"));
    QCOMPARE(iface->text(QAccessible::Name), course::programTitle());
}

void AccessTest::namesSayWhereTheControlIs_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description"); // how the description begins

    QTest::addRow("cell_first") << "Form3" << "Text1" << "Слово 1, літера 1" << "1. ";
    QTest::addRow("cell_last_of_a_row") << "Form3" << "Text13" << "Слово 2, літера 7" << "2. ";
    QTest::addRow("cell_crossing_top") << "Form3" << "Text5" << "Слово 1, літера 5; слово 9, літера 1" << "1. ";
    QTest::addRow("cell_crossing_first_letter") << "Form3" << "Text20" << "Слово 4, літера 1; слово 9, літера 4"
                                                << "4. ";
    QTest::addRow("cell_crossing_last") << "Form3" << "Text56" << "Слово 8, літера 8; слово 9, літера 8" << "8. ";
    QTest::addRow("option_first") << "Form2" << "Text1" << "Питання 1, варіант A" << "A)";
    QTest::addRow("option_right") << "Form2" << "Text3" << "Питання 1, варіант C" << "C)";
    QTest::addRow("option_last") << "Form2" << "Text20" << "Питання 5, варіант D" << "D)";
    QTest::addRow("definition_top") << "Form5" << "Label6" << "Визначення 1: " << "";
    QTest::addRow("definition_bottom") << "Form5" << "Label7" << "Визначення 5: " << "";
    QTest::addRow("target_empty") << "Form5" << "Label14" << "Поле для терміна «Мито»: порожнє" << "";
    QTest::addRow("turnover") << "Form4" << "Text1" << "Зовнішньоторговий оборот, млн. дол." << "";
    QTest::addRow("england") << "Form4" << "Text13" << "Англія: " << "";
    QTest::addRow("sign") << "Form4" << "Text6" << "Калькулятор: знак дії" << "+, -, * або /";
    QTest::addRow("equals") << "Form4" << "Command4" << "Дорівнює" << "";
    QTest::addRow("notes") << "Form3" << "Text57" << "Конспект" << "";
    QTest::addRow("about") << "Form1" << "Text1" << "Про програму" << "";
}

void AccessTest::namesSayWhereTheControlIs()
{
    QFETCH(QString, screen);
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, description);
    Run run;
    QWidget *w = ::control(&screenNamed(run.screens(), screen), control);
    QVERIFY(w);
    QAccessibleInterface *iface = accessible(w);
    QVERIFY(iface);
    const QString said = iface->text(QAccessible::Name);
    if (name.endsWith(QLatin1Char(' '))) {
        // The rest is course text: the definition itself, or the question answered.
        QVERIFY2(said.startsWith(name), qPrintable(said));
        QVERIFY2(said.size() > name.size() + 5, qPrintable(said));
    } else {
        QCOMPARE(said, name);
    }
    QVERIFY2(description.isEmpty() || iface->text(QAccessible::Description).startsWith(description),
             qPrintable(iface->text(QAccessible::Description)));
}

void AccessTest::targetsNameWhatTheyHold()
{
    Run run;
    Form5 &form = lessonmap::open<Form5>(run, lessonmap::Mode::Testing);
    auto *definition = control<QLabel>(&form, "Label9");
    QVERIFY(tabTo(&form, "Label9"));
    pressKey(Qt::Key_Space);
    QVERIFY(tabTo(&form, "Label13"));
    pressKey(Qt::Key_Space);
    QCOMPARE(accessibleName(control(&form, "Label13")),
             QStringLiteral("Поле для терміна «Імпортні квоти»: ") + definition->text());
    // An empty target dragged over it empties it, and its name says so.
    QTest::mousePress(form.window()->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      form.mapTo(form.window(), control(&form, "Label14")->geometry().center()));
    QTest::mouseRelease(form.window()->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                        form.mapTo(form.window(), control(&form, "Label13")->geometry().center()));
    QCOMPARE(accessibleName(control(&form, "Label13")), QString("Поле для терміна «Імпортні квоти»: порожнє"));
}

void AccessTest::markingWritesReadableLines_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("button"); // what writes the line
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("begins");
    for (const lessonmap::Exercise &e : lessonmap::kExercises) {
        QTest::addRow("%s_count", e.tag) << e.screen << e.done << e.count << e.countCaption;
        QTest::addRow("%s_percent", e.tag) << e.screen << e.done << e.percent << "Відсоток ";
    }
    QTest::addRow("grade") << "Form6" << "Command4" << "Label33" << "Оцінка";
    QTest::addRow("total") << "Form6" << "Command4" << "Label14" << " 0";
}

void AccessTest::markingWritesReadableLines()
{
    QFETCH(QString, screen);
    QFETCH(QString, button);
    QFETCH(QString, line);
    QFETCH(QString, begins);
    Run run;
    lessonmap::chooseMode(run, lessonmap::Mode::Testing);
    DesignScreen &form = screenNamed(run.screens(), screen);
    run.screens().show(form);
    auto *label = control<QLabel>(&form, line);
    QVERIFY(label);

    QVERIFY(tabTo(&form, button));
    pressKey(Qt::Key_Space);

    QVERIFY2(label->text().startsWith(begins), qPrintable(label->text()));
    // A label reads as its text, and a change of its text goes out as a change of its
    // name (scripts/atspi-check.sh hears it on the real bus; offscreen has none).
    QCOMPARE(accessibleName(label), label->text());
    QCOMPARE(accessible(label)->role(), QAccessible::StaticText);
}

void AccessTest::focusIsFramedOnTheGreen_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QSize>("window");
    const QSize design(1024, 768);
    const QSize large(1600, 1200);
    for (const QSize &size : {design, large}) {
        const char *tag = size == design ? "design" : "scaled";
        QTest::addRow("menu_button_%s", tag) << "Form1" << "Command1" << size;
        QTest::addRow("definition_%s", tag) << "Form5" << "Label6" << size;
        QTest::addRow("target_%s", tag) << "Form5" << "Label15" << size;
        QTest::addRow("crossword_cell_%s", tag) << "Form3" << "Text20" << size;
        QTest::addRow("test_cell_%s", tag) << "Form2" << "Text7" << size;
        QTest::addRow("answer_box_%s", tag) << "Form4" << "Text9" << size;
        QTest::addRow("calculator_button_%s", tag) << "Form4" << "Command8" << size;
        QTest::addRow("results_button_%s", tag) << "Form6" << "Command4" << size;
    }
}

void AccessTest::focusIsFramedOnTheGreen()
{
    QFETCH(QString, screen);
    QFETCH(QString, control);
    QFETCH(QSize, window);
    Run run;
    lessonmap::chooseMode(run, lessonmap::Mode::Testing);
    DesignScreen &form = screenNamed(run.screens(), screen);
    run.screens().show(form);
    run.screens().window().resize(window);
    QWidget *w = ::control(&form, control);
    QVERIFY(w);

    QVERIFY(tabTo(&form, control));

    auto *mark = form.findChild<FocusMark *>();
    QVERIFY(mark);
    QVERIFY(shown(mark));
    QCOMPARE(mark->marked(), w);
    const int t = mark->thickness();
    QCOMPARE(t, std::max(2, int(std::lround(3 * form.scale()))));
    QCOMPARE(mark->geometry(), w->geometry().adjusted(-t, -t, t, t));
    // The frame is drawn on top, in black, on every side of the control.
    const QImage seen = form.grab().toImage();
    const QRect inner = w->geometry().adjusted(-t / 2 - 1, -t / 2 - 1, t / 2 + 1, t / 2 + 1);
    for (const QPoint p : {QPoint(inner.center().x(), inner.top()), QPoint(inner.center().x(), inner.bottom()),
                           QPoint(inner.left(), inner.center().y()), QPoint(inner.right(), inner.center().y())})
        QCOMPARE(seen.pixelColor(p * seen.devicePixelRatio()), QColor(Qt::black));

    // Away from the control, the frame goes with the focus.
    pressKey(Qt::Key_Tab);
    QVERIFY(mark->marked() != w);
}

QTEST_MAIN(AccessTest)
#include "tst_access.moc"
