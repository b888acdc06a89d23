#include "support/BandColours.h"
#include "support/LessonMap.h"
#include "support/ScreenTest.h"

#include "app/Form1.h"
#include "results/Form6.h"

#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

#include <optional>

// QTest keeps column values by metatype, so the optional has to be declared to it before addColumn
// and QFETCH use it. The macro specialises a Qt template and therefore stands outside the unnamed
// namespace.
Q_DECLARE_METATYPE(std::optional<lessonmap::Mode>)

namespace {
// The table's cells row by row: "Виконаних завдань", "Відсоток виконання", "Час вмконання".
const QStringList kCorrectCells{"Label2", "Label5", "Label8", "Label11", "Label14"};
// As in the other two lists, the order is matching, crossword, test, problems and then the total,
// so the fifth entry belongs to the bottom row.
const QStringList kPercentCells{"Label3", "Label6", "Label9", "Label12", "Label15"};
const QStringList kTimeCells{"Label26", "Label27", "Label28", "Label29", "Label30"};

// A label that isn't found yields a marker with its name, so the comparison fails with a readable
// text instead of dereferencing null.
QString textOf(QWidget *screen, const QString &name)
{
    auto *label = control<QLabel>(screen, name);
    return label ? label->text() : QStringLiteral("<missing %1>").arg(name);
}

QStringList textsOf(QWidget *screen, const QStringList &names)
{
    QStringList texts;
    for (const QString &name : names)
        texts << textOf(screen, name);
    return texts;
}

Form6 &openResults(Run &run)
{
    Form6 &results = screenOf<Form6>(run);
    run.screens().show(results);
    return results;
}

void pressResult(Form6 &results)
{
    click(control<QPushButton>(&results, "Command4"));
}

// The fields run correct count, percentage, seconds, minutes. Seconds come before minutes, so {5,
// 100.0f, 40, 12} is shown as 12:40.
void finishAll(Module1 &m)
{
    m.MatchingResult = {5, 100.0f, 40, 12};
    m.CrosswordResult = {9, 100.0f, 30, 5};
    m.TestResult = {5, 100.0f, 50, 3};
    m.ProblemsResult = {9, 100.0f, 15, 20};
}
} // namespace

class ResultsScreenTest : public QObject
{
    Q_OBJECT
private slots:
    void showsOnlyTheFixedTableBeforeResult();
    void resultWithNothingDone_data();
    void resultWithNothingDone();
    void resultAfterTheFullRun();
    void bandFollowsTheGrade_data();
    void bandFollowsTheGrade();
    void resultWorksOnce();
    void resultOffersTheNotes_data();
    void resultOffersTheNotes();
};

void ResultsScreenTest::showsOnlyTheFixedTableBeforeResult()
{
    Run run;
    Form6 &results = openResults(run);
    QCOMPARE(textsOf(&results, {"Label21", "Label22", "Label23", "Label24", "Label25"}),
             (QStringList{"Завдання", "Загальна кількість", "Виконаних завдань", "Відсоток виконання",
                          "Час вмконання"}));
    QCOMPARE(textsOf(&results, {"Label1", "Label4", "Label7", "Label10", "Label13"}),
             (QStringList{"Встанови відповідність", "Відгадай кросворд", "Тест", "Задача", "Всього"}));
    QCOMPARE(textsOf(&results, {"Label16", "Label17", "Label18", "Label19", "Label20"}),
             (QStringList{"5", "9", "5", "9", "28"}));
    // Five null strings, one for each row; QString compares null and empty as equal, so either
    // state of a label passes.
    const QStringList empty(5, QString());
    QCOMPARE(textsOf(&results, kCorrectCells), empty);
    QCOMPARE(textsOf(&results, kPercentCells), empty);
    QCOMPARE(textsOf(&results, kTimeCells), empty);
    QCOMPARE(textOf(&results, "Label33"), QString());
    // The band is already green before a result is asked for, the same colour a full score gets.
    QCOMPARE(vb::backColour(control<QLabel>(&results, "Label34")), kGreen);
    QVERIFY(control<QPushButton>(&results, "Command4")->isEnabled());
    QVERIFY(!shown(control<QPushButton>(&results, "Command5")));
}

// The same zero is expected with a comma or a point, so the percentage must follow the locale in
// force and not a fixed format.
void ResultsScreenTest::resultWithNothingDone_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("percent");
    // clang-format off
    QTest::addRow("decimal_comma") << QLocale(QLocale::Ukrainian) << "0,00%";
    QTest::addRow("decimal_point") << QLocale(QLocale::English, QLocale::UnitedStates) << "0.00%";
    // clang-format on
}

void ResultsScreenTest::resultWithNothingDone()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, percent);
    LocaleScope scope(locale);
    Run run;
    Form6 &results = openResults(run);
    pressResult(results);
    // Counts carry a leading space, while percentages and times don't; the expected texts keep it.
    QCOMPARE(textsOf(&results, kCorrectCells), QStringList(5, " 0"));
    QCOMPARE(textsOf(&results, kPercentCells), QStringList(5, percent));
    QCOMPARE(textsOf(&results, kTimeCells), QStringList(5, "00:00"));
    QCOMPARE(textOf(&results, "Label33"), QString("Оцінка    1"));
    // Since the band starts out green, black here shows that the press repainted it.
    QCOMPARE(vb::backColour(control<QLabel>(&results, "Label34")), kBlack);
}

