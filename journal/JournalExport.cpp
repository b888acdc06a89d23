#include "journal/JournalExport.h"

#include "app/Module1.h"
#include "results/Grade.h"
#include "ui/VbColour.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>

namespace {
constexpr std::size_t kTasks = lesson::kExerciseCount;

QString number(double value, const QLocale &locale)
{
    // Without group separators a value stays one plain number; where the locale uses a decimal
    // comma, 87.5 becomes 87,50.
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    return plain.toString(value, 'f', 2);
}

QString csvField(QString field)
{
    // A spreadsheet runs a cell that starts like this as a formula.
    if (!field.isEmpty() && QStringLiteral("=+-@\t\r").contains(field.front()))
        field.prepend(QLatin1Char('\''));
    // Quotes keep separators, line breaks and outer spaces inside one cell. Inner quotes are
    // doubled before the outer pair is added, or that pair would be doubled too: a"b becomes
    // "a""b". The apostrophe is already in place by now, so it ends up inside the quotes.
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

QString taskHead(std::size_t task)
{
    return QStringLiteral("%1 (з %2)").arg(taskName(task)).arg(lesson::kExerciseRecords[task].items);
}

QString durationText(int seconds)
{
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString printedName(const QString &name)
{
    QString shown;
    int letters = 0;
    int marks = 0;
    for (const QChar c : name) {
        const bool isMark = c.category() == QChar::Mark_NonSpacing || c.category() == QChar::Mark_Enclosing
            || c.category() == QChar::Mark_SpacingCombining;
        if (isMark) {
            if (++marks <= kMarksPerLetter)
                shown += c;
            continue;
        }
        marks = 0;
        if (!c.isLowSurrogate() && ++letters > kPrintedNameLength)
            return shown + QChar(0x2026);
        shown += c;
    }
    return shown;
}

QString timeText(int seconds)
{
    // 425 seconds give 07:05; two digits are a minimum, so 6005 seconds give 100:05.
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

QString csvLine(const QStringList &fields)
{
    QStringList escaped;
    for (const QString &f : fields)
        escaped << csvField(f);
    return escaped.join(QLatin1Char(';')) + QStringLiteral("\r\n");
}

QByteArray csvOf(const QList<JournalRecord> &records, const QLocale &locale)
{
    QStringList head = recordHead();
    for (std::size_t t = 0; t <= kTasks; ++t) {
        const QString name = t < kTasks ? taskName(t) : QStringLiteral("Усього");
        head << name + QStringLiteral(": виконано") << name + QStringLiteral(": відсоток")
             << name + QStringLiteral(": час");
    }
    head << QStringLiteral("Оцінка");

    QString out;
    const auto line = [&out](const QStringList &fields) { out += journal::csvLine(fields); };
    line(head);
    for (const JournalRecord &r : records) {
        QStringList fields = recordCells(r, QStringLiteral("HH:mm:ss"));
        for (std::size_t t = 0; t <= kTasks; ++t) {
            const JournalTask &task = t < kTasks ? r.tasks[t] : r.total;
            fields << QString::number(task.correct) << number(task.percent, locale) << durationText(task.seconds);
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
        head << taskHead(t);
    head << QStringLiteral("Усього") << QStringLiteral("Оцінка");
    html += QStringLiteral("<thead><tr>");
    for (const QString &h : head)
        html += QStringLiteral("<th>%1</th>").arg(h.toHtmlEscaped());
    html += QStringLiteral("</tr></thead>");
    for (const JournalRecord &r : records) {
        QStringList cells = recordCells(r, QStringLiteral("HH:mm"));
        for (int c = 2; c < cells.size(); ++c) // the names, as a pupil or a hand edit typed them
            cells[c] = printedName(cells[c]);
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

void print(const QString &html, QPagedPaintDevice &device)
{
    QTextDocument document;
    document.setHtml(html);
    device.setPageOrientation(QPageLayout::Landscape);
    document.print(&device);
}

void print(const QList<JournalRecord> &records, const QString &title, const QLocale &locale,
           QPagedPaintDevice &device)
{
    print(tableHtml(records, title, locale), device);
}

QByteArray pdfOf(const QString &html)
{
    QBuffer buffer;
    if (!buffer.open(QIODevice::WriteOnly))
        return {};
    {
        QPdfWriter pdf(&buffer);
        pdf.setResolution(300);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        print(html, pdf);
    } // the writer finishes the file when it goes
    const QByteArray bytes = buffer.data();
    return bytes.startsWith("%PDF-") ? bytes : QByteArray();
}

bool saveFile(const QString &path, const QByteArray &bytes, QString *error)
{
    const auto failed = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    // Unbuffered, so that a full disk fails the write itself: a buffered save
    // file writes only in commit() and does not report that write's failure.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failed(QStringLiteral("не вдалося створити файл у цій теці"));
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return failed(QStringLiteral("не вдалося записати файл: можливо, диск заповнено"));
    }
    if (!file.commit())
        return failed(QStringLiteral("не вдалося зберегти файл під цією назвою"));
    if (QFileInfo(path).size() != bytes.size())
        return failed(QStringLiteral("файл записано не повністю"));
    return true;
}

} // namespace journal
