#include "support/KeyboardDrive.h"
#include "support/LessonAnswers.h"
#include "support/LessonMap.h"
#include "support/ScreenTest.h"

#include "app/Form1.h"
#include "content/CourseText.h"
#include "exercises/crossword/CrosswordGrid.h"
#include "exercises/matching/Form5.h"
#include "results/Form6.h"
#include "ui/FocusMark.h"
#include "ui/ScreenStack.h"
#include "ui/SpokenName.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextEdit>

#ifdef LESSON_QPA_ACCESSIBILITY
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#endif

namespace {

// Every screen: the start menu, the exercises in their order, the results.
const QStringList kScreens = [] {
    // This runs while the program's globals are being set up; kExercises is constexpr, so its rows
    // are ready by then.
    QStringList screens{lessonmap::Menu::screen};
    for (const lessonmap::Exercise &e : lessonmap::kExercises)
        screens << e.screen;
    return screens << lessonmap::Results::screen;
}();

// A missing interface is recorded as a failure under the object's name, and null is returned.
// Callers that use the pointer more than once check it with QVERIFY first, so the test ends there
// instead of crashing.
QAccessibleInterface *accessible(QObject *object)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    if (!iface)
        QTest::qFail(qPrintable("no accessible interface for " + object->objectName()), __FILE__, __LINE__);
    return iface;
}

// Without an interface this gives an empty string, on top of the failure accessible() has already
// recorded.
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
    // The direct parent decides, so this holds for labels placed straight on their screen, not
    // inside a container.
    if (qobject_cast<const QLabel *>(w)) {
        // The matching screen's definitions and targets are pressed by Space; the
        // results' rows and grade are read.
        return w->parentWidget()->objectName() == QLatin1String("Form5") ? QAccessible::Button
                                                                         : QAccessible::StaticText;
    }
    // Marks a kind of control this function does not know. A new kind of focusable widget needs a
    // branch above, or everyFocusableControlIsNamed fails with its object name.
    return QAccessible::NoRole;
}

QString description(QObject *object)
{
    QAccessibleInterface *iface = accessible(object);
    return iface ? iface->text(QAccessible::Description) : QString();
}

// Counts the times a widget comes into view; each time, Qt tells screen readers it is showing.
class ShowCounter : public QObject
{
public:
    // The counter has no parent and can live on the test's stack: Qt drops an event filter when
    // the filter object is destroyed. Shows that happened before it was installed are not counted.
    explicit ShowCounter(QWidget *w) { w->installEventFilter(this); }
    int shows = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The comparison adds 1 for a show event and 0 for others. Returning false lets the event
        // go on to the widget, so counting does not change what it does.
        shows += event->type() == QEvent::Show;
        return false;
    }
};

} // namespace

class AccessTest : public QObject
{
    Q_OBJECT
private slots:
    void everyFocusableControlIsNamed_data();
    void everyFocusableControlIsNamed();
    void theWindowIsTheProgramsFrame();
    void theWindowShowsOnlyTheScreenInFront();
    void arrivalReadsOnlyTheInstruction_data();
    void arrivalReadsOnlyTheInstruction();
    void namesSayWhereTheControlIs_data();
    void namesSayWhereTheControlIs();
    void namesReadWithoutPunctuation_data();
    void namesReadWithoutPunctuation();
    void everyOptionCarriesItsQuestion();
    void problemFourFiguresReachItsBoxes_data();
    void problemFourFiguresReachItsBoxes();
    void targetsNameWhatTheyHold();
    void carryingIsHeard();
    void theWayOnCarriesTheResult_data();
    void theWayOnCarriesTheResult();
    void crosswordCellsSayTheirWordsVerdict_data();
    void crosswordCellsSayTheirWordsVerdict();
    void resultsAreReachedByTab();
    void wrongAnswersListReadsNumbers_data();
    void wrongAnswersListReadsNumbers();
    void wayOnListsTheWrongItems_data();
    void wayOnListsTheWrongItems();
    void testMarksAreSpoken();
    void noticesAreNotRepeated();
    void theAboutPanelTakesTheFocus();
    void theChosenModeIsSpoken_data();
    void theChosenModeIsSpoken();
    void equalsSpeaksTheResult();
    void signsAreSpokenInWords_data();
    void signsAreSpokenInWords();
    void markingWritesReadableLines_data();
    void markingWritesReadableLines();
    void focusIsFramedOnTheGreen_data();
    void focusIsFramedOnTheGreen();
};

// One row for each screen, tagged with its design name. namesReadWithoutPunctuation takes its rows
// from here too, so a change to the column reaches both tests.
void AccessTest::everyFocusableControlIsNamed_data()
{
    QTest::addColumn<QString>("screen");
    // clang-format off
    for (const QString &name : kScreens)
        QTest::newRow(qPrintable(name)) << name;
    // clang-format on
}

