#include "support/Locales.h"

#include "app/NumberFormat.h"

#include <QTest>

class NumberFormatTest : public QObject
{
    Q_OBJECT
private slots:
    void twoDigits_data();
    void twoDigits();
    void fixed2_data();
    void fixed2();
    void upTo2_data();
    void upTo2();
    void nearestWhole_data();
    void nearestWhole();
    void countText();
    void counted_data();
    void counted();
};

void NumberFormatTest::twoDigits_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    // clang-format off
    QTest::addRow("zero") << 0 << "00";
    QTest::addRow("one_digit") << 7 << "07";
    QTest::addRow("two_digits") << 59 << "59";
    // Two digits are the least, not the most: 100 is neither cut nor refused.
    QTest::addRow("three_digits") << 100 << "100";
    QTest::addRow("byte_limit") << 255 << "255";
    // clang-format on
}

void NumberFormatTest::twoDigits()
{
    QFETCH(int, value);
    QFETCH(QString, text);
    QCOMPARE(numfmt::twoDigits(value), text);
}

void NumberFormatTest::fixed2_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("comma");
    QTest::addColumn<QString>("point");
    // clang-format off
    QTest::addRow("zero") << 0.0 << "0,00" << "0.00";
    QTest::addRow("whole") << 100.0 << "100,00" << "100.00";
    QTest::addRow("rounds_up") << 5.0 / 9.0 * 100.0 << "55,56" << "55.56";
    QTest::addRow("rounds_down") << 1.0 / 9.0 * 100.0 << "11,11" << "11.11";
    // A float widened to double is slightly off 77.777..., and must still round to 77.78.
    QTest::addRow("single_precision") << double(float(7.0 / 9.0 * 100.0)) << "77,78" << "77.78";
    // The locale would by default put a separator between thousands, so grouping has to be
    // switched off.
    QTest::addRow("no_grouping") << 12345.5 << "12345,50" << "12345.50";
    // -0.001 rounds to zero, and the minus sign must go with it instead of leaving "-0,00".
    QTest::addRow("tiny_negative") << -0.001 << "0,00" << "0.00";
    // clang-format on
}

void NumberFormatTest::fixed2()
{
    QFETCH(double, value);
    QFETCH(QString, comma);
    QFETCH(QString, point);
    QCOMPARE(numfmt::fixed2(value, kComma), comma);
    QCOMPARE(numfmt::fixed2(value, kPoint), point);
}

void NumberFormatTest::upTo2_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("comma");
    QTest::addColumn<QString>("point");
    // clang-format off
    QTest::addRow("whole_keeps_separator") << 29235.0 << "29235," << "29235.";
    QTest::addRow("zero") << 0.0 << "0," << "0.";
    QTest::addRow("one_decimal") << 2.5 << "2,5" << "2.5";
    QTest::addRow("two_decimals") << 1.0 / 3.0 << "0,33" << "0.33";
    QTest::addRow("negative_whole") << -2.0 << "-2," << "-2.";
    // Rounding comes before the zeros are dropped: 1.999 becomes 2.00 and then "2,".
    QTest::addRow("rounds_to_whole") << 1.999 << "2," << "2.";
    // The sum is 0.30000000000000004 in binary. Rounded it is 0.30, and the last zero falls away.
    QTest::addRow("trailing_zero_dropped") << 0.1 + 0.2 << "0,3" << "0.3";
    QTest::addRow("large_no_grouping") << 1234567.0 << "1234567," << "1234567.";
    QTest::addRow("tiny_negative") << -0.001 << "0," << "0.";
    // clang-format on
}

void NumberFormatTest::upTo2()
{
    QFETCH(double, value);
    QFETCH(QString, comma);
    QFETCH(QString, point);
    QCOMPARE(numfmt::upTo2(value, kComma), comma);
    QCOMPARE(numfmt::upTo2(value, kPoint), point);
}

void NumberFormatTest::nearestWhole_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    // clang-format off
    QTest::addRow("whole") << 1.0 << "1";
    // Tells the rounding rule apart: half to even would give 8 here, while 3.5 in the next row
    // gives 4 either way.
    QTest::addRow("half_up") << 8.5 << "9";
    QTest::addRow("low_half_up") << 3.5 << "4";
    QTest::addRow("below_half") << 8.49 << "8";
    QTest::addRow("above_half") << 10.64 << "11";
    // clang-format on
}

void NumberFormatTest::nearestWhole()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(numfmt::nearestWhole(value), text);
}

void NumberFormatTest::countText()
{
    // The blank in front is part of the text.
    QCOMPARE(numfmt::countText(0), QString(" 0"));
    QCOMPARE(numfmt::countText(5), QString(" 5"));
    QCOMPARE(numfmt::countText(28), QString(" 28"));
}

void NumberFormatTest::counted_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("said");
    // clang-format off
    QTest::addRow("zero") << 0 << "0 хвилин";
    QTest::addRow("one") << 1 << "1 хвилина";
    QTest::addRow("few") << 3 << "3 хвилини";
    QTest::addRow("many") << 5 << "5 хвилин";
    QTest::addRow("eleven") << 11 << "11 хвилин";
    QTest::addRow("twelve") << 12 << "12 хвилин";
    QTest::addRow("twenty_one") << 21 << "21 хвилина";
    QTest::addRow("twenty_four") << 24 << "24 хвилини";
    QTest::addRow("fifty_nine") << 59 << "59 хвилин";
    QTest::addRow("one_hundred_eleven") << 111 << "111 хвилин";
    // clang-format on
}

void NumberFormatTest::counted()
{
    QFETCH(int, n);
    QFETCH(QString, said);
    QCOMPARE(numfmt::counted(n, "хвилина", "хвилини", "хвилин"), said);
}

// Only strings are compared, so no window system is needed.
QTEST_GUILESS_MAIN(NumberFormatTest)
#include "tst_numberformat.moc"
