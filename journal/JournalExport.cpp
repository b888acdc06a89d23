#include "journal/JournalExport.h"

#include "results/Grade.h"
#include "ui/VbColour.h"

#include <QPrinter>
#include <QTextDocument>

namespace {
constexpr std::size_t kTasks = lesson::kExerciseCount;

QString number(double value, const QLocale &locale)
{
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    return plain.toString(value, 'f', 2);
}

QString csvField(QString field)
{
    // A spreadsheet runs a cell that starts like this as a formula.
    if (!field.isEmpty() && QStringLiteral("=+-@\t\r").contains(field.front()))
        field.prepend(QLatin1Char('\''));
    if (field.contains(QLatin1Char(';')) || field.contains(QLatin1Char('"')) || field.contains(QLatin1Char('\n'))
        || field.contains(QLatin1Char('\r')) || field != field.trimmed()) {
        field.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        field = QLatin1Char('"') + field + QLatin1Char('"');
    }
    return field;
}

// The columns both tables begin with, and a record's cells under them.
QStringList recordHead()
{
    return {QStringLiteral("Дата"),  QStringLiteral("Час"),  QStringLiteral("Комп'ютер"),
            QStringLiteral("Учень"), QStringLiteral("Клас"), QStringLiteral("Режим")};
}

QStringList recordCells(const JournalRecord &r, const QString &timeFormat)
{
    return {r.finished.toString(QStringLiteral("dd.MM.yyyy")),
            r.finished.toString(timeFormat),
            r.computer,
            r.pupil,
            r.className,
            r.mode};
}
} // namespace

namespace journal {

QString taskName(std::size_t task)
{
    return QString::fromUtf8(lesson::kExerciseRecords.at(task).shortName);
}

QString timeText(int seconds)
{
    return QStringLiteral("%1:%2")
        .arg(seconds / 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

std::optional<QColor> bandColour(int grade)
{
    if (const std::optional<VbColour> band = results::bandColour(grade))
        return vb::toQColor(*band);
    return std::nullopt;
}

QString escapedCsvField(const QString &field)
{
    return csvField(field);
}

QByteArray csvOf(const QList<JournalRecord> &records, const QLocale &locale)
{
    QStringList head = recordHead();
    for (std::size_t t = 0; t <= kTasks; ++t) {
        const QString name = t < kTasks ? taskName(t) : QStringLiteral("Всього");
        head << name + QStringLiteral(": правильних") << name + QStringLiteral(": відсоток")
             << name + QStringLiteral(": час");
    }
    head << QStringLiteral("Оцінка");

    QString out;
    const auto line = [&out](const QStringList &fields) {
        QStringList escaped;
        for (const QString &f : fields)
            escaped << csvField(f);
        out += escaped.join(QLatin1Char(';')) + QStringLiteral("\r\n");
    };
    line(head);
    for (const JournalRecord &r : records) {
        QStringList fields = recordCells(r, QStringLiteral("HH:mm:ss"));
        for (std::size_t t = 0; t <= kTasks; ++t) {
            const JournalTask &task = t < kTasks ? r.tasks[t] : r.total;
            fields << QString::number(task.correct) << number(task.percent, locale) << timeText(task.seconds);
        }
        fields << QString::number(r.grade);
        line(fields);
    }
    return QByteArray("\xEF\xBB\xBF") + out.toUtf8();
}

QString tableHtml(const QList<JournalRecord> &records, const QString &title, const QLocale &locale)
{
    QString html = QStringLiteral(
                       "<html><body><h3>%1</h3><table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">")
                       .arg(title.toHtmlEscaped());
    QStringList head = recordHead();
    for (std::size_t t = 0; t < kTasks; ++t)
        head << taskName(t);
    head << QStringLiteral("Всього") << QStringLiteral("Оцінка");
    html += QStringLiteral("<tr>");
    for (const QString &h : head)
        html += QStringLiteral("<th>%1</th>").arg(h.toHtmlEscaped());
    html += QStringLiteral("</tr>");
    for (const JournalRecord &r : records) {
        QStringList cells = recordCells(r, QStringLiteral("HH:mm"));
        for (const JournalTask &t : r.tasks)
            cells << QString::number(t.correct);
        cells << QStringLiteral("%1 (%2%)").arg(r.total.correct).arg(number(r.total.percent, locale));
        html += QStringLiteral("<tr>");
        for (const QString &c : cells)
            html += QStringLiteral("<td>%1</td>").arg(c.toHtmlEscaped());
        html += QStringLiteral("<td align=\"center\"><b>%1</b></td></tr>").arg(r.grade);
    }
    return html + QStringLiteral("</table></body></html>");
}

void print(const QList<JournalRecord> &records, const QString &title, const QLocale &locale, QPrinter &printer)
{
    QTextDocument document;
    document.setHtml(tableHtml(records, title, locale));
    printer.setPageOrientation(QPageLayout::Landscape);
    document.print(&printer);
}

} // namespace journal