// Walks all descendants of a screen and checks those that Tab can reach, so a control added later
// is covered without a new row.
void AccessTest::everyFocusableControlIsNamed()
{
    QFETCH(QString, screen);
    Run run;
    lessonmap::chooseMode(run, lessonmap::Mode::Learning);
    DesignScreen &form = screenNamed(run.screens(), screen);
    QVERIFY(!accessibleName(&form).isEmpty());
    // A filler would be taken for layout and never spoken.
    QCOMPARE(accessible(&form)->role(), QAccessible::Pane);

    // Gathered so that a screen where nothing takes the focus fails at the end; otherwise the loop
    // would pass without having checked anything.
    QStringList focusable;
    for (QWidget *w : form.findChildren<QWidget *>()) {
        // The policy is a set of flags. Controls that take the focus by click alone lack this one
        // and are skipped.
        if (!(w->focusPolicy() & Qt::TabFocus))
            continue;
        focusable << w->objectName();
        QAccessibleInterface *iface = accessible(w);
        QVERIFY(iface);
        QVERIFY2(!iface->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(w->objectName()));
        // Checked before the roles are compared: a control whose own role is NoRole would
        // otherwise equal the fallback and pass.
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
    // The title does change with the screen, which shows that the accessible name below is kept
    // apart from it and does not merely lag behind.
    QCOMPARE(window.windowTitle(), QString("Завдання 2"));
    QCOMPARE(iface->text(QAccessible::Name), course::programTitle());
}

// A screen reader that once read a screen behind keeps it hidden for good: the
// window offers the screen in front alone, and says when it changes.
void AccessTest::theWindowShowsOnlyTheScreenInFront()
{
    Run run;
    click(control<QPushButton>(&screenNamed(run.screens(), "Form1"), "Command11")); // creates every screen
    QAccessibleInterface *window = accessible(&run.screens().window());
    QVERIFY(window);
    // A failed comparison returns from the lambda, not from the test, so the later steps still
    // run. The count is compared first, so child(0) is asked for only when there is one child.
    const auto expectFront = [&](DesignScreen &screen) {
        QCOMPARE(window->childCount(), 1);
        QCOMPARE(window->child(0)->object(), &screen);
        QCOMPARE(window->indexOfChild(accessible(&screen)), 0);
        QVERIFY(!window->child(0)->state().invisible);
    };
    expectFront(screenNamed(run.screens(), "Form1"));
    // The matching screen already exists after the click above, yet the window does not list it
    // among its children: -1 means not found.
    QCOMPARE(window->indexOfChild(accessible(&screenNamed(run.screens(), "Form5"))), -1);

    // Goes to an exercise and back to the menu, so the one child must follow the front screen in
    // both directions.
    click(control<QPushButton>(&screenNamed(run.screens(), "Form1"), "Command6"));
    expectFront(screenNamed(run.screens(), "Form5"));
    click(control<QPushButton>(&screenNamed(run.screens(), "Form5"), "Command2"));
    expectFront(screenNamed(run.screens(), "Form1"));
}

void AccessTest::arrivalReadsOnlyTheInstruction_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QStringList>("said"); // the labels read out on arrival
    // clang-format off
    QTest::addRow("start") << "Form1" << QStringList{};
    QTest::addRow("matching") << "Form5" << QStringList{};
    QTest::addRow("crossword") << "Form3" << QStringList{"Label15"};
    QTest::addRow("test") << "Form2" << QStringList{};
    QTest::addRow("problems") << "Form4" << QStringList{};
    QTest::addRow("results") << "Form6" << QStringList{"Label31"};
    // clang-format on
}

// On arrival Orca reads every label of three words or more that has no relation
// to anything: each label is tied to its screen but the screen's instruction.
void AccessTest::arrivalReadsOnlyTheInstruction()
{
    QFETCH(QString, screen);
    QFETCH(QStringList, said);
    Run run;
    lessonmap::chooseMode(run, lessonmap::Mode::Learning);
    DesignScreen &form = screenNamed(run.screens(), screen);
    run.screens().show(form);
    QStringList read;
    for (QLabel *label : form.findChildren<QLabel *>()) {
        QAccessibleInterface *iface = accessible(label);
        if (!iface || !label->isVisible() || iface->role() != QAccessible::StaticText)
            continue;
        const QString name = iface->text(QAccessible::Name);
        if (name.split(QLatin1Char(' '), Qt::SkipEmptyParts).size() >= 3 && iface->relations().isEmpty())
            read << label->objectName();
        if (said.contains(label->objectName()))
            QVERIFY2(iface->relations().isEmpty(), qPrintable(label->objectName()));
    }
    QCOMPARE(read, said);
}

