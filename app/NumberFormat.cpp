#include "app/NumberFormat.h"

#include <algorithm>
#include <cmath>

namespace numfmt {

namespace {
QLocale plain(const QLocale &locale)
{
    QLocale l = locale;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l;
}

// Rounding can leave "-0,00" for a tiny negative value; the screens show 0.
QString withoutNegativeZero(QString text, const QLocale &locale)
{
    const QString minus = locale.negativeSign();
    if (text.startsWith(minus)) {
        QString digits = text.mid(minus.size());
        // -0.004 formats as "-0,00", which holds only zeros and a separator after the sign, so the
        // sign goes; "-0,01" keeps it.
        if (std::all_of(digits.cbegin(), digits.cend(),
                        [&](QChar c) { return c == locale.zeroDigit().at(0) || !c.isDigit(); }))
            return digits;
    }
    return text;
}
} // namespace

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

QString fixed2(double value, const QLocale &locale)
{
    const QLocale l = plain(locale);
    return withoutNegativeZero(l.toString(value, 'f', 2), l);
}

QString upTo2(double value, const QLocale &locale)
{
    const QLocale l = plain(locale);
    QString text = withoutNegativeZero(l.toString(value, 'f', 2), l);
    const QString zero = l.zeroDigit();
    // The separator stops the loop, so zeros of the whole part survive: 100 goes from "100,00" to
    // "100,".
    while (text.endsWith(zero))
        text.chop(zero.size());
    return text; // ends with the separator when no decimals remain
}

QString nearestWhole(double value)
{
    // Halves go upward for negative values too: -8.5 gives "-8".
    return QString::number(std::floor(value + 0.5), 'f', 0);
}

QString percentText(double value, const QLocale &locale)
{
    return fixed2(value, locale) + QLatin1Char('%');
}

QString countText(int count)
{
    return QLatin1Char(' ') + QString::number(count);
}

QString counted(int n, const QString &one, const QString &few, const QString &many)
{
    const int lastTwo = n % 100;
    const int last = n % 10;
    const QString &noun = last == 1 && lastTwo != 11               ? one
        : last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14) ? few
                                                                   : many;
    return QString::number(n) + QLatin1Char(' ') + noun;
}

} // namespace numfmt
