#include "support/Locales.h"

#include "exercises/problems/Calculator.h"

#include <QTest>

#include <cmath>
#include <limits>

using calculator::compute;
using calculator::readNumber;
using calculator::resultText;

namespace {
const double kInf = std::numeric_limits<double>::infinity();

// Builds numbers too long to type: digits(3) is 999, and "1" + digits(400, '0') is 1e400 written
// out.
QString digits(int n, char digit = '9')
{
    return QString(n, QLatin1Char(digit));
}
} // namespace

class CalculatorTest : public QObject
{
    Q_OBJECT
private slots:
    void readsTheNumberAtTheStart_data();
    void readsTheNumberAtTheStart();
    void readsTheLocaleSeparator_data();
    void readsTheLocaleSeparator();
    void readsNumbersBeyondTheRange_data();
    void readsNumbersBeyondTheRange();
    void computes_data();
    void computes();
    void computesWithTheLocaleSeparator_data();
    void computesWithTheLocaleSeparator();
    void writesTheResult_data();
    void writesTheResult();
};

void CalculatorTest::readsTheNumberAtTheStart_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    // clang-format off
    QTest::addRow("empty") << "" << 0.0;
    QTest::addRow("blanks_only") << " \t\n" << 0.0;
    QTest::addRow("whole") << "14948" << 14948.0;
    // Spaces, tabs and line feeds are skipped wherever they stand, even between digits or after
    // the sign. The no-break space further down is not skipped, so the text that starts with it
    // reads as 0.
    QTest::addRow("blank_between_digits") << "14 948" << 14948.0;
    QTest::addRow("tab_and_line_feed_anywhere") << "\t1\n4 9\t4 8 " << 14948.0;
    QTest::addRow("point") << "2.5" << 2.5;
    // In the C locale the comma is no separator, so reading stops there and keeps the 2.
    QTest::addRow("comma_ends_the_number") << "2,5" << 2.0;
    QTest::addRow("trailing_comma") << "29235," << 29235.0;
    QTest::addRow("letters_end_the_number") << "12abc" << 12.0;
    QTest::addRow("second_point_ends_the_number") << "1.2.3" << 1.2;
    QTest::addRow("point_first") << ".5" << 0.5;
    QTest::addRow("point_last") << "5." << 5.0;
    QTest::addRow("point_alone") << "." << 0.0;
    QTest::addRow("minus") << "-7" << -7.0;
    QTest::addRow("minus_point") << "-.5" << -0.5;
    QTest::addRow("blank_after_sign") << "- 7" << -7.0;
    QTest::addRow("plus") << "+5" << 5.0;
    QTest::addRow("sign_alone") << "-" << 0.0;
    QTest::addRow("two_signs") << "+-5" << 0.0;
    QTest::addRow("sign_after_digits") << "5-3" << 5.0;
    QTest::addRow("not_a_number") << "abc" << 0.0;
    // There is no scientific notation: reading stops at the e and gives 1, not 100000.
    QTest::addRow("no_exponent") << "1e5" << 1.0;
    QTest::addRow("no_radix_prefix") << "&H10" << 0.0;
    QTest::addRow("no_break_space_not_skipped") << "\u00A05" << 0.0;
    // Digits of other scripts do not count, although QChar::isDigit accepts them.
    QTest::addRow("arabic_indic_digits") << "\u0661\u0662" << 0.0;
    QTest::addRow("fullwidth_digits") << "\uFF11\uFF12" << 0.0;
    QTest::addRow("leading_zeros") << "0007" << 7.0;
    // clang-format on
}

void CalculatorTest::readsTheNumberAtTheStart()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    // QCOMPARE allows doubles a small relative error, but where 0 is expected only an exact zero
    // passes.
    QCOMPARE(readNumber(text, QLocale::c()), value);
}

