#include "exercises/problems/ProblemsMarking.h"

namespace problems {

const std::array<AnswerKey, kAnswerCount> &answerKeys()
{
    // The calculator writes a whole result with a trailing decimal comma, so a
    // number copied from it counts as well as the bare number.
    static const QStringList india{QStringLiteral("індія"), QStringLiteral("Індія"), QStringLiteral("ІНДІЯ")};
    static const QStringList china{QStringLiteral("китай"), QStringLiteral("Китай"), QStringLiteral("КИТАЙ")};
    static const std::array<AnswerKey, kAnswerCount> keys{{
        {"Text1", {QStringLiteral("29235"), QStringLiteral("29235,")}},
        {"Text2", {QStringLiteral("661"), QStringLiteral("661,")}},
        {"Text3", {QStringLiteral("20000"), QStringLiteral("20000,")}},
        {"Text4", {QStringLiteral("1890"), QStringLiteral("1890,")}},
        {"Text9", india},
        {"Text10", india},
        {"Text11", china},
        {"Text12", {QStringLiteral("1")}},
        {"Text13", {QStringLiteral("1")}},
    }};
    return keys;
}

Marking<kAnswerCount> mark(const std::array<QString, kAnswerCount> &answers)
{
    std::array<bool, kAnswerCount> right{};
    for (int i = 0; i < kAnswerCount; ++i)
        right[i] = answerKeys()[i].accepted.contains(answers[i], Qt::CaseSensitive);
    return scoring::tally(right);
}

} // namespace problems