void AccessTest::namesSayWhereTheControlIs_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description"); // how the description begins

    // clang-format off
    QTest::addRow("cell_first") << "Form3" << "Text1" << "Слово 1, 6 літер, літера 1" << "1. ";
    QTest::addRow("cell_last_of_a_row") << "Form3" << "Text13" << "Слово 2, 7 літер, літера 7" << "2. ";
    QTest::addRow("cell_crossing_top") << "Form3" << "Text5" << "Слово 1, 6 літер, літера 5, слово 9, 8 літер, літера 1"
                                       << "1. ";
    QTest::addRow("cell_crossing_first_letter")
        << "Form3" << "Text20" << "Слово 4, 5 літер, літера 1, слово 9, 8 літер, літера 4" << "4. ";
    QTest::addRow("cell_crossing_last") << "Form3" << "Text56"
                                        << "Слово 8, 8 літер, літера 8, слово 9, 8 літер, літера 8" << "8. ";
    QTest::addRow("option_first") << "Form2" << "Text1" << "Питання 1, варіант 1 з 4" << "";
    QTest::addRow("option_right") << "Form2" << "Text3" << "Питання 1, варіант 3 з 4" << "";
    QTest::addRow("option_last") << "Form2" << "Text20" << "Питання 5, варіант 4 з 4" << "";
    QTest::addRow("wrong_list") << "Form2" << "List1" << "Неправильно виконані завдання" << "";
    QTest::addRow("definition_top") << "Form5" << "Label6" << "Визначення 1, " << "Пробіл або Enter бере визначення.";
    QTest::addRow("definition_bottom") << "Form5" << "Label7" << "Визначення 5, " << "";
    QTest::addRow("target_empty") << "Form5" << "Label14" << "Поле для терміна Мито, порожнє" << "";
    QTest::addRow("turnover") << "Form4" << "Text1" << "Зовнішньоторговий оборот, у мільйонах доларів" << "Задача 1.";
    QTest::addRow("exchange") << "Form4" << "Text3" << "Скільки гривень коштують ці долари?" << "Задача 2.";
    QTest::addRow("england") << "Form4" << "Text13" << "Англія, " << "Задача 4.";
    QTest::addRow("clear") << "Form4" << "Command8" << "Очистити калькулятор" << "";
    QTest::addRow("first_number") << "Form4" << "Text5" << "Калькулятор, перше число" << "Уведіть перше число";
    QTest::addRow("sign") << "Form4" << "Text6" << "Калькулятор, знак дії" << "плюс, мінус";
    QTest::addRow("equals") << "Form4" << "Command4" << "Дорівнює" << "";
    QTest::addRow("notes") << "Form3" << "Text57" << "Конспект" << "";
    QTest::addRow("about") << "Form1" << "Text1" << "Про програму" << "";
    QTest::addRow("about_ok") << "Form1" << "Command10" << "Гаразд" << "";
    QTest::addRow("results_in_menu") << "Form1" << "Command8" << "Результати уроку" << "";
    QTest::addRow("exit_at_start") << "Form1" << "Command2" << "Вихід" << "Завершує програму одразу, результати не";
    QTest::addRow("exit_at_results") << "Form6" << "Command1" << "Вихід" << "Завершує програму одразу, результати не";
    QTest::addRow("table_row") << "Form6" << "Label4" << "Відгадай кросворд, загальна кількість 9" << "";
    QTest::addRow("grade_unset") << "Form6" << "Label33" << "Оцінка, ще не виставлена" << "";
    // clang-format on
}

void AccessTest::namesSayWhereTheControlIs()
{
    QFETCH(QString, screen);
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, description);
    Run run;
    // The leading :: is needed because the fetched string named control hides the function of that
    // name.
    QWidget *w = ::control(&screenNamed(run.screens(), screen), control);
    QVERIFY(w);
    QAccessibleInterface *iface = accessible(w);
    QVERIFY(iface);
    const QString said = iface->text(QAccessible::Name);
    if (name.endsWith(QLatin1Char(' '))) {
        // The rest is course text: the definition itself, or the question answered.
        QVERIFY2(said.startsWith(name), qPrintable(said));
        // At least six more characters must follow, so a name that stops after its fixed part
        // fails. "Визначення 1, " has 14 characters, so the whole name needs 20 or more.
        QVERIFY2(said.size() > name.size() + 5, qPrintable(said));
    } else {
        QCOMPARE(said, name);
    }
    // Only the beginning is compared, which lets a row give a clue's number or a problem's heading
    // without repeating the text after it.
    QVERIFY2(description.isEmpty() || iface->text(QAccessible::Description).startsWith(description),
             qPrintable(iface->text(QAccessible::Description)));
}

void AccessTest::namesReadWithoutPunctuation_data()
{
    everyFocusableControlIsNamed_data();
}

// A screen reader reads a colon, a semicolon, quotes and brackets aloud inside a
// name; an instruction is said once on a screen, not on every control.
void AccessTest::namesReadWithoutPunctuation()
{
    QFETCH(QString, screen);
    Run run;
    click(control<QPushButton>(&screenNamed(run.screens(), "Form1"), "Command11"));
    DesignScreen &form = screenNamed(run.screens(), screen);
    const QRegularExpression spokenAloud(QStringLiteral("[:;«»\"()]"));
    // Maps each long description to the controls that carry it, so a sentence repeated across the
    // screen shows up as a list longer than one.
    QHash<QString, QStringList> saidOn;
    for (QWidget *w : form.findChildren<QWidget *>()) {
        if (!(w->focusPolicy() & Qt::TabFocus))
            continue;
        const QString name = accessibleName(w);
        QVERIFY2(!name.contains(spokenAloud), qPrintable(w->objectName() + ": " + name));
        // Descriptions of up to 40 characters may repeat and are not recorded; longer ones are
        // held to the rule of being said once.
        if (const QString d = description(w); d.size() > 40)
            saidOn[d] << w->objectName();
    }
    for (auto it = saidOn.cbegin(); it != saidOn.cend(); ++it) {
        // The cells of a word share its clue, the answer boxes their problem: course text, not instructions.
        const bool courseText = screen == QLatin1String("Form3") || screen == QLatin1String("Form4");
        // Sharing passes only on the crossword and problems screens, and there only for text
        // containing a full stop. A long text without one, repeated on those screens, still fails.
        QVERIFY2(it.value().size() == 1 || (courseText && it.key().contains(QLatin1Char('.'))),
                 qPrintable(it.value().join(u' ') + ": " + it.key()));
    }
}

