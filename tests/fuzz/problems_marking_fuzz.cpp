#include "FuzzText.h"

#include "exercises/problems/ProblemsMarking.h"

#include <array>

// The problems' marking of any text in the nine answer boxes: no crash, no
// undefined behaviour, each box judged by its own text alone, exactly.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    FuzzedDataProvider data(bytes, size);
    const QLocale locale = fuzz::anyLocale(data);
    std::array<QString, problems::kAnswerCount> answers;
    for (QString &answer : answers)
        answer = fuzz::anyText(data);
    const auto keys = problems::answerKeys(locale);

    const Marking<problems::kAnswerCount> marking = problems::mark(answers, locale);
    int right = 0;
    for (std::size_t i = 0; i < answers.size(); ++i)
        right += marking.right[i] ? 1 : 0;
    if (marking.correct != right || marking.percent < 0.0f || marking.percent > 100.0f)
        fuzz::broken("the count or the percentage disagrees with the boxes");

    // One box put right by hand changes that box alone; a blank around an
    // accepted text makes it wrong.
    const std::size_t box = data.ConsumeIntegralInRange<std::size_t>(0, answers.size() - 1);
    const QStringList &accepted = keys[box].accepted;
    std::array<QString, problems::kAnswerCount> changed = answers;
    changed[box] = accepted.at(data.ConsumeIntegralInRange<qsizetype>(0, accepted.size() - 1));
    const auto after = problems::mark(changed, locale);
    for (std::size_t i = 0; i < answers.size(); ++i)
        if (after.right[i] != (i == box ? true : marking.right[i]))
            fuzz::broken("marking one box changed another");
    changed[box] = data.ConsumeBool() ? QLatin1Char(' ') + changed[box] : changed[box] + QLatin1Char(' ');
    if (problems::mark(changed, locale).right[box])
        fuzz::broken("an accepted text with a blank around it counted");
    return 0;
}
