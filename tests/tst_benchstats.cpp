/*
 * Checks the statistics behind benchmark verdicts: the median of a set of timings, and whether a
 * value keeps to an upper limit or to a band around a target. The expected texts are "ok" and
 * "MISSED".
 */
#include "bench/BenchStats.h"

#include <QTest>

class BenchStatsTest : public QObject
{
    Q_OBJECT
private slots:
    void median_data();
    void median();
    void verdictAtTheLimit();
    void verdictNearEitherWay_data();
    void verdictNearEitherWay();
};

void BenchStatsTest::median_data()
{
    QTest::addColumn<std::vector<double>>("values");
    QTest::addColumn<double>("median");
    // clang-format off
    QTest::addRow("none") << std::vector<double>{} << 0.0;
    QTest::addRow("one") << std::vector<double>{7.5} << 7.5;
    QTest::addRow("odd_unsorted") << std::vector<double>{9.0, 1.0, 4.0} << 4.0;
    // Sorted, this is 2, 4, 6, 8; an even count takes the mean of the middle two, (4 + 6) / 2 = 5.
    QTest::addRow("even_unsorted") << std::vector<double>{8.0, 2.0, 6.0, 4.0} << 5.0;
    QTest::addRow("even_with_outlier") << std::vector<double>{1.0, 100.0, 2.0, 3.0} << 2.5;
    QTest::addRow("ties") << std::vector<double>{3.0, 3.0, 1.0, 3.0} << 3.0;
    // clang-format on
}

void BenchStatsTest::median()
{
    QFETCH(std::vector<double>, values);
    QFETCH(double, median);
    QCOMPARE(bench::median(values), median);
}

void BenchStatsTest::verdictAtTheLimit()
{
    // The limit itself still passes. Wrapping in QByteArray compares the characters, not the
    // addresses of two strings.
    QCOMPARE(QByteArray(bench::verdict(16.0, 16.0)), QByteArray("ok"));
    QCOMPARE(QByteArray(bench::verdict(16.01, 16.0)), QByteArray("MISSED"));
}

void BenchStatsTest::verdictNearEitherWay_data()
{
    QTest::addColumn<double>("measured");
    QTest::addColumn<QByteArray>("verdict");
    // clang-format off
    QTest::addRow("exact") << 1000.0 << QByteArray("ok");
    QTest::addRow("long_at_limit") << 1100.0 << QByteArray("ok");
    QTest::addRow("short_at_limit") << 900.0 << QByteArray("ok");
    QTest::addRow("too_long") << 1100.5 << QByteArray("MISSED");
    QTest::addRow("too_short") << 899.5 << QByteArray("MISSED");
    // clang-format on
}

void BenchStatsTest::verdictNearEitherWay()
{
    QFETCH(double, measured);
    QFETCH(QByteArray, verdict);
    // A tolerance of 0.1 is a fraction of the target: 1000 ± 100, both ends included.
    QCOMPARE(QByteArray(bench::verdictNear(measured, 1000.0, 0.1)), verdict);
}

QTEST_GUILESS_MAIN(BenchStatsTest)
#include "tst_benchstats.moc"