void CalculatorTest::readsTheLocaleSeparator_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<double>("value");
    // clang-format off
    QTest::addRow("comma_machine_comma") << "2,5" << kComma << 2.5;
    // A comma locale takes the point as well, but a number has room for one separator, whichever
    // comes first: 1,2.3 and 1.2,3 both stop at 1.2.
    QTest::addRow("comma_machine_point") << "2.5" << kComma << 2.5;
    QTest::addRow("comma_machine_trailing_comma") << "29235," << kComma << 29235.0;
    QTest::addRow("comma_machine_comma_first") << ",5" << kComma << 0.5;
    QTest::addRow("comma_machine_comma_alone") << "," << kComma << 0.0;
    QTest::addRow("comma_machine_minus_comma") << "-,5" << kComma << -0.5;
    QTest::addRow("comma_machine_blanks_around_comma") << "2 ,\t5" << kComma << 2.5;
    QTest::addRow("comma_machine_second_comma_ends") << "1,2,3" << kComma << 1.2;
    QTest::addRow("comma_machine_point_after_comma_ends") << "1,2.3" << kComma << 1.2;
    QTest::addRow("comma_machine_comma_after_point_ends") << "1.2,3" << kComma << 1.2;
    QTest::addRow("comma_machine_no_exponent") << "1,5e3" << kComma << 1.5;
    QTest::addRow("german_comma") << "2,5" << kGerman << 2.5;
    // The point is decimal even where the locale groups thousands with it, so this must not become
    // 1234.
    QTest::addRow("german_point_is_no_grouping") << "1.234" << kGerman << 1.234;
    QTest::addRow("point_machine_comma_ends") << "2,5" << kPoint << 2.0;
    QTest::addRow("c_locale_comma_ends") << "2,5" << QLocale::c() << 2.0;
    QTest::addRow("arabic_separator") << "2\u066B5" << kArabic << 2.5;
    QTest::addRow("arabic_comma_ends") << "2,5" << kArabic << 2.0;
    // clang-format on
}

void CalculatorTest::readsTheLocaleSeparator()
{
    QFETCH(QString, text);
    QFETCH(QLocale, locale);
    QFETCH(double, value);
    QCOMPARE(readNumber(text, locale), value);
}

void CalculatorTest::readsNumbersBeyondTheRange_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    // clang-format off
    QTest::addRow("too_large") << "1" + digits(400, '0') << kInf;
    QTest::addRow("too_large_negative") << "-1" + digits(400, '0') << -kInf;
    QTest::addRow("too_large_with_decimals") << digits(400) + ".5" << kInf;
    // 17 digits and 292 zeros make the 309 digits of the largest double. It must come back finite,
    // which fixes the border to the infinite rows above.
    QTest::addRow("largest_double") << "17976931348623157" + digits(292, '0') << std::numeric_limits<double>::max();
    // 1e-401 is below the smallest positive double, about 4.9e-324, and becomes 0.
    QTest::addRow("too_small") << "0." + digits(400, '0') + "1" << 0.0;
    // Length alone must not decide the value: the zeros before 42 add nothing, and 100000 nines
    // after the point round to 1.
    QTest::addRow("long_run_of_leading_zeros") << digits(100000, '0') + "42" << 42.0;
    QTest::addRow("long_run_of_decimals") << "0." + digits(100000) << 1.0;
    QTest::addRow("very_long_run") << digits(2000000) << kInf;
    // clang-format on
}

void CalculatorTest::readsNumbersBeyondTheRange()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(readNumber(text, QLocale::c()), value);
}

