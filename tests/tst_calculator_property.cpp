#include "support/Locales.h"

#include "exercises/problems/Calculator.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

#include <cmath>

namespace {

// What a pupil can type or paste, weighted towards the characters that matter
// to the reading: digits, points, commas, signs and blanks, with odd ones among them.
const QString kAlphabet = QStringLiteral("0123456789012345678901234567890123456789"
                                         "..,,++--  \t\n"
                                         "eEdD&Hhx*/:×іІ\u00A0\u0661\uFF11\u2212\r\v\f")
    + QChar(0) + QChar(0xFFFF) + QChar(0xD800) + QStringLiteral("\U0001F600");

// bounded() excludes its upper limit, hence the + 1: lengths run from 0 to maxLength, so empty
// text is among the inputs.
QString randomText(QRandomGenerator &random, int maxLength)
{
    const int length = int(random.bounded(maxLength + 1));
    QString text;
    text.reserve(length);
    // Picks single UTF-16 units, so the two halves of the emoji are drawn separately and the text
    // may hold unpaired surrogates.
    for (int i = 0; i < length; ++i)
        text += kAlphabet.at(int(random.bounded(kAlphabet.size())));
    return text;
}

// A long run of digits with a sign, a point and blanks here and there.
QString longNumber(QRandomGenerator &random)
{
    QString text;
    if (random.bounded(2) == 1)
        text += random.bounded(2) == 1 ? QLatin1Char('-') : QLatin1Char('+');
    const int length = int(random.bounded(1, 200000));
    // -1 matches no index and means no point. At a chosen index the point goes in before that
    // position's digit or blank, so index 0 gives a number that starts with its point.
    const int point = random.bounded(2) == 1 ? int(random.bounded(length)) : -1;
    const bool zerosOnly = random.bounded(4) == 0;
    for (int i = 0; i < length; ++i) {
        if (i == point)
            text += QLatin1Char('.');
        if (random.bounded(50) == 0)
            text += QLatin1Char(' ');
        else
            text += QLatin1Char(zerosOnly ? '0' : char('0' + random.bounded(10)));
    }
    return text + randomText(random, 5);
}

// The overflow word, or a number in "0.##" with a decimal comma: no leading
// zeros, no trailing zero after the comma, no minus before a zero.
bool wellWritten(const QString &shown)
{
    if (shown == calculator::overflowText())
        return true;
    static const QRegularExpression number(QStringLiteral("^-?(0|[1-9][0-9]*),([0-9]{0,2})$"));
    const QRegularExpressionMatch m = number.match(shown);
    // The comma is required even for whole numbers: "29235," and "2,5" pass, while "29235", "2,50"
    // and "-0," fail.
    return m.hasMatch() && !m.captured(2).endsWith(QLatin1Char('0')) && shown != QLatin1String("-0,");
}
} // namespace

class CalculatorPropertyTest : public QObject
{
    Q_OBJECT
private slots:
    void readingIgnoresBlanksAndWhatFollows();
    void resultIsAlwaysWellWritten();
    void longNumbersAreRead();
};

void CalculatorPropertyTest::readingIgnoresBlanksAndWhatFollows()
{
    QRandomGenerator random(20011130);
    for (int round = 0; round < 20000; ++round) {
        const QString text = randomText(random, 40);
        const double value = calculator::readNumber(text, kComma);
        QVERIFY2(!std::isnan(value), qPrintable(text));

        QString spaced = text;
        // Adds up to three blanks; size() + 1 allows a place after the last character and keeps
        // the bound positive when the text is empty.
        for (int k = int(random.bounded(4)); k > 0; --k)
            spaced.insert(int(random.bounded(spaced.size() + 1)),
                          QStringLiteral(" \t\n").at(int(random.bounded(3))));
        QCOMPARE(calculator::readNumber(spaced, kComma), value);

        // The x must end the number whatever comes after it: "12x7" has to read as 12, just like
        // "12".
        QCOMPARE(calculator::readNumber(text + QLatin1Char('x') + randomText(random, 10), kComma), value);
    }
}

void CalculatorPropertyTest::resultIsAlwaysWellWritten()
{
    QRandomGenerator random(20011201);
    const QStringList signs{"+", "-", "*", "/", "", " +", "x"};
    for (int round = 0; round < 20000; ++round) {
        const QString first = randomText(random, 30);
        const QString &sign = signs.at(int(random.bounded(signs.size())));
        const QString second = randomText(random, 30);
        const calculator::Outcome outcome = calculator::compute(first, sign, second, kComma);
        // The flag must be set exactly when the sign is a bare "/" and the second text reads as
        // zero, whatever the first one holds.
        QCOMPARE(outcome.divisionByZero,
                 sign == QLatin1String("/") && calculator::readNumber(second, kComma) == 0);

        const QString shown = calculator::resultText(outcome.result, kComma);
        QVERIFY2(wellWritten(shown), qPrintable(first + sign + second + " -> " + shown));
        // Rounding to two decimals may shift the value by 0.005, as when 1/3 is shown as "0,33";
        // the relative term allows for double precision in large results. Overflow is left out
        // because its word is no number.
        if (std::isfinite(outcome.result) && std::abs(outcome.result) < 1e12) {
            const double back = calculator::readNumber(shown, kComma); // what it shows reads back
            QVERIFY2(std::abs(back - outcome.result) <= 0.005 + 1e-9 * std::abs(outcome.result),
                     qPrintable(first + sign + second + " -> " + shown));
        }
    }
}

void CalculatorPropertyTest::longNumbersAreRead()
{
    QRandomGenerator random(2001);
    for (int round = 0; round < 40; ++round) {
        const QString text = longNumber(random);
        const double value = calculator::readNumber(text, kComma);
        QVERIFY(!std::isnan(value));
        // Up to 199999 digits can exceed the range of a double, and doubling can push a finite
        // value over it, so both digits and the overflow word are acceptable here.
        const QString shown = calculator::resultText(value * 2, kComma);
        QVERIFY2(wellWritten(shown), qPrintable(shown.left(60)));
    }
}

QTEST_GUILESS_MAIN(CalculatorPropertyTest)
#include "tst_calculator_property.moc"
