#pragma once

#include <QRegularExpression>
#include <QString>

namespace ui {

// A name as a screen reader should speak it: it reads colons, semicolons, quotes
// and brackets aloud ("двокрапка", "права дужка"), so they become commas or go.
inline QString spokenName(QString text)
{
    static const QRegularExpression pause(QStringLiteral("\\s*[:;]\\s*"));
    static const QRegularExpression quoted(QStringLiteral("[«»\"()]"));
    text.replace(pause, QStringLiteral(", "));
    text.remove(quoted);
    return text.simplified();
}

} // namespace ui
