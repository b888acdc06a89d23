#pragma once

#include "journal/JournalRecord.h"

#include <QByteArray>
#include <QList>
#include <QLocale>
#include <QString>

class QPrinter;

// The journal's records as the school's own journal takes them in.
namespace journal {

// The exercises' short names, in the order of a record's tasks.
QString taskName(std::size_t task);
// Minutes and seconds, "07:05"; minutes may run past 59.
QString timeText(int seconds);
// The grade band's colour, as the results screen shows it; none off the scale.
std::optional<QColor> bandColour(int grade);

// CSV as a spreadsheet in a Ukrainian set-up opens it: UTF-8 with a byte-order
// mark, ';' between fields, the locale's decimal separator. A field that a
// spreadsheet would take for a formula starts with an apostrophe.
QByteArray csvOf(const QList<JournalRecord> &records, const QLocale &locale);
// One field of such a CSV, quoted and guarded as it needs.
QString escapedCsvField(const QString &field);

// The table for printing: HTML with every name escaped.
QString tableHtml(const QList<JournalRecord> &records, const QString &title, const QLocale &locale);
void print(const QList<JournalRecord> &records, const QString &title, const QLocale &locale, QPrinter &printer);

} // namespace journal