// A cell says its question and option in words: the first cell of a question
// the question too, every cell its option's text without the Latin letter.
void AccessTest::everyOptionCarriesItsQuestion()
{
    // The questions' labels in the order of the questions.
    const char *kQuestionLabels[] = {"Label2", "Label7", "Label9", "Label8", "Label10"};
    Run run;
    DesignScreen &form = screenNamed(run.screens(), "Form2");
    for (int q = 0; q < 5; ++q) {
        const QStringList lines = course::text(QStringLiteral("test-question-%1").arg(q + 1)).split('\n');
        QVERIFY(lines.size() >= 5);
        const QString stem = lines.first().section(QLatin1Char(' '), 1);
        for (int k = 0; k < 4; ++k) {
            QWidget *cell = control(&form, QStringLiteral("Text%1").arg(q * 4 + k + 1));
            const QString said = description(cell);
            const QString option = lines.at(lines.size() - 4 + k).mid(3);
            QVERIFY2(said.endsWith(ui::spokenName(option)), qPrintable(said));
            QVERIFY2(said.contains(ui::spokenName(stem)) == (k == 0), qPrintable(said));
            QVERIFY2(!said.contains(QRegularExpression("[A-D]\\)")), qPrintable(said));
        }
        // Read as a whole, the question names its options as its cells do.
        const QString question = accessibleName(control(&form, kQuestionLabels[q]));
        QVERIFY2(question.startsWith(QString::number(q + 1) + ". "), qPrintable(question));
        for (int k = 0; k < 4; ++k)
            QVERIFY2(question.contains(QString("\nваріант %1 з 4, ").arg(k + 1)), qPrintable(question));
        QVERIFY2(!question.contains(QRegularExpression("[A-D]\\)")), qPrintable(question));
    }
}

void AccessTest::problemFourFiguresReachItsBoxes_data()
{
    QTest::addColumn<QString>("box");
    // clang-format off
    QTest::addRow("italy") << "Text12";
    QTest::addRow("england") << "Text13";
    // clang-format on
}

// The table of working days is labels that no key reaches: its boxes carry it.
void AccessTest::problemFourFiguresReachItsBoxes()
{
    QFETCH(QString, box);
    Run run;
    const QString said = description(control(&screenNamed(run.screens(), "Form4"), box));
    QVERIFY2(said.contains(ui::spokenName(course::text("problem-4-figures"))), qPrintable(said));
    for (const char *figure :
         {"Італії", "Англії", "1 робочий день", "йдуть 2 робочі дні", "4 робочі дні", "3 робочі дні"})
        QVERIFY2(said.contains(QString::fromUtf8(figure)), figure);
}

void AccessTest::targetsNameWhatTheyHold()
{
    Run run;
    Form5 &form = lessonmap::open<Form5>(run, lessonmap::Mode::Testing);
    // The label is kept so that its text can be compared with what the target says once it holds
    // the definition.
    auto *definition = control<QLabel>(&form, "Label9");
    // The first Space takes the focused definition, Tab carries it to the target, and the second
    // Space puts it down there.
    QVERIFY(tabTo(&form, "Label9"));
    pressKey(Qt::Key_Space);
    QVERIFY(tabTo(&form, "Label13"));
    pressKey(Qt::Key_Space);
    QCOMPARE(accessibleName(control(&form, "Label13")),
             QStringLiteral("Поле для терміна Імпортні квоти, ") + definition->text());
    // An empty target dragged over it empties it, and its name says so.
    QTest::mousePress(form.window()->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      form.mapTo(form.window(), control(&form, "Label14")->geometry().center()));
    // Control geometry is in the screen's coordinates, while the event goes to the window, so both
    // points are mapped first. The press starts on Label14, which has been given nothing, and the
    // release falls on the filled Label13.
    QTest::mouseRelease(form.window()->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                        form.mapTo(form.window(), control(&form, "Label13")->geometry().center()));
    QCOMPARE(accessibleName(control(&form, "Label13")), QString("Поле для терміна Імпортні квоти, порожнє"));
}

// A name change of the focused control is not spoken: what is carried reads as
// checked, and each step is spoken as a notification that comes into view.
void AccessTest::carryingIsHeard()
{
    Run run;
    click(control<QPushButton>(&screenNamed(run.screens(), "Form1"), "Command12"));
    click(control<QPushButton>(&screenNamed(run.screens(), "Form1"), "Command6"));
    auto &form = static_cast<Form5 &>(screenNamed(run.screens(), "Form5"));
    QWidget *definition = control(&form, "Label9");
    QWidget *news = control(&form, "DragNews");
    QCOMPARE(accessible(news)->role(), QAccessible::Notification);
    QAccessibleActionInterface *actions = accessible(definition)->actionInterface();
    QVERIFY(actions);
    QCOMPARE(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()), QStringList{"Пробіл"});
    ShowCounter heard(news);

    QVERIFY(tabTo(&form, "Label9"));
    QVERIFY(!accessible(definition)->state().checked);
    pressKey(Qt::Key_Space);
    QVERIFY(accessible(definition)->state().checkable);
    QVERIFY(accessible(definition)->state().checked);
    // Orca speaks no checked state on a button: the name says it.
    QVERIFY2(accessibleName(definition).endsWith(", несеш"), qPrintable(accessibleName(definition)));
    QCOMPARE(accessibleName(news), QString("Взято, визначення 4"));
    QCOMPARE(heard.shows, 1);

    pressKey(Qt::Key_Escape);
    QVERIFY(!accessible(definition)->state().checked);
    QVERIFY(!accessibleName(definition).contains("несеш"));
    QCOMPARE(accessibleName(news), QString("Повернуто на місце, визначення 4"));
    QCOMPARE(heard.shows, 2);

    pressKey(Qt::Key_Space);
    QVERIFY(tabTo(&form, "Label16"));
    pressKey(Qt::Key_Space);
    QVERIFY(!accessible(definition)->state().checked);
    QCOMPARE(accessibleName(news), QString("Покладено в поле для терміна Субсидії вітчизняним виробникам"));
    QCOMPARE(heard.shows, 4);
    QCOMPARE(focused(), control(&form, "Label16"));
}

