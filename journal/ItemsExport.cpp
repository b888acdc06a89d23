#include "journal/ItemsExport.h"

#include "journal/JournalExport.h"
#include "journal/JournalItems.h"

#include <QPrinter>
#include <QStringList>
#include <QTextDocument>

namespace journal {

QByteArray itemsCsvOf(const std::vector<ItemFigure> &figures, const QLocale &locale)
{
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    QStringList head{QStringLiteral("Вправа"), QStringLiteral("Завдання"), QStringLiteral("Правильних"),
                     QStringLiteral("Відповідей"), QStringLiteral("Частка правильних")};
    for (int i = 1; i <= kShownWrongAnswers; ++i)
        head << QStringLiteral("Хибна відповідь %1").arg(i) << QStringLiteral("Скільки разів %1").arg(i);

    QString out;
    const auto line = [&out](const QStringList &fields) { out += csvLine(fields); };
    line(head);
    for (const ItemFigure &f : figures) {
        QStringList fields{taskName(f.task), itemName(f.task, f.item), QString::number(f.right),
                           QString::number(f.answered), plain.toString(f.share() * 100, 'f', 2)};
        for (std::size_t i = 0; i < std::size_t(kShownWrongAnswers); ++i) {
            if (i < f.wrong.size())
                fields << answerText(f.task, f.wrong[i].answer) << QString::number(f.wrong[i].count);
            else
                fields << QString() << QString();
        }
        line(fields);
    }
    return QByteArray("\xEF\xBB\xBF") + out.toUtf8();
}

QString itemsHtml(const std::vector<ItemFigure> &figures, const QString &title)
{
    QString html = QStringLiteral("<html><body><h3>%1</h3><table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">"
                                  "<tr><th>Вправа</th><th>Завдання</th><th>Правильно</th>"
                                  "<th>Найчастіші хибні відповіді</th></tr>")
                       .arg(title.toHtmlEscaped());
    for (const ItemFigure &f : figures) {
        QStringList cells{taskName(f.task), itemName(f.task, f.item), shareText(f), wrongAnswersText(f)};
        html += QStringLiteral("<tr>");
        for (const QString &c : cells)
            html += QStringLiteral("<td>%1</td>").arg(c.toHtmlEscaped());
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table></body></html>");
}

void printItems(const std::vector<ItemFigure> &figures, const QString &title, QPrinter &printer)
{
    QTextDocument document;
    document.setHtml(itemsHtml(figures, title));
    printer.setPageOrientation(QPageLayout::Landscape);
    document.print(&printer);
}

} // namespace journal
