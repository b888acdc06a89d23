#pragma once

#include "app/Module1.h"

#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// What "Готово" stores of an exercise's marking.
struct Score {
    std::uint8_t correct = 0;      // items right
    float percent = 0.0f;          // of all the exercise's items
    std::vector<ItemAnswer> items; // each item's verdict and the answer it was given
};

// The verdict of an exercise's rule: item by item, and the score it makes.
template <std::size_t Items> struct Marking : Score {
    std::array<bool, Items> right{};
};

namespace scoring {

// The percentage of an exercise's items that are right, as the results store
// keeps it: worked out in double precision, kept in single.
float percentOf(int correct, int items);

// The marking of items judged one by one: which are right, their count and
// percentage, and the answer each was judged on.
template <std::size_t Items>
Marking<Items> tally(const std::array<bool, Items> &right, const std::array<QString, Items> &answers)
{
    Marking<Items> marking;
    marking.right = right;
    for (std::size_t i = 0; i < Items; ++i) {
        marking.correct = std::uint8_t(marking.correct + (right[i] ? 1 : 0));
        marking.items.push_back({right[i], answers[i]});
    }
    marking.percent = percentOf(marking.correct, int(Items));
    return marking;
}

} // namespace scoring