void AccessTest::theWayOnCarriesTheResult_data()
{
    lessonmap::addExerciseRows();
}

// Only what takes the focus is spoken: the way on, focused by "Готово", says the count and percentage.
void AccessTest::theWayOnCarriesTheResult()
{
    const lessonmap::Exercise &e = lessonmap::fetchExercise();
    Run run;
    ExerciseScreen &form = lessonmap::open(run, e, lessonmap::Mode::Testing);
    QVERIFY(tabTo(&form, e.done));
    pressKey(Qt::Key_Space);
    QCOMPARE(focused(), control(&form, e.wayOn));
    const QString said = description(focused());
    const QString percentSaid = control<QLabel>(&form, e.percent)->text().simplified();
    const QString result = control<QLabel>(&form, e.count)->text().simplified() + ", "
        + percentSaid.at(0).toLower() + percentSaid.mid(1);
    QVERIFY2(said == result || said.startsWith(result + ", неправильно "), qPrintable(said));
    QVERIFY2(said.contains(QRegularExpression(" 0, відсоток 0[.,]00%(, неправильно .+)?$")), qPrintable(said));
}

void AccessTest::crosswordCellsSayTheirWordsVerdict_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("name");
    // clang-format off
    QTest::addRow("right_word") << "Text1" << "Слово 1, 6 літер, літера 1, правильно";
    QTest::addRow("wrong_letter") << "Text43" << "Слово 7, 6 літер, літера 1, неправильно";
    QTest::addRow("right_letter_of_a_wrong_word") << "Text44" << "Слово 7, 6 літер, літера 2, неправильно";
    QTest::addRow("crossing_right_and_wrong")
        << "Text45" << "Слово 7, 6 літер, літера 3, неправильно, слово 9, 8 літер, літера 7, правильно";
    QTest::addRow("crossing_both_right")
        << "Text5" << "Слово 1, 6 літер, літера 5, правильно, слово 9, 8 літер, літера 1, правильно";
    // clang-format on
}

// After "Готово" each cell says whether its word is right, a crossing cell for
// each of its words, and the way on names the wrong words after the count.
void AccessTest::crosswordCellsSayTheirWordsVerdict()
{
    QFETCH(QString, cell);
    QFETCH(QString, name);
    Run run;
    ExerciseScreen &form = lessonmap::open(run, lessonmap::exercise(ScreenId::Crossword),
                                           lessonmap::Mode::Testing);
    QVERIFY(tabTo(&form, "Text1"));
    QString letters;
    for (const CrosswordCell &c : CrosswordGrid::instance().cells())
        letters.append(c.number == 43 ? QChar(u'х') : c.letter);
    typeText(letters);
    QVERIFY(tabTo(&form, "Command2"));
    pressKey(Qt::Key_Space);
    QCOMPARE(accessibleName(control(&form, cell)), name);
    QVERIFY2(description(focused()).endsWith(", неправильно слово 7"), qPrintable(description(focused())));
}

// The teacher may be called, but the pupil hears the grade: "Результат" hands the
// focus to it, and Tab reaches every row of the table.
void AccessTest::resultsAreReachedByTab()
{
    Run run;
    click(control<QPushButton>(&screenNamed(run.screens(), "Form1"), "Command11"));
    click(control<QPushButton>(&screenNamed(run.screens(), "Form1"), "Command8"));
    DesignScreen &form = screenNamed(run.screens(), "Form6");
    // The instruction on screen is the design's; the screen is named for what it shows.
    QCOMPARE(accessibleName(&form), QString("Результати уроку"));
    // No notes are open: "Закрити конспект" closes nothing and is passed over.
    QVERIFY(!tabTo(&form, "Command3"));
    QVERIFY(tabTo(&form, "Command4"));
    pressKey(Qt::Key_Space);
    auto *grade = control<QLabel>(&form, "Label33");
    QCOMPARE(focused(), grade);
    QCOMPARE(accessibleName(grade), QString("Оцінка 1, смуга чорна"));
    QVERIFY2(
        description(grade).startsWith("Всього, загальна кількість 28, виконаних завдань 0, відсоток виконання 0"),
        qPrintable(description(grade)));
    for (const char *row : {"Label1", "Label4", "Label7", "Label10", "Label13"}) {
        QVERIFY2(tabTo(&form, row), row);
        QVERIFY2(accessibleName(focused()).contains(", виконаних завдань 0, відсоток виконання 0"),
                 qPrintable(accessibleName(focused())));
        QVERIFY2(accessibleName(focused()).endsWith("час виконання 0 хвилин 0 секунд"),
                 qPrintable(accessibleName(focused())));
    }
    QVERIFY(tabTo(&form, "Command5"));
    pressKey(Qt::Key_Space);
    // The notes take the focus, to be read from their start.
    QCOMPARE(focused(), control(&form, "Text1"));
    QVERIFY(tabTo(&form, "Command3"));
    pressKey(Qt::Key_Space);
    QVERIFY(!tabTo(&form, "Command3"));
}

void AccessTest::wrongAnswersListReadsNumbers_data()
{
    QTest::addColumn<QStringList>("marks"); // the cells marked before "Готово"
    QTest::addColumn<QStringList>("items");
    // clang-format off
    QTest::addRow("one_wrong") << QStringList{"Text3", "Text8", "Text16", "Text19"} << QStringList{"Питання 3"};
    QTest::addRow("four_wrong") << QStringList{"Text8"}
                                << QStringList{"Питання 1", "Питання 3", "Питання 4", "Питання 5"};
    // clang-format on
}