void CalculatorTest::computes_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("second");
    QTest::addColumn<double>("result");
    QTest::addColumn<bool>("divisionByZero");
    // clang-format off
    QTest::addRow("turnover") << "14948" << "+" << "14287" << 29235.0 << false;
    QTest::addRow("balance") << "14948" << "-" << "14287" << 661.0 << false;
    QTest::addRow("exchange") << "2500" << "*" << "8" << 20000.0 << false;
    QTest::addRow("leftover") << "210" << "*" << "9" << 1890.0 << false;
    // Each operand is cut where reading stops: 2,5 counts as 2 in the C locale, giving 2 × 2 = 4,
    // while 2.5 gives 5.
    QTest::addRow("comma_operand") << "2,5" << "*" << "2" << 4.0 << false;
    QTest::addRow("point_operand") << "2.5" << "*" << "2" << 5.0 << false;
    QTest::addRow("halves") << "5" << "/" << "2" << 2.5 << false;
    QTest::addRow("thirds") << "1" << "/" << "3" << 1.0 / 3.0 << false;
    QTest::addRow("negative") << "5" << "-" << "7" << -2.0 << false;
    QTest::addRow("division_by_zero") << "5" << "/" << "0" << 0.0 << true;
    // Text without a number reads as 0, so an empty or unreadable divisor sets the flag just as a
    // typed 0 does.
    QTest::addRow("division_by_empty") << "5" << "/" << "" << 0.0 << true;
    QTest::addRow("division_by_text") << "5" << "/" << "abc" << 0.0 << true;
    QTest::addRow("division_by_negative_zero") << "5" << "/" << "-0" << 0.0 << true;
    QTest::addRow("zero_by_zero") << "0" << "/" << "0" << 0.0 << true;
    // The divisor is judged after reading, when 1e-401 has already become 0.
    QTest::addRow("division_by_too_small") << "5" << "/" << "0." + digits(400, '0') + "1" << 0.0 << true;
    // The sign is matched exactly, blanks included. An unknown sign gives 0 with the flag clear,
    // even for "/ " with a zero divisor, because no division takes place.
    QTest::addRow("blank_after_sign") << "5" << "+ " << "2" << 0.0 << false;
    QTest::addRow("blank_before_sign") << "5" << " *" << "2" << 0.0 << false;
    QTest::addRow("blank_after_division_by_zero") << "5" << "/ " << "0" << 0.0 << false;
    QTest::addRow("times_sign") << "5" << "×" << "2" << 0.0 << false;
    QTest::addRow("colon_sign") << "6" << ":" << "2" << 0.0 << false;
    QTest::addRow("two_signs") << "6" << "++" << "2" << 0.0 << false;
    QTest::addRow("no_sign") << "5" << "" << "2" << 0.0 << false;
    QTest::addRow("all_empty") << "" << "" << "" << 0.0 << false;
    // 1e200 × 1e200 = 1e400 overflows to infinity with the flag clear. The quotient below does the
    // same: 1e300 / 1e-21 = 1e321.
    QTest::addRow("overflowing_product") << "1" + digits(200, '0') << "*" << "1" + digits(200, '0') << kInf
                                         << false;
    QTest::addRow("overflowing_sum") << "17976931348623157" + digits(292, '0') << "+"
                                     << "17976931348623157" + digits(292, '0') << kInf << false;
    QTest::addRow("overflowing_quotient") << "1" + digits(300, '0') << "/" << "0." + digits(20, '0') + "1" << kInf
                                          << false;
    QTest::addRow("too_large_operand") << digits(400) << "-" << "1" << kInf << false;
    // Infinity less infinity is NaN. QCOMPARE treats two NaNs as equal, where == would not.
    QTest::addRow("too_large_less_too_large") << digits(400) << "-" << digits(400)
                                              << std::numeric_limits<double>::quiet_NaN() << false;
    // 5 divided by infinity is a genuine 0; only the flag tells it apart from a division by zero.
    QTest::addRow("too_large_divisor") << "5" << "/" << digits(400) << 0.0 << false;
    QTest::addRow("too_large_with_unknown_sign") << digits(400) << "x" << "1" << 0.0 << false;
    // clang-format on
}

void CalculatorTest::computes()
{
    QFETCH(QString, first);
    QFETCH(QString, sign);
    QFETCH(QString, second);
    QFETCH(double, result);
    QFETCH(bool, divisionByZero);
    const calculator::Outcome outcome = compute(first, sign, second, QLocale::c());
    QCOMPARE(outcome.result, result);
    QCOMPARE(outcome.divisionByZero, divisionByZero);
}

