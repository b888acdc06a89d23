#pragma once

#include <QIcon>
#include <QString>
#include <QStringList>

// Course content shipped with the program as resources under :/content/.
namespace course {

// The text of content/<name>.txt, without its final line break. A name with
// no text ends a debug build at once and is reported by a release build.
QString text(const QString &name);
// The lines of content/<name>.txt, one entry per line.
QStringList lines(const QString &name);

QString programTitle();
QIcon programIcon();

} // namespace course
