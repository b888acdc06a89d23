/*
 * Checks the figures that results::summarise works out from a Module1, without opening a screen.
 * One test feeds in minutes and seconds and compares the four times and their sum; the other feeds
 * in counts and percentages and compares the texts, the total and the grade caption under two
 * locales. In both, the data lists follow the order matching, crossword, test, problems.
 */
#include "results/ResultsSummary.h"

#include <QTest>

namespace {
struct Time {
    int minutes;
    int seconds;
};

// Expects at least four entries, since it indexes 0 to 3 unchecked. Values are narrowed to a byte,
// so 255 is the largest that survives.
void setTimes(Module1 &m, const QList<Time> &times)
{
    TaskResult *records[] = {&m.MatchingResult, &m.CrosswordResult, &m.TestResult, &m.ProblemsResult};
    for (int i = 0; i < 4; ++i) {
        records[i]->Minutes = std::uint8_t(times[i].minutes);
        records[i]->Seconds = std::uint8_t(times[i].seconds);
    }
}
} // namespace

// Makes Time known to QMetaType; Qt then handles QList<Time> as a column type by itself. It has to
// follow the struct's definition.
Q_DECLARE_METATYPE(Time)

class ResultsSummaryTest : public QObject
{
    Q_OBJECT
private slots:
    void timesAndTheirTotal_data();
    void timesAndTheirTotal();
    void countsAndPercentages_data();
    void countsAndPercentages();
};

void ResultsSummaryTest::timesAndTheirTotal_data()
{
    QTest::addColumn<QList<Time>>("times"); // matching, crossword, test, problems
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("total");
    // clang-format off
    QTest::addRow("nothing_done") << QList<Time>{{0, 0}, {0, 0}, {0, 0}, {0, 0}}
                                  << QStringList{"00:00", "00:00", "00:00", "00:00"} << "00:00";
    QTest::addRow("seconds_carry") << QList<Time>{{12, 40}, {5, 30}, {3, 50}, {20, 15}}
                                   << QStringList{"12:40", "05:30", "03:50", "20:15"} << "42:15";
    QTest::addRow("carry_to_one_minute") << QList<Time>{{0, 50}, {0, 40}, {0, 0}, {0, 0}}
                                         << QStringList{"00:50", "00:40", "00:00", "00:00"} << "01:30";
    QTest::addRow("three_digit_minutes") << QList<Time>{{100, 5}, {0, 0}, {0, 0}, {0, 0}}
                                         << QStringList{"100:05", "00:00", "00:00", "00:00"} << "100:05";
    // The minutes add up to 255 + 3 * 59 = 432, which a byte can't hold, so the sum needs a wider
    // type than the stored fields.
    QTest::addRow("minutes_past_a_byte") << QList<Time>{{255, 0}, {59, 0}, {59, 0}, {59, 0}}
                                         << QStringList{"255:00", "59:00", "59:00", "59:00"} << "432:00";
    // Four times 59 is 236 seconds, or 3:56; added to 432 minutes this gives 435:56.
    QTest::addRow("longest_run") << QList<Time>{{255, 59}, {59, 59}, {59, 59}, {59, 59}}
                                 << QStringList{"255:59", "59:59", "59:59", "59:59"} << "435:56";
    // clang-format on
}

void ResultsSummaryTest::timesAndTheirTotal()
{
    QFETCH(QList<Time>, times);
    QFETCH(QStringList, shown);
    QFETCH(QString, total);
    Module1 results;
    setTimes(results, times);
    // The locale is left to its default because times contain no decimal separator.
    const ResultsSummary summary = results::summarise(results);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(summary.tasks[i].time, shown[i]);
    QCOMPARE(summary.total.time, total);
}

void ResultsSummaryTest::countsAndPercentages_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("percents"); // matching, crossword, test, problems, total
    // clang-format off
    QTest::addRow("decimal_point") << QLocale::c()
                                   << QStringList{"60.00%", "77.78%", "0.00%", "100.00%", "67.86%"};
    QTest::addRow("decimal_comma") << QLocale(QLocale::Ukrainian)
                                   << QStringList{"60,00%", "77,78%", "0,00%", "100,00%", "67,86%"};
    // clang-format on
}

// The rows show what each exercise stored; the total is worked out from the counts alone.
void ResultsSummaryTest::countsAndPercentages()
{
    QFETCH(QLocale, locale);
    QFETCH(QStringList, percents);
    Module1 results;
    // The float divisor matters: 3 / 5 in integers would be 0.
    results.MatchingResult = {3, 3 / 5.0f * 100, 0, 0};
    results.CrosswordResult = {7, 7 / 9.0f * 100, 0, 0};
    results.TestResult = {0, 0.0f, 0, 0};
    results.ProblemsResult = {9, 100.0f, 0, 0};
    const ResultsSummary summary = results::summarise(results, locale);
    const QStringList counts{" 3", " 7", " 0", " 9"};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(summary.tasks[i].correct, counts[i]);
        QCOMPARE(summary.tasks[i].percent, percents[i]);
    }
    QCOMPARE(summary.total.correct, QString(" 19"));
    // The total is 19 of 28, or 67.86%. Averaging the four percentages would give about 59.44%, so
    // this value tells the two methods apart.
    QCOMPARE(summary.total.percent, percents[4]);
    QCOMPARE(summary.grade.caption, QString("Оцінка    8"));
}

// No application object is created, as the summary is computed without widgets.
QTEST_APPLESS_MAIN(ResultsSummaryTest)
#include "tst_results_summary.moc"
