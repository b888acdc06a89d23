#include "support/Locales.h"

#include "exercises/test/TestMarking.h"

#include <QTest>

// The multiple-choice rule apart from the screen: the "+" in the answer cells,
// at most one to a question, and what "Готово" makes of them.
namespace {

// Clicks the cells in turn, named by their number 1..20 (Text1..Text20).
test::AnswerSheet sheetAfter(const QList<int> &clicks)
{
    test::AnswerSheet sheet;
    // Order matters: a later click moves the mark within its question, so 1 then 3 leaves only 3.
    for (int number : clicks)
        sheet.click(number - 1);
    return sheet;
}

QString wrong(int question)
{
    // The padding is part of the expected list item: question 4 gives ten spaces and then "4".
    return QString(10, QLatin1Char(' ')) + QString::number(question);
}
} // namespace

class TestMarkingTest : public QObject
{
    Q_OBJECT
private slots:
    void aQuestionKeepsOneMark_data();
    void aQuestionKeepsOneMark();
    void marksEachQuestion_data();
    void marksEachQuestion();
    void percentFollowsTheLocale_data();
    void percentFollowsTheLocale();
};

void TestMarkingTest::aQuestionKeepsOneMark_data()
{
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QList<int>>("marked"); // the cells holding "+" afterwards
    // clang-format off
    QTest::addRow("one_click")                 << QList<int>{3}          << QList<int>{3};
    QTest::addRow("mind_changed")              << QList<int>{1, 3}       << QList<int>{3};
    // A second click on a marked cell keeps the mark; it does not toggle it off.
    QTest::addRow("same_cell_twice")           << QList<int>{2, 2}       << QList<int>{2};
    QTest::addRow("two_questions")             << QList<int>{4, 5}       << QList<int>{4, 5};
    // Cells 5 to 8 belong to one question and 9 starts the next, so the click on 5 clears 8 but
    // leaves 9.
    QTest::addRow("last_of_one_first_of_next") << QList<int>{8, 9, 5}    << QList<int>{5, 9};
    QTest::addRow("every_option_of_the_last")  << QList<int>{17, 18, 19, 20} << QList<int>{20};
    // clang-format on
}

void TestMarkingTest::aQuestionKeepsOneMark()
{
    QFETCH(QList<int>, clicks);
    QFETCH(QList<int>, marked);
    const test::AnswerSheet sheet = sheetAfter(clicks);
    // Filled in cell order, not click order, so the expected lists must be ascending.
    QList<int> seen;
    for (int cell = 0; cell < test::kCells; ++cell) {
        const QString &text = sheet.text(cell);
        QVERIFY2(text.isEmpty() || text == test::kMark, qPrintable(text));
        if (!text.isEmpty())
            seen << cell + 1;
    }
    QCOMPARE(seen, marked);
}

void TestMarkingTest::marksEachQuestion_data()
{
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<int>("correct");
    QTest::addColumn<QList<int>>("wrong"); // the questions listed as wrong
    QTest::addColumn<QString>("percent");  // as shown with a decimal comma
    // The right cells are 3, 8, 10, 16 and 19: C, D, B, D, C.
    // clang-format off
    QTest::addRow("all_right")           << QList<int>{3, 8, 10, 16, 19}    << 5 << QList<int>{}              << "100,00";
    QTest::addRow("none_answered")       << QList<int>{}                    << 0 << QList<int>{1, 2, 3, 4, 5} << "0,00";
    QTest::addRow("all_first_options")   << QList<int>{1, 5, 9, 13, 17}     << 0 << QList<int>{1, 2, 3, 4, 5} << "0,00";
    QTest::addRow("changed_to_right")    << QList<int>{1, 3, 8, 10, 16, 19} << 5 << QList<int>{}              << "100,00";
    QTest::addRow("changed_to_wrong")    << QList<int>{3, 1, 8, 10, 16, 19} << 4 << QList<int>{1}             << "80,00";
    // Cell 10 answers question 3; the four unanswered questions count as wrong, leaving 1 of 5, or
    // 20 percent.
    QTest::addRow("one_right")           << QList<int>{10}                  << 1 << QList<int>{1, 2, 4, 5}    << "20,00";
    QTest::addRow("right_one_off")       << QList<int>{4, 7, 11, 15, 20}    << 0 << QList<int>{1, 2, 3, 4, 5} << "0,00";
    QTest::addRow("last_two_wrong")      << QList<int>{3, 8, 10, 13, 17}    << 3 << QList<int>{4, 5}          << "60,00";
    // clang-format on
}

void TestMarkingTest::marksEachQuestion()
{
    QFETCH(QList<int>, clicks);
    QFETCH(int, correct);
    QFETCH(QList<int>, wrong);
    QFETCH(QString, percent);
    const test::TestMarking marking = test::mark(sheetAfter(clicks), kComma);
    QCOMPARE(int(marking.correct), correct);
    QCOMPARE(marking.percent, float(correct * 20));
    for (int q = 0; q < test::kQuestions; ++q)
        QCOMPARE(marking.right[q], !wrong.contains(q + 1));

    // These two heading items are expected even when no question is wrong; listShown is then
    // false.
    QStringList listItems{"Неправильні ", "завдання"};
    // The fetched list named wrong hides the helper function of that name, hence the :: in the
    // call below.
    for (int q : wrong)
        listItems << ::wrong(q);
    QCOMPARE(marking.listItems, listItems);
    QCOMPARE(marking.listShown, !wrong.isEmpty());
    QCOMPARE(marking.countCaption, "Правильних відповідей  " + QString::number(correct));
    QCOMPARE(marking.percentCaption, "Відсоток " + percent + "%");
}

void TestMarkingTest::percentFollowsTheLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("percent");
    // clang-format off
    QTest::addRow("ukrainian") << kComma << "Відсоток 40,00%";
    QTest::addRow("c") << QLocale::c() << "Відсоток 40.00%";
    // clang-format on
}

void TestMarkingTest::percentFollowsTheLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, percent);
    // Cells 3 and 8 are right and three questions stay empty: 2 of 5 is 40 percent.
    QCOMPARE(test::mark(sheetAfter({3, 8}), locale).percentCaption, percent);
}

// Starts only a core application, so the tests need no display; code under test that creates
// widgets would not work here.
QTEST_GUILESS_MAIN(TestMarkingTest)
#include "tst_testmarking.moc"