void ResultsScreenTest::resultAfterTheFullRun()
{
    LocaleScope scope(QLocale::c());
    Run run;
    finishAll(run.results());
    Form6 &results = openResults(run);
    pressResult(results);
    QCOMPARE(textsOf(&results, kCorrectCells), (QStringList{" 5", " 9", " 5", " 9", " 28"}));
    QCOMPARE(textsOf(&results, kPercentCells), QStringList(5, "100.00%"));
    // The last entry is the total: 40 + 30 + 50 + 15 = 135 seconds, which is 2:15, and with 12 + 5
    // + 3 + 20 = 40 minutes that makes 42:15.
    QCOMPARE(textsOf(&results, kTimeCells), (QStringList{"12:40", "05:30", "03:50", "20:15", "42:15"}));
    QCOMPARE(textOf(&results, "Label33"), QString("Оцінка    11"));
    QCOMPARE(vb::backColour(control<QLabel>(&results, "Label34")), kGreen);
}

// Row names give the sum of the three counts, for example 5 + 2 + 0 = 7. Problems stay at their
// initial value and add nothing. Grades 4 and 6 share one colour, so several grades fall into one
// band.
void ResultsScreenTest::bandFollowsTheGrade_data()
{
    QTest::addColumn<int>("matching");
    QTest::addColumn<int>("crossword");
    QTest::addColumn<int>("test");
    QTest::addColumn<QString>("grade");
    QTest::addColumn<VbColour>("band");
    // clang-format off
    QTest::addRow("total_7") << 5 << 2 << 0 << "Оцінка    4" << kBrown;
    QTest::addRow("total_13") << 4 << 9 << 0 << "Оцінка    6" << kBrown;
    // Seven correct is more than the table's five for the test; it serves to reach 21, and the
    // grade is expected to follow the plain sum.
    QTest::addRow("total_21") << 5 << 9 << 7 << "Оцінка    9" << kRed;
    // clang-format on
}

void ResultsScreenTest::bandFollowsTheGrade()
{
    QFETCH(int, matching);
    QFETCH(int, crossword);
    QFETCH(int, test);
    QFETCH(QString, grade);
    QFETCH(VbColour, band);
    // No locale is set here because the grade is a whole number and the percentages aren't
    // compared.
    Run run;
    run.results().MatchingResult.Correct = std::uint8_t(matching);
    run.results().CrosswordResult.Correct = std::uint8_t(crossword);
    run.results().TestResult.Correct = std::uint8_t(test);
    Form6 &results = openResults(run);
    pressResult(results);
    QCOMPARE(textOf(&results, "Label33"), grade);
    QCOMPARE(vb::backColour(control<QLabel>(&results, "Label34")), band);
}

void ResultsScreenTest::resultWorksOnce()
{
    LocaleScope scope(QLocale::c());
    Run run;
    run.results().MatchingResult = {3, 60.0f, 10, 2};
    Form6 &results = openResults(run);
    auto *result = control<QPushButton>(&results, "Command4");
    click(result);
    QVERIFY(!result->isEnabled());

    // The texts are copied before the second attempt, so the later comparisons are made against
    // what the first press wrote.
    const QStringList correct = textsOf(&results, kCorrectCells);
    const QStringList percents = textsOf(&results, kPercentCells);
    const QStringList times = textsOf(&results, kTimeCells);
    const QString grade = textOf(&results, "Label33");

    // The pupil goes back to the menu and finishes another exercise.
    click(control<QPushButton>(&results, "Command2"));
    QCOMPARE(run.front()->objectName(), QString("Form1"));
    // With these nine the total would become 12. The later checks still expect 3, so neither
    // showing the screen again nor clicking the disabled button may recalculate the table.
    run.results().CrosswordResult = {9, 100.0f, 20, 4};
    run.screens().show(results);
    click(result);

    QVERIFY(!result->isEnabled());
    QCOMPARE(textsOf(&results, kCorrectCells), correct);
    QCOMPARE(textsOf(&results, kPercentCells), percents);
    QCOMPARE(textsOf(&results, kTimeCells), times);
    QCOMPARE(textOf(&results, "Label33"), grade);
    QCOMPARE(textOf(&results, "Label14"), QString(" 3"));
    QCOMPARE(vb::backColour(control<QLabel>(&results, "Label34")), kBlack);
}

// offeredBefore tells whether Command5 can be used before the result is asked for: only the
// learning row expects it. After the press the expectations are the same for the three rows.
void ResultsScreenTest::resultOffersTheNotes_data()
{
    QTest::addColumn<std::optional<lessonmap::Mode>>("mode"); // none for none chosen
    QTest::addColumn<bool>("offeredBefore");
    // clang-format off
    QTest::addRow("testing") << std::optional(lessonmap::Mode::Testing) << false;
    QTest::addRow("learning") << std::optional(lessonmap::Mode::Learning) << true;
    QTest::addRow("no_mode") << std::optional<lessonmap::Mode>() << false;
    // clang-format on
}

void ResultsScreenTest::resultOffersTheNotes()
{
    QFETCH(std::optional<lessonmap::Mode>, mode);
    QFETCH(bool, offeredBefore);
    Run run;
    if (mode)
        lessonmap::chooseMode(run, *mode);
    Form6 &results = openResults(run);
    auto *open = control<QPushButton>(&results, "Command5");
    auto *notes = control<QTextEdit>(&results, "Text1");
    // Hidden and disabled both count as not offered, so the two conditions are joined into one
    // value.
    QCOMPARE(shown(open) && open->isEnabled(), offeredBefore);

    pressResult(results);
    QVERIFY(shown(open));
    QVERIFY(open->isEnabled());
    click(open);
    QVERIFY(shown(notes));
    click(control<QPushButton>(&results, "Command3"));
    QVERIFY(!shown(notes));
    // Opening a second time checks that closing with Command3 leaves the button usable.
    click(open);
    QVERIFY(shown(notes));
}

// The screens are widgets and need a QApplication, which this macro creates before running the
// tests.
QTEST_MAIN(ResultsScreenTest)
#include "tst_results.moc"