// The list shows its heading on two lines, as designed; a screen reader hears
// the heading as the list's name, the wrong questions alone as its items, the
// first of them current, and the arrow keys go through those only.
void AccessTest::wrongAnswersListReadsNumbers()
{
    QFETCH(QStringList, marks);
    QFETCH(QStringList, items);
    Run run;
    DesignScreen &form = lessonmap::open(run, lessonmap::exercise(ScreenId::Test), lessonmap::Mode::Testing);
    for (const QString &cell : marks) {
        QVERIFY(tabTo(&form, cell));
        pressKey(Qt::Key_Space);
    }
    QVERIFY(tabTo(&form, "Command3"));
    pressKey(Qt::Key_Space);
    auto *shownList = control<QListWidget>(&form, "List1");
    QCOMPARE(shownList->count(), 2 + items.size());
    QCOMPARE(shownList->item(0)->text(), QString("Неправильні "));

    QStringList focusHeard;
    static QStringList *heard = nullptr;
    heard = &focusHeard;
#ifdef LESSON_QPA_ACCESSIBILITY
    // Qt reports nothing until a screen reader turns it on, as the bus does on a desktop.
    QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(platform);
    platform->setActive(true);
#endif
    const QAccessible::UpdateHandler before = QAccessible::installUpdateHandler([](QAccessibleEvent *event) {
        if (event->type() == QAccessible::Focus && event->accessibleInterface()
            && event->accessibleInterface()->role() == QAccessible::ListItem)
            *heard << event->accessibleInterface()->text(QAccessible::Name);
    });
    QVERIFY(tabTo(&form, "List1"));
    QCoreApplication::processEvents();
    QAccessibleInterface *list = accessible(focused());
    QStringList numbers = items;
    numbers.replaceInStrings("Питання ", "");
    QCOMPARE(list->text(QAccessible::Name), "Неправильно виконані завдання, питання " + numbers.join(", "));
    QCOMPARE(list->childCount(), items.size());
    QStringList listed;
    for (int i = 0; i < list->childCount(); ++i) {
        listed << list->child(i)->text(QAccessible::Name);
        QCOMPARE(list->child(i)->role(), QAccessible::ListItem);
        QCOMPARE(list->indexOfChild(list->child(i)), i);
    }
    QCOMPARE(listed, items);
    QVERIFY(list->focusChild());
    QCOMPARE(list->focusChild()->text(QAccessible::Name), items.first());
    QVERIFY(list->focusChild()->state().focused);

    QStringList walked{list->focusChild()->text(QAccessible::Name)};
    for (int i = 0; i < items.size(); ++i) {
        pressKey(Qt::Key_Down);
        walked << list->focusChild()->text(QAccessible::Name);
    }
    pressKey(Qt::Key_Home);
    walked << list->focusChild()->text(QAccessible::Name);
    QAccessible::installUpdateHandler(before);
#ifdef LESSON_QPA_ACCESSIBILITY
    platform->setActive(false);
#endif
    // The last Down stays on the last question.
    const QStringList expected = items + QStringList{items.last(), items.first()};
    QCOMPARE(walked, expected);
#ifdef LESSON_QPA_ACCESSIBILITY
    QCOMPARE(focusHeard, expected);
#endif
    QCOMPARE(shownList->currentItem()->text().trimmed(), items.first().section(' ', -1));
}

void AccessTest::wayOnListsTheWrongItems_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<QString>("right"); // a control marked right
    QTest::addColumn<QString>("wrong"); // a control marked wrong
    QTest::addColumn<QString>("listed");
    // clang-format off
    QTest::addRow("matching") << int(ScreenId::Matching) << "Label13" << "Label15"
                              << "неправильно Демпінг, Субсидії вітчизняним виробникам, Податкові пільги";
    QTest::addRow("test") << int(ScreenId::Test) << "Text3" << "Text5" << "неправильно питання 2, питання 3, питання 4, питання 5";
    QTest::addRow("problems") << int(ScreenId::Problems) << "Text2" << "Text9"
                              << "неправильно Зовнішньоторговий оборот, задача 2 а, задача 2 б, задача 3 питання 1, "
                                 "задача 3 питання 2, задача 3 питання 3, задача 4 Італія, задача 4 Англія";
    // clang-format on
}

// Colour tells the eye which answers were wrong; the ear hears it on each
// marked control and on the way on that takes the focus after "Готово".
void AccessTest::wayOnListsTheWrongItems()
{
    QFETCH(int, exercise);
    QFETCH(QString, right);
    QFETCH(QString, wrong);
    QFETCH(QString, listed);
    const lessonmap::Exercise &e = lessonmap::exercise(ScreenId(exercise));
    Run run;
    ExerciseScreen &form = lessonmap::open(run, e, lessonmap::Mode::Testing);
    switch (ScreenId(exercise)) {
    case ScreenId::Matching:
        for (const auto &[definition, target] : answers::kRightDrops.mid(0, 2)) {
            QVERIFY(tabTo(&form, definition));
            pressKey(Qt::Key_Space);
            QVERIFY(tabTo(&form, target));
            pressKey(Qt::Key_Space);
        }
        break;
    case ScreenId::Test:
        QVERIFY(tabTo(&form, right));
        pressKey(Qt::Key_Space);
        break;
    default:
        tabAndTypeInto(&form, right, "661");
        break;
    }
    const QString rightName = accessibleName(control(&form, right));
    QVERIFY(tabTo(&form, e.done));
    pressKey(Qt::Key_Space);
    QVERIFY2(description(focused()).endsWith(", " + listed), qPrintable(description(focused())));
    QCOMPARE(accessibleName(control(&form, right)), rightName + ", правильно");
    QVERIFY2(accessibleName(control(&form, wrong)).endsWith(", неправильно"),
             qPrintable(accessibleName(control(&form, wrong))));
    // A test question's verdict is on the pupil's mark alone, not on every option.
    if (ScreenId(exercise) == ScreenId::Test)
        QCOMPARE(accessibleName(control(&form, "Text4")), QString("Питання 1, варіант 4 з 4"));
}

