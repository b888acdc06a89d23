#include "content/CourseText.h"

#include <QFile>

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
    return QIcon(QStringLiteral(":/content/icon.xpm"));
}

} // namespace course
