#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

// One item of an exercise as its "Готово" marked it, with what the pupil gave.
struct ItemAnswer {
    bool right = false;
    QString answer;

    friend bool operator==(const ItemAnswer &, const ItemAnswer &) = default;
};

// One exercise's result, as its "Готово" stores it.
struct TaskResult {
    std::uint8_t Correct = 0; // items solved
    float Percent = 0.0f;     // Correct as a percentage of the exercise's items
    std::uint8_t Seconds = 0; // the stopwatch at "Готово": seconds 0..59
    std::uint8_t Minutes = 0; //                             and minutes
};

// An exercise's items as its "Готово" marked them, in the exercise's own
// order; empty until then.
using ItemAnswers = std::vector<ItemAnswer>;

// The results store of one run: written by the exercises, read by the results screen.
struct Module1 {
    TaskResult MatchingResult;
    TaskResult CrosswordResult;
    TaskResult TestResult;
    TaskResult ProblemsResult;
    // Beside each record, its items.
    ItemAnswers MatchingItems;
    ItemAnswers CrosswordItems;
    ItemAnswers TestItems;
    ItemAnswers ProblemsItems;
};

// Each exercise's record, its number of items, its items' answers and its short
// name for the journal's headings, in the order of the results table. Every
// count of the lesson is derived from this table.
struct ExerciseRecord {
    TaskResult Module1::*record;
    int items;
    ItemAnswers Module1::*answers;
    const char *shortName; // UTF-8
};

namespace lesson {

inline constexpr std::array kExerciseRecords{
    ExerciseRecord{&Module1::MatchingResult, 5, &Module1::MatchingItems, "Відповідність"},
    ExerciseRecord{&Module1::CrosswordResult, 9, &Module1::CrosswordItems, "Кросворд"},
    ExerciseRecord{&Module1::TestResult, 5, &Module1::TestItems, "Тест"},
    ExerciseRecord{&Module1::ProblemsResult, 9, &Module1::ProblemsItems, "Задачі"},
};

// The number of items of the exercise that writes `record`.
constexpr int itemsOf(TaskResult Module1::*record)
{
    for (const ExerciseRecord &r : kExerciseRecords)
        if (r.record == record)
            return r.items;
    throw "a record without an entry in kExerciseRecords";
}

inline constexpr std::size_t kExerciseCount = kExerciseRecords.size();

// Where the exercise that writes `record` keeps its items' answers.
constexpr ItemAnswers Module1::*answersOf(TaskResult Module1::*record)
{
    for (const ExerciseRecord &r : kExerciseRecords)
        if (r.record == record)
            return r.answers;
    throw "a record without an entry in kExerciseRecords";
}

// All the items of the lesson: the most right answers a run can have.
inline constexpr int kLessonItems = [] {
    int items = 0;
    for (const ExerciseRecord &r : kExerciseRecords)
        items += r.items;
    return items;
}();

// The results screen adds the counts and the seconds in 8 bits.
static_assert(kLessonItems <= 255, "the right answers of a run must fit in a byte");
static_assert(kExerciseRecords.size() * 59 <= 255, "the seconds of all exercises must fit in a byte");

} // namespace lesson
