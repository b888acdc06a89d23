/*
 * Drives the four exercises in one Run and checks that their scores and times add up on the
 * results screen. Each stage method first checks that its screen is in front, answers, advances
 * the screen's timer, reads the count of right answers and presses the button that leads to the
 * next screen, so the stages work only in the order fromTheMenuToTheGrade calls them. They share
 * no state but the Run, and their tick counts come back as the times in the final table.
 */
#include "support/KeyboardDrive.h"
#include "support/LessonAnswers.h"
#include "support/LessonMap.h"
#include "support/MouseDrag.h"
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
#include <QPushButton>

// One pupil's whole lesson, from the menu to the grade, by mouse and keyboard.
class WholeRunTest : public QObject
{
    Q_OBJECT
private slots:
    void fromTheMenuToTheGrade_data();
    void fromTheMenuToTheGrade();

private:
    void matching(Run &run);
    void crossword(Run &run);
    void test(Run &run);
    void problems(Run &run, const QString &separator);
};

// A failed QCOMPARE returns from this helper alone, so the caller still goes on to the next stage;
// the first failure reported is the one to read.
void WholeRunTest::matching(Run &run)
{
    Form5 &form = screenOf<Form5>(run);
    QCOMPARE(run.front(), &form);
    for (const auto &[definition, target] : answers::kRightDrops)
        dragMouse(&form, control(&form, definition)->geometry().center(),
                  control(&form, target)->geometry().center());
    // One tick stands for one second: 10 * 60 + 50 = 650 ticks appear as "10:50" in the results.
    tick(&form, "Timer1", 10 * 60 + 50); // ten minutes since the mode was chosen
    click(control<QPushButton>(&form, "Command1"));
    QCOMPARE(control<QLabel>(&form, "Label12")->text(), QString("Правильних відповідей    5"));
    click(control<QPushButton>(&form, "Command3"));
}

void WholeRunTest::crossword(Run &run)
{
    Form3 &form = screenOf<Form3>(run);
    QCOMPARE(run.front(), &form);
    click(control(&form, "Text1"));
    // typeText is given no widget, so the focus has to have reached the first box before the
    // typing starts.
    QTRY_COMPARE(QApplication::focusWidget(), control(&form, "Text1"));
    typeText(answers::crosswordTyping());
    tick(&form, "Timer1", 12 * 60 + 40);
    click(control<QPushButton>(&form, "Command2"));
    QCOMPARE(control<QLabel>(&form, "Label13")->text(), QString("Правильних слів 9"));
    click(control<QPushButton>(&form, "Command1"));
}

void WholeRunTest::test(Run &run)
{
    Form2 &form = screenOf<Form2>(run);
    QCOMPARE(run.front(), &form);
    for (const char *cell : answers::kRightCells)
        click(control(&form, cell));
    tick(&form, "Timer1", 13 * 60 + 30);
    click(control<QPushButton>(&form, "Command3"));
    QCOMPARE(control<QLabel>(&form, "Label3")->text(), QString("Правильних відповідей  5"));
    click(control<QPushButton>(&form, "Command1"));
}

void WholeRunTest::problems(Run &run, const QString &separator)
{
    Form4 &form = screenOf<Form4>(run);
    QCOMPARE(run.front(), &form);
    // The turnover worked out on the calculator and copied over as it shows it.
    for (const auto &[box, text] : answers::kTurnoverSum)
        typeInto(&form, box, text);
    click(control<QPushButton>(&form, "Command4"));
    // The calculator shows a whole result with a trailing decimal separator, "29235," or "29235."
    // by locale. It is copied with that separator, and the answer must still count as right.
    auto *result = control<QLineEdit>(&form, "Text8");
    QCOMPARE(result->text(), "29235" + separator);
    click(result);
    QTRY_COMPARE(QApplication::focusWidget(), result);
    // Select all and copy here, then paste into Text1: the value travels through the clipboard, so
    // each box needs the focus before its keys are sent.
    QTest::keyClick(result, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(result, Qt::Key_C, Qt::ControlModifier);
    auto *turnover = control<QLineEdit>(&form, "Text1");
    click(turnover);
    QTRY_COMPARE(QApplication::focusWidget(), turnover);
    QTest::keyClick(turnover, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(turnover->text(), result->text());
    for (const auto &[box, text] : answers::kTypedAnswers)
        typeInto(&form, box, text);
    tick(&form, "Timer1", 14 * 60 + 15);
    click(control<QPushButton>(&form, "Command2"));
    QCOMPARE(control<QLabel>(&form, "Label32")->text(), QString("Правильних розв'язків   9"));
    QCOMPARE(vb::textColour(turnover), vb::Green);
    click(control<QPushButton>(&form, "Command3"));
}

// Each row pairs a locale with the decimal separator expected in the calculator's result and in
// the percentages.
void WholeRunTest::fromTheMenuToTheGrade_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("separator");
    // clang-format off
    QTest::addRow("ukrainian") << QLocale(QLocale::Ukrainian, QLocale::Ukraine) << ",";
    QTest::addRow("c_locale") << QLocale::c() << ".";
    // clang-format on
}

void WholeRunTest::fromTheMenuToTheGrade()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, separator);
    // Declared before the Run, so the locale is in place when the screens are made and the scope
    // outlives them.
    LocaleScope scope(locale);
    Run run;
    // The stages wait on QApplication::focusWidget(), which is set only while a window of the
    // program is active.
    QVERIFY(QTest::qWaitForWindowActive(&run.screens().window()));
    lessonmap::chooseMode(run, lessonmap::Mode::Learning);
    click(control<QPushButton>(&screenOf<Form1>(run), lessonmap::Menu::firstTask));

    matching(run);
    crossword(run);
    test(run);
    problems(run, separator);

    Form6 &results = screenOf<Form6>(run);
    QCOMPARE(run.front(), &results);
    QCOMPARE(control<QLabel>(&results, "Label32")->text(), QString("Навчання"));
    click(control<QPushButton>(&results, "Command4"));

    // Count, percentage and time for each exercise in turn, then the totals and the grade: 5 + 9 +
    // 5 + 9 = 28 answers, and 10:50 + 12:40 + 13:30 + 14:15 = 51:15.
    const QList<std::pair<const char *, const char *>> cells = {
        {"Label2", " 5"},      {"Label3", "100,00%"},  {"Label26", "10:50"},   {"Label5", " 9"},
        {"Label6", "100,00%"}, {"Label27", "12:40"},   {"Label8", " 5"},       {"Label9", "100,00%"},
        {"Label28", "13:30"},  {"Label11", " 9"},      {"Label12", "100,00%"}, {"Label29", "14:15"},
        {"Label14", " 28"},    {"Label15", "100,00%"}, {"Label30", "51:15"},   {"Label33", "Оцінка    11"}};
    // The table is written with commas; under the C locale "100,00%" is compared as "100.00%",
    // while counts and times hold no comma and stay as they are.
    for (const auto &[name, text] : cells)
        QCOMPARE(control<QLabel>(&results, name)->text(), QString::fromUtf8(text).replace(",", separator));
    QCOMPARE(vb::backColour(control(&results, "Label34")), vb::Green);
    QVERIFY(!control(&results, "Command4")->isEnabled());
    QVERIFY(shown(control(&results, "Command5")));
}

QTEST_MAIN(WholeRunTest)
#include "tst_wholerun.moc"
