#include "FuzzText.h"

#include "exercises/problems/Calculator.h"

#include <cmath>
#include <limits>

// The calculator's reading and writing of whatever is typed into its boxes:
// no crash, no undefined behaviour, and the promises of Calculator.h.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    FuzzedDataProvider data(bytes, size);
    const QLocale locale = fuzz::anyLocale(data);
    const QString first = fuzz::anyText(data);
    const QString sign = fuzz::anyText(data);
    const QString second = fuzz::anyText(data);

    const double a = calculator::readNumber(first, locale);
    if (std::isnan(a))
        fuzz::broken("a text read as no number at all");
    QString squeezed = first;
    squeezed.remove(QLatin1Char(' ')).remove(QLatin1Char('\t')).remove(QLatin1Char('\n'));
    if (calculator::readNumber(squeezed, locale) != a)
        fuzz::broken("blanks changed the number read");

    const calculator::Outcome outcome = calculator::compute(first, sign, second, locale);
    const bool known = sign == QLatin1String("+") || sign == QLatin1String("-") || sign == QLatin1String("*")
        || sign == QLatin1String("/");
    if (!known && outcome.result != 0.0)
        fuzz::broken("an unknown sign gave a result");
    if (outcome.divisionByZero != (sign == QLatin1String("/") && calculator::readNumber(second, locale) == 0.0))
        fuzz::broken("division by zero reported wrongly");

    const QString shown = calculator::resultText(outcome.result, locale);
    if (shown.isEmpty())
        fuzz::broken("an empty result box");
    // A result the calculator wrote reads back to itself, rounded to two
    // decimals; a large number's last places are the double's own rounding.
    if (shown != calculator::overflowText() && std::fabs(outcome.result) < 1e12) {
        const double back = calculator::readNumber(shown, locale);
        const double slack = 1e-9 + 8 * std::numeric_limits<double>::epsilon() * std::fabs(outcome.result);
        if (std::fabs(back - outcome.result) > 0.005 + slack)
            fuzz::broken("the result box does not read back:",
                         QStringLiteral("%1 shown as \"%2\" in %3 reads as %4")
                             .arg(outcome.result, 0, 'g', 17)
                             .arg(shown, locale.name())
                             .arg(back, 0, 'g', 17));
    }
    return 0;
}
