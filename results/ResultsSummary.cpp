#include "results/ResultsSummary.h"

#include "app/NumberFormat.h"

#include <cstdint>

namespace {
constexpr int kItems = 28;

QString percentText(double percent, const QLocale &locale)
{
    return numfmt::fixed2(percent, locale) + QLatin1Char('%');
}

QString timeText(int minutes, int seconds)
{
    return numfmt::twoDigits(minutes) + QLatin1Char(':') + numfmt::twoDigits(seconds);
}

ResultsLine lineFor(const TaskResult &r, const QLocale &locale)
{
    return {numfmt::countText(r.Correct), percentText(r.Percent, locale), timeText(r.Minutes, r.Seconds)};
}
} // namespace

namespace results {

ResultsSummary summarise(const Module1 &store, const QLocale &locale)
{
    const TaskResult &matching = store.MatchingResult;
    const TaskResult &crossword = store.CrosswordResult;
    const TaskResult &test = store.TestResult;
    const TaskResult &problems = store.ProblemsResult;

    ResultsSummary summary;
    summary.tasks = {lineFor(matching, locale), lineFor(crossword, locale), lineFor(test, locale),
                     lineFor(problems, locale)};

    // At most 28 correct answers and 4 × 59 seconds: both fit in a byte.
    const auto totalCorrect =
        std::uint8_t(crossword.Correct + matching.Correct + test.Correct + problems.Correct);
    const auto totalPercent = float(double(totalCorrect) / kItems * 100.0);
    const auto secondsSum = std::uint8_t(crossword.Seconds + matching.Seconds + test.Seconds + problems.Seconds);
    // The matching exercise's minutes do not wrap at 59, so the sum can pass 255.
    const int minutesSum = crossword.Minutes + matching.Minutes + test.Minutes + problems.Minutes;
    const int totalTime = minutesSum * 60 + secondsSum;

    summary.total = {numfmt::countText(totalCorrect), percentText(totalPercent, locale),
                     timeText(totalTime / 60, totalTime % 60)};
    summary.grade = gradeFor(totalCorrect);
    return summary;
}

} // namespace results
