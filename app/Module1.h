#pragma once

#include <cstdint>

// One exercise's result, as its "Готово" stores it.
struct TaskResult {
    std::uint8_t Correct = 0; // items solved
    float Percent = 0.0f;     // Correct as a percentage of the exercise's items
    std::uint8_t Seconds = 0; // the stopwatch at "Готово": seconds 0..59
    std::uint8_t Minutes = 0; //                             and minutes
};

// The results store of one run: written by the exercises, read by the results screen.
struct Module1 {
    TaskResult MatchingResult;
    TaskResult CrosswordResult;
    TaskResult TestResult;
    TaskResult ProblemsResult;
};
