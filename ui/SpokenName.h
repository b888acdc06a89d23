#pragma once

#include <QRegularExpression>
#include <QString>

#include <utility>

namespace ui {

// A name as a screen reader should speak it: it reads colons, semicolons, quotes
// and brackets aloud ("двокрапка", "права дужка"), so they become commas or go;
// it spells abbreviations out letter by letter and names a sign between numbers
// by its shape, so those become the words a teacher would say.
inline QString spokenName(QString text)
{
    static const std::pair<QRegularExpression, QString> kWords[] = {
        {QRegularExpression(QStringLiteral("млн\\.?(\\s|\u00a0)*дол\\.")), QStringLiteral("мільйонів доларів")},
        {QRegularExpression(QStringLiteral("(\\d)[\\s\u00a0]*:[\\s\u00a0]*(?=\\d)")),
         QStringLiteral("\\1 поділити на ")},
        {QRegularExpression(QStringLiteral("(\\d)[\\s\u00a0]*×[\\s\u00a0]*(?=\\d)")),
         QStringLiteral("\\1 помножити на ")},
        {QRegularExpression(QStringLiteral("[\\s\u00a0]+≈[\\s\u00a0]+")), QStringLiteral(" приблизно дорівнює ")},
        {QRegularExpression(QStringLiteral("[\\s\u00a0]+=[\\s\u00a0]+")), QStringLiteral(" дорівнює ")},
        {QRegularExpression(QStringLiteral("[\\s\u00a0]+[−-][\\s\u00a0]+(?=\\d)")), QStringLiteral(" мінус ")},
        {QRegularExpression(QStringLiteral("[\\s\u00a0]+\\+[\\s\u00a0]+(?=\\d)")), QStringLiteral(" плюс ")},
        {QRegularExpression(QStringLiteral("\\s*[:;]\\s*")), QStringLiteral(", ")},
        {QRegularExpression(QStringLiteral("[«»\"()]")), QString()},
    };
    for (const auto &[sign, words] : kWords)
        text.replace(sign, words);
    return text.simplified();
}

} // namespace ui