void AccessTest::testMarksAreSpoken()
{
    Run run;
    DesignScreen &form = lessonmap::open(run, lessonmap::exercise(ScreenId::Test), lessonmap::Mode::Testing);
    QWidget *news = control(&form, "MarkNews");
    QVERIFY(news);
    QCOMPARE(accessible(news)->role(), QAccessible::Notification);
    ShowCounter heard(news);
    QVERIFY(tabTo(&form, "Text2"));
    pressKey(Qt::Key_Space);
    QCOMPARE(accessibleName(news), QString("Питання 1, позначено варіант 2 з 4"));
    QCOMPARE(heard.shows, 1);
    QVERIFY(tabTo(&form, "Text3"));
    pressKey(Qt::Key_Space);
    QCOMPARE(accessibleName(news), QString("Питання 1, позначено варіант 3 з 4, знято позначку з варіанта 2"));
    QCOMPARE(heard.shows, 2);
    QVERIFY(tabTo(&form, "Command3"));
    pressKey(Qt::Key_Space);
    QVERIFY(tabTo(&form, "Text4"));
    pressKey(Qt::Key_Space);
    QCOMPARE(accessibleName(news),
             QString("Питання 1, позначено варіант 4 з 4, знято позначку з варіанта 3, "
                     "тест уже перевірено, оцінка не зміниться"));
    QCOMPARE(heard.shows, 3);
}

// A notice belongs to the moment it was said: coming back to the screen says
// none again, also after leaving it while carrying.
void AccessTest::noticesAreNotRepeated()
{
    Run run;
    Form5 &form = lessonmap::open<Form5>(run, lessonmap::Mode::Testing);
    QWidget *news = control(&form, "DragNews");
    QVERIFY(tabTo(&form, "Label9"));
    pressKey(Qt::Key_Space);
    QVERIFY(shown(news));
    QVERIFY(tabTo(&form, "Command2"));
    pressKey(Qt::Key_Space);
    ShowCounter heard(news);
    click(control<QPushButton>(&screenNamed(run.screens(), "Form1"), "Command6"));
    QVERIFY(form.isVisible());
    QCOMPARE(heard.shows, 0);
    QVERIFY(!accessible(control(&form, "Label9"))->state().checked);
}

// The about text is read where it opens, and Tab goes from it to its "Ok".
void AccessTest::theAboutPanelTakesTheFocus()
{
    Run run;
    DesignScreen &menu = screenNamed(run.screens(), "Form1");
    QVERIFY(tabTo(&menu, "Command9"));
    pressKey(Qt::Key_Space);
    QCOMPARE(focused(), control(&menu, "Text1"));
    pressKey(Qt::Key_Tab);
    QCOMPARE(focused(), control(&menu, "Command10"));
    pressKey(Qt::Key_Space);
    QCOMPARE(focused(), control(&menu, "Command9"));
}

void AccessTest::theChosenModeIsSpoken_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("said");
    // clang-format off
    QTest::addRow("learning") << "Command11" << "Обрано режим навчання";
    QTest::addRow("testing") << "Command12" << "Обрано режим тестування";
    // clang-format on
}

void AccessTest::theChosenModeIsSpoken()
{
    QFETCH(QString, button);
    QFETCH(QString, said);
    Run run;
    DesignScreen &menu = screenNamed(run.screens(), "Form1");
    QWidget *news = control(&menu, "ModeNews");
    ShowCounter heard(news);
    QVERIFY(tabTo(&menu, button));
    pressKey(Qt::Key_Space);
    QCOMPARE(accessible(news)->role(), QAccessible::Notification);
    QCOMPARE(accessibleName(news), said);
    QCOMPARE(heard.shows, 1);
}

// The focus stays on "=", whose name is all a reader would say of it.
void AccessTest::equalsSpeaksTheResult()
{
    Run run;
    DesignScreen &form = lessonmap::open(run, lessonmap::exercise(ScreenId::Problems), lessonmap::Mode::Testing);
    QWidget *news = control(&form, "CalculatorNews");
    ShowCounter heard(news);
    tabAndTypeInto(&form, "Text5", "900");
    tabAndTypeInto(&form, "Text6", "/");
    tabAndTypeInto(&form, "Text7", "6");
    QVERIFY(tabTo(&form, "Command4"));
    pressKey(Qt::Key_Space);
    QCOMPARE(accessible(news)->role(), QAccessible::Notification);
    QCOMPARE(accessibleName(news), "Результат " + control<QLineEdit>(&form, "Text8")->text());
    QVERIFY2(accessibleName(news).startsWith("Результат 150"), qPrintable(accessibleName(news)));
    QCOMPARE(heard.shows, 1);
}

