/*
 * Turns the texts of the calculator's boxes into numbers and a number back into text, keeping no
 * state between calls. compute reads both operands through readNumber and applies the sign;
 * resultText writes the outcome, or overflowText for an infinity or NaN. Unreadable input raises
 * no error but counts as 0.
 */
#include "exercises/problems/Calculator.h"

#include "app/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace calculator {

namespace {
bool skipped(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n');
}

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}
} // namespace

double readNumber(QStringView text, const QLocale &locale)
{
    const QString separator = locale.decimalPoint();
    bool negative = false;
    bool atSign = true;
    bool pointSeen = false;
    bool digitSeen = false;
    bool wholePartNonZero = false;
    std::string digits; // the number without its sign, as std::from_chars takes it

    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (skipped(c))
            continue;
        // Only the first character that is not skipped may be a sign, so "- 5" reads as -5 while
        // "5-3" stops at the minus and reads as 5.
        if (atSign) {
            atSign = false;
            if (c == QLatin1Char('+') || c == QLatin1Char('-')) {
                negative = c == QLatin1Char('-');
                continue;
            }
        }
        if (isDigit(c)) {
            digitSeen = true;
            if (!pointSeen && c != QLatin1Char('0'))
                wholePartNonZero = true;
            digits.push_back(char(c.unicode()));
        } else if (pointSeen) {
            break;
        } else if (c == QLatin1Char('.')) {
            pointSeen = true;
            digits.push_back('.');
        } else if (!separator.isEmpty() && text.sliced(i).startsWith(separator)) {
            pointSeen = true;
            digits.push_back('.');
            // The loop's own ++i steps over the separator's last unit.
            i += separator.size() - 1;
        } else {
            break;
        }
    }
    // A lone sign or separator ends here, so "-" gives plain 0 and not negative zero.
    if (!digitSeen)
        return 0.0;

    double value = 0.0;
    const std::from_chars_result read = std::from_chars(digits.data(), digits.data() + digits.size(), value,
                                                        std::chars_format::fixed);
    // from_chars reports too large and too small alike and leaves value untouched; a nonzero digit
    // before the point tells the two apart.
    if (read.ec == std::errc::result_out_of_range)
        value = wholePartNonZero ? std::numeric_limits<double>::infinity() : 0.0;
    else if (read.ec != std::errc())
        value = 0.0;
    return negative ? -value : value;
}

Outcome compute(const QString &first, const QString &sign, const QString &second, const QLocale &locale)
{
    const double a = readNumber(first, locale);
    const double b = readNumber(second, locale);
    Outcome outcome;
    if (sign == QLatin1String("+"))
        outcome.result = a + b;
    if (sign == QLatin1String("-"))
        outcome.result = a - b;
    if (sign == QLatin1String("*"))
        outcome.result = a * b;
    if (sign == QLatin1String("/")) {
        // Negative zero compares equal to 0.0, so "-0" is caught here as well.
        if (b == 0.0)
            outcome.divisionByZero = true;
        else
            outcome.result = a / b;
    }
    return outcome;
}

QString resultText(double result, const QLocale &locale)
{
    if (!std::isfinite(result))
        return overflowText();
    return numfmt::upTo2(result, locale);
}

QString overflowText()
{
    return QStringLiteral("Переповнення");
}

} // namespace calculator
