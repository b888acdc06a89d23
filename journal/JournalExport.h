#pragma once

#include "journal/JournalRecord.h"

#include <QByteArray>
#include <QList>
#include <QLocale>
#include <QString>

class QPagedPaintDevice;
class QTextDocument;

// The journal's records as the school's own journal takes them in.
namespace journal {

// The exercises' short names, in the order of a record's tasks.
QString taskName(std::size_t task);
// The name with the most the exercise can give: "Кросворд (з 9)".
QString taskHead(std::size_t task);
// Minutes and seconds, "07:05"; minutes may run past 59.
QString timeText(int seconds);
// Hours, minutes and seconds, "0:03:10", as a spreadsheet reads a duration.
QString durationText(int seconds);
// The grade band's colour, as the results screen shows it; none off the scale.
std::optional<QColor> bandColour(int grade);

// A name as it is printed: at most kPrintedNameLength letters, the rest
// elided, and no letter carrying more marks than a name in any script needs.
inline constexpr int kPrintedNameLength = 40;
inline constexpr int kMarksPerLetter = 2;
QString printedName(const QString &name);

// CSV as a spreadsheet in a Ukrainian set-up opens it: UTF-8 with a byte-order
// mark, ';' between fields, the locale's decimal separator. A field that a
// spreadsheet would take for a formula starts with an apostrophe.
QByteArray csvOf(const QList<JournalRecord> &records, const QLocale &locale);
// One line of such a CSV: each field quoted and guarded as it needs, ';' between, CR LF after.
QString csvLine(const QStringList &fields);

// The table for printing: HTML with every name escaped, the column heads
// repeated at the top of every page.
QString tableHtml(const QList<JournalRecord> &records, const QString &title, const QLocale &locale);
void print(const QString &html, QPagedPaintDevice &device);
void print(const QList<JournalRecord> &records, const QString &title, const QLocale &locale,
           QPagedPaintDevice &device);
// The same as the bytes of a PDF file; empty if it could not be made.
QByteArray pdfOf(const QString &html);

// Writes `bytes` as the file at `path`, in full or not at all: an older file
// of that name is replaced only once every byte has been written. On failure
// says why in `error`, in Ukrainian.
bool saveFile(const QString &path, const QByteArray &bytes, QString *error);

} // namespace journal