void AccessTest::signsAreSpokenInWords_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("said");
    // clang-format off
    QTest::addRow("millions_of_dollars") << "становив 14948 млн дол. США, а" << "становив 14948 мільйонів доларів США, а";
    QTest::addRow("millions_with_dot") << "1160 млн. дол." << "1160 мільйонів доларів";
    QTest::addRow("division") << "900 : 6 = 150" << "900 поділити на 6 дорівнює 150";
    QTest::addRow("product") << "350 × 6 = 2100" << "350 помножити на 6 дорівнює 2100";
    QTest::addRow("difference") << "520 − 640 = −120" << "520 мінус 640 дорівнює −120";
    QTest::addRow("sum") << "520 + 640" << "520 плюс 640";
    QTest::addRow("about") << "80 : 60 ≈ 1,33" << "80 поділити на 60 приблизно дорівнює 1,33";
    QTest::addRow("no_break_spaces") << "курс\u00a0— 6\u00a0гривень" << "курс — 6 гривень";
    QTest::addRow("colon_in_words") << "Задача 1: обчисліть" << "Задача 1, обчисліть";
    QTest::addRow("brackets") << "8 гривень (курс умовний)." << "8 гривень курс умовний.";
    // clang-format on
}

void AccessTest::signsAreSpokenInWords()
{
    QFETCH(QString, shown);
    QFETCH(QString, said);
    QCOMPARE(ui::spokenName(shown), said);
}

void AccessTest::markingWritesReadableLines_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("button"); // what writes the line
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("begins");
    // Each exercise gives two rows, one for its count line and one for its percent line, so the
    // four exercises make eight. A new exercise is covered through its table row.
    for (const lessonmap::Exercise &e : lessonmap::kExercises) {
        // clang-format off
        QTest::addRow("%s_count", e.tag) << e.screen << e.done << e.count << e.countCaption;
        QTest::addRow("%s_percent", e.tag) << e.screen << e.done << e.percent << "Відсоток ";
        // clang-format on
    }
    // clang-format off
    QTest::addRow("grade") << "Form6" << "Command4" << "Label33" << "Оцінка";
    // The total is compared with its leading space, as the label's text is not trimmed in this
    // test.
    QTest::addRow("total") << "Form6" << "Command4" << "Label14" << " 0";
    // clang-format on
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
    // The grade's name also says the colour of its band.
    const QString said = accessibleName(label);
    QVERIFY2(said == label->text() || said.startsWith(label->text().simplified() + ", смуга "), qPrintable(said));
    QCOMPARE(accessible(label)->role(), QAccessible::StaticText);
}

void AccessTest::focusIsFramedOnTheGreen_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QSize>("window");
    const QSize design(1024, 768);
    const QSize large(1600, 1200);
    // Each control gets a row at both sizes, so eight controls make sixteen rows. Both sizes have
    // the same 4:3 shape, and the larger is 1.5625 times the design.
    for (const QSize &size : {design, large}) {
        const char *tag = size == design ? "design" : "scaled";
        // clang-format off
        QTest::addRow("menu_button_%s", tag) << "Form1" << "Command1" << size;
        QTest::addRow("definition_%s", tag) << "Form5" << "Label6" << size;
        QTest::addRow("target_%s", tag) << "Form5" << "Label15" << size;
        QTest::addRow("crossword_cell_%s", tag) << "Form3" << "Text20" << size;
        QTest::addRow("test_cell_%s", tag) << "Form2" << "Text7" << size;
        QTest::addRow("answer_box_%s", tag) << "Form4" << "Text9" << size;
        QTest::addRow("calculator_button_%s", tag) << "Form4" << "Command8" << size;
        QTest::addRow("results_button_%s", tag) << "Form6" << "Command4" << size;
        // clang-format on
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
    // Resized after the screen is in front and before the focus moves, so the frame has to fit the
    // control at its new size.
    run.screens().window().resize(window);
    QWidget *w = ::control(&form, control);
    QVERIFY(w);

    QVERIFY(tabTo(&form, control));

    auto *mark = form.findChild<FocusMark *>();
    QVERIFY(mark);
    QVERIFY(shown(mark));
    QCOMPARE(mark->marked(), w);
    const int t = mark->thickness();
    // Three pixels at the design's size, scaled and rounded, but not below two. A scale of 1 gives
    // 3; a scale of 1.5625 gives 4.6875, so 5.
    QCOMPARE(t, std::max(2, int(std::lround(3 * form.scale()))));
    // The frame's widget reaches beyond the control by its thickness on each side, so it surrounds
    // the control instead of covering its edge.
    QCOMPARE(mark->geometry(), w->geometry().adjusted(-t, -t, t, t));
    // The frame is drawn on top, in black, on every side of the control.
    const QImage seen = form.grab().toImage();
    // Places the sample points in the middle of the band. With t = 3 the band lies 1 to 3 pixels
    // outside the control and the offset is 3 / 2 + 1 = 2; with t = 5 it is 3 of 1 to 5.
    const QRect inner = w->geometry().adjusted(-t / 2 - 1, -t / 2 - 1, t / 2 + 1, t / 2 + 1);
    // One point in the middle of each side. The grabbed image is in device pixels, so each point
    // is multiplied by the pixel ratio before its colour is read.
    for (const QPoint p : {QPoint(inner.center().x(), inner.top()), QPoint(inner.center().x(), inner.bottom()),
                           QPoint(inner.left(), inner.center().y()), QPoint(inner.right(), inner.center().y())})
        QCOMPARE(seen.pixelColor(p * seen.devicePixelRatio()), QColor(Qt::black));

    // Away from the control, the frame goes with the focus.
    pressKey(Qt::Key_Tab);
    // The mark must have let go of this control; which one it frames next is left open.
    QVERIFY(mark->marked() != w);
}

// Supplies main() with a QApplication, which widgets need. The moc file is included below because
// a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(AccessTest)
#include "tst_access.moc"
