#pragma once

#include <QLocale>
#include <QString>
#include <QStringView>

// The four-operation calculator beside the problems: what "=" reads from its
// boxes, what it computes, and how the result is written.
namespace calculator {

// The number at the start of a text, read leniently: blanks, tabs and line
// feeds are skipped wherever they stand; then an optional sign, digits and at
// most one decimal separator, which is the point or the locale's own (so that
// a result the calculator wrote reads back). Reading stops at the first
// character that cannot continue the number; a text without a number reads
// as 0. There is no exponent. A number beyond the range of a double reads as
// an infinity of its sign; one too small to tell from zero reads as 0.
double readNumber(QStringView text, const QLocale &locale = QLocale());

struct Outcome {
    double result = 0.0;
    bool divisionByZero = false; // "/" with a second number that reads as 0
};

// One press of "=": the numbers read from the first and second boxes, combined
// by the sign when it is exactly "+", "-", "*" or "/"; any other sign gives 0.
Outcome compute(const QString &first, const QString &sign, const QString &second,
                const QLocale &locale = QLocale());

// What the result box shows: the result in "0.##", or the word for overflow
// when the result is an infinity or no number at all. Since division by zero
// never gets here and every number typed reads as finite unless it is beyond
// range, a result that is no number (∞ − ∞, ∞ × 0, ∞ / ∞) always comes from a
// number that overflowed: the same word is true of it.
QString resultText(double result, const QLocale &locale = QLocale());

QString overflowText();

} // namespace calculator
