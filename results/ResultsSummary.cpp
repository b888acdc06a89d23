/*
 * Turns the results store into the texts of the results table and the grade. One pass over
 * lesson::kExerciseRecords formats a line for each exercise and adds up counts and times; the
 * total line and the grade then come from those sums. lineOf looks up a finished line by the store
 * member it was made from.
 */
#include "results/ResultsSummary.h"

#include "app/NumberFormat.h"
#include "frame/Marking.h"

#include <cstdint>

namespace {

QString timeText(int minutes, int seconds)
{
    return numfmt::twoDigits(minutes) + QLatin1Char(':') + numfmt::twoDigits(seconds);
}

ResultsLine lineFor(const TaskResult &r, const QLocale &locale)
{
    return {numfmt::countText(r.Correct), numfmt::percentText(r.Percent, locale), timeText(r.Minutes, r.Seconds)};
}
} // namespace

const ResultsLine &ResultsSummary::lineOf(TaskResult Module1::*record) const
{
    for (std::size_t i = 0; i < lesson::kExerciseRecords.size(); ++i)
        if (lesson::kExerciseRecords[i].record == record)
            return tasks[i];
    // `record` must be a member listed in lesson::kExerciseRecords; with any other, the behaviour
    // is undefined.
    Q_UNREACHABLE();
}

namespace results {

ResultsSummary summarise(const Module1 &store, const QLocale &locale)
{
    ResultsSummary summary;
    // Counts and seconds are added in 8 bits; the store's limits keep them in range.
    std::uint8_t totalCorrect = 0;
    std::uint8_t secondsSum = 0;
    // The matching exercise's minutes do not wrap at 59, so their sum can pass 255.
    int minutesSum = 0;
    for (std::size_t i = 0; i < lesson::kExerciseRecords.size(); ++i) {
        const TaskResult &r = store.*lesson::kExerciseRecords[i].record;
        summary.tasks[i] = lineFor(r, locale);
        totalCorrect = std::uint8_t(totalCorrect + r.Correct);
        secondsSum = std::uint8_t(secondsSum + r.Seconds);
        minutesSum += r.Minutes;
    }
    const float totalPercent = scoring::percentOf(totalCorrect, lesson::kLessonItems);
    // Seconds past 59 carry into the minutes: 3 minutes and 80 seconds make 260, split below into
    // 4 and 20.
    const int totalTime = minutesSum * 60 + secondsSum;

    summary.total = {numfmt::countText(totalCorrect), numfmt::percentText(totalPercent, locale),
                     timeText(totalTime / 60, totalTime % 60)};
    summary.grade = gradeFor(totalCorrect);
    return summary;
}

} // namespace results
