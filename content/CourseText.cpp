#include "content/CourseText.h"

#include <QFile>
#include <QImage>
#include <QPixmap>

#include <vector>

namespace course {

QString text(const QString &name)
{
    QFile file(QStringLiteral(":/content/%1.txt").arg(name));
    if (!file.open(QIODevice::ReadOnly)) {
        // Every course text is built into the program: a name not found is a
        // fault of the build or of the caller, loud wherever it can be seen.
#ifdef QT_NO_DEBUG
        qCritical("no course text named \"%s\"", qPrintable(name));
        return {};
#else
        qFatal("no course text named \"%s\"", qPrintable(name));
#endif
    }
    QString content = QString::fromUtf8(file.readAll());
    while (content.endsWith(QLatin1Char('\n')))
        content.chop(1);
    return content;
}

QStringList lines(const QString &name)
{
    return text(name).split(QLatin1Char('\n'));
}

QString programTitle()
{
    return text(QStringLiteral("program-title"));
}

QIcon programIcon()
{
    // The icon is an XPM, which Qt reads without a plugin. Opened by name, it
    // would go through QImageReader, which first lists every image format
    // plugin installed: about a millisecond before the first frame.
    QFile file(QStringLiteral(":/content/icon.xpm"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray source = file.readAll();
    // Its rows are the C strings of the file; none holds a quotation mark.
    std::vector<QByteArray> rows;
    for (qsizetype open = source.indexOf('"'); open >= 0; open = source.indexOf('"', open + 1)) {
        const qsizetype close = source.indexOf('"', open + 1);
        if (close < 0)
            break;
        rows.push_back(source.mid(open + 1, close - open - 1));
        open = close;
    }
    if (rows.empty())
        return {};
    std::vector<const char *> xpm;
    for (const QByteArray &row : rows)
        xpm.push_back(row.constData());
    xpm.push_back(nullptr);
    return QIcon(QPixmap::fromImage(QImage(xpm.data())));
}

} // namespace course
