#pragma once

#include "app/Module1.h"
#include "results/Grade.h"

#include <QLocale>
#include <QString>

#include <array>

// One row of the results table as it is shown.
struct ResultsLine {
    QString correct; // "Виконаних завдань": a count
    QString percent; // "Відсоток виконання": "#0.00" and "%"
    QString time;    // "Час вмконання": minutes "00", ":", seconds "00"
};

// The whole table and the grade, worked out from the results store at one moment.
struct ResultsSummary {
    std::array<ResultsLine, lesson::kExerciseRecords.size()> tasks; // in the order of lesson::kExerciseRecords
    ResultsLine total;
    Grade grade;

    // The line of the exercise that writes `record`.
    const ResultsLine &lineOf(TaskResult Module1::*record) const;
};

namespace results {

ResultsSummary summarise(const Module1 &store, const QLocale &locale = QLocale());

} // namespace results
