#pragma once

#include <QLocale>
#include <QString>

// The number formats of the screens. The decimal separator is the user's
// locale's (a comma on a Ukrainian system); no digit grouping anywhere.
namespace numfmt {

// "00": at least two digits, zero-padded (7 -> "07", 100 -> "100").
QString twoDigits(int value);

// "0.00" and "#0.00": exactly two decimals, at least one digit before them.
QString fixed2(double value, const QLocale &locale = QLocale());

// "#0.00%": a percentage as the screens write it.
QString percentText(double value, const QLocale &locale = QLocale());

// "0.##": at most two decimals with trailing zeros dropped; the separator is
// written even when no decimals remain (29235 -> "29235,"). Finite values only.
QString upTo2(double value, const QLocale &locale = QLocale());

// "#0": the nearest whole number, an exact half rounded up (8.5 -> "9").
QString nearestWhole(double value);

// A count after a caption: the number with one leading space, the place of a sign.
QString countText(int count);

// A number with its noun agreed as Ukrainian counts: `one` after 1, 21, 31…,
// `few` after 2–4, 22–24…, `many` after the rest ("1 хвилина", "3 хвилини", "11 хвилин").
QString counted(int n, const QString &one, const QString &few, const QString &many);

} // namespace numfmt
