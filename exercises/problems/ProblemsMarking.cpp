#include "exercises/problems/ProblemsMarking.h"

#include "exercises/problems/Calculator.h"

namespace problems {

namespace {
// A pupil copies the calculator's result as it stands, and on a machine whose
// decimal separator is not a comma that is not one of the comma forms.
QStringList numeric(int value, const QLocale &locale)
{
    const QString bare = QString::number(value);
    QStringList accepted{bare, bare + QLatin1Char(',')};
    const QString written = calculator::resultText(value, locale);
    accepted << written;
    if (written.endsWith(locale.decimalPoint()))
        accepted << written.chopped(locale.decimalPoint().size());
    accepted.removeDuplicates();
    return accepted;
}
} // namespace

std::array<AnswerKey, kAnswerCount> answerKeys(const QLocale &locale)
{
    const QStringList india{QStringLiteral("індія"), QStringLiteral("Індія"), QStringLiteral("ІНДІЯ")};
    const QStringList china{QStringLiteral("китай"), QStringLiteral("Китай"), QStringLiteral("КИТАЙ")};
    return {{
        {"Text1", numeric(29235, locale)},
        {"Text2", numeric(661, locale)},
        {"Text3", numeric(20000, locale)},
        {"Text4", numeric(1890, locale)},
        {"Text9", india},
        {"Text10", india},
        {"Text11", china},
        {"Text12", numeric(1, locale)},
        {"Text13", numeric(1, locale)},
    }};
}

Marking<kAnswerCount> mark(const std::array<QString, kAnswerCount> &answers, const QLocale &locale)
{
    const std::array<AnswerKey, kAnswerCount> keys = answerKeys(locale);
    std::array<bool, kAnswerCount> right{};
    for (int i = 0; i < kAnswerCount; ++i)
        right[i] = keys[i].accepted.contains(answers[i], Qt::CaseSensitive);
    return scoring::tally(right, answers);
}

} // namespace problems