void CalculatorTest::computesWithTheLocaleSeparator_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<double>("result");
    QTest::addColumn<bool>("divisionByZero");
    // clang-format off
    QTest::addRow("comma_machine_halves_back") << "2,5" << "*" << "2" << kComma << 5.0 << false;
    QTest::addRow("comma_machine_both_commas") << "0,5" << "+" << "0,25" << kComma << 0.75 << false;
    QTest::addRow("comma_machine_zero_with_comma") << "5" << "/" << "0,0" << kComma << 0.0 << true;
    QTest::addRow("point_machine_halves_back") << "2.5" << "*" << "2" << kPoint << 5.0 << false;
    QTest::addRow("point_machine_comma_operand") << "2,5" << "*" << "2" << kPoint << 4.0 << false;
    // clang-format on
}

void CalculatorTest::computesWithTheLocaleSeparator()
{
    QFETCH(QString, first);
    QFETCH(QString, sign);
    QFETCH(QString, second);
    QFETCH(QLocale, locale);
    QFETCH(double, result);
    QFETCH(bool, divisionByZero);
    const calculator::Outcome outcome = compute(first, sign, second, locale);
    QCOMPARE(outcome.result, result);
    QCOMPARE(outcome.divisionByZero, divisionByZero);
}

void CalculatorTest::writesTheResult_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    // clang-format off
    QTest::addRow("whole_with_comma") << 29235.0 << kComma << "29235,";
    QTest::addRow("balance_with_comma") << 661.0 << kComma << "661,";
    QTest::addRow("zero_with_comma") << 0.0 << kComma << "0,";
    QTest::addRow("one_decimal") << 2.5 << kComma << "2,5";
    QTest::addRow("two_decimals") << 1.0 / 3.0 << kComma << "0,33";
    QTest::addRow("rounded_up") << 2.0 / 3.0 << kComma << "0,67";
    QTest::addRow("negative_whole") << -2.0 << kComma << "-2,";
    QTest::addRow("negative_decimals") << -1.0 / 3.0 << kComma << "-0,33";
    // 0.125 is exact in binary, a true tie, and rounds away from zero to 0,13. 2.675 is stored
    // slightly below its tie and goes down to 2,67, so rounding must follow the stored value and
    // not the typed digits.
    QTest::addRow("exact_tie_away_from_zero") << 0.125 << kComma << "0,13";
    QTest::addRow("negative_tie_away_from_zero") << -0.125 << kComma << "-0,13";
    QTest::addRow("stored_below_the_tie") << 2.675 << kComma << "2,67";
    QTest::addRow("trailing_zero_dropped") << 0.5 << kComma << "0,5";
    QTest::addRow("rounds_to_whole") << 1.999 << kComma << "2,";
    // The sign is settled after rounding: -0.004 rounds to zero and loses its minus, as negative
    // zero does.
    QTest::addRow("tiny_negative_is_zero") << -0.004 << kComma << "0,";
    QTest::addRow("negative_zero") << -0.0 << kComma << "0,";
    QTest::addRow("no_grouping") << 1234567.0 << kComma << "1234567,";
    // Large values are written without an exponent, here as 309 digits and the separator.
    QTest::addRow("largest_double_in_full") << std::numeric_limits<double>::max() << kComma
                                            << QString::number(std::numeric_limits<double>::max(), 'f', 0) + ",";
    QTest::addRow("whole_with_point") << 29235.0 << kPoint << "29235.";
    QTest::addRow("decimals_with_point") << 2.5 << kPoint << "2.5";
    QTest::addRow("no_grouping_with_point") << 1234567.0 << kPoint << "1234567.";
    // Both infinities and NaN share one text, so the direction of an overflow is not shown.
    QTest::addRow("infinite") << kInf << kComma << "Переповнення";
    QTest::addRow("negative_infinite") << -kInf << kComma << "Переповнення";
    QTest::addRow("not_a_number") << std::numeric_limits<double>::quiet_NaN() << kComma << "Переповнення";
    // clang-format on
}

void CalculatorTest::writesTheResult()
{
    QFETCH(double, value);
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QCOMPARE(resultText(value, locale), text);
}

QTEST_GUILESS_MAIN(CalculatorTest)
#include "tst_calculator.moc"
