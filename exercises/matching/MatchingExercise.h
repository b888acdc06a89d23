#pragma once

#include "app/Module1.h"
#include "frame/Marking.h"

#include <QString>

#include <array>
#include <string_view>

namespace matching {

constexpr int kRows = lesson::itemsOf(&Module1::MatchingResult);

// The captions of the five drop targets, rows 1..5 from the top.
using Captions = std::array<QString, kRows>;
// For each row, the number of characters of its right definition.
using Lengths = std::array<qsizetype, kRows>;

// The pairs to match, rows 1..5 from the top: a term and the content name of
// the course text that defines it.
struct Pair {
    const char *term;
    const char *definition;
};
inline constexpr auto kPairs = std::to_array<Pair>({
    {"Імпортні квоти", "matching-import-quotas"},
    {"Мито", "matching-customs-duty"},
    {"Демпінг", "matching-dumping"},
    {"Субсидії вітчизняним виробникам", "matching-subsidies"},
    {"Податкові пільги", "matching-tax-privileges"},
});
static_assert(kPairs.size() == kRows);

// The definitions in the order the screen lists them, from the top.
inline constexpr auto kDefinitionNames = std::to_array<const char *>(
    {"matching-dumping", "matching-tax-privileges", "matching-subsidies", "matching-import-quotas",
     "matching-customs-duty"});
static_assert(kDefinitionNames.size() == kRows);

// Every listed definition is the right one of exactly one pair.
static_assert([] {
    for (const char *name : kDefinitionNames) {
        int pairs = 0;
        for (const Pair &pair : kPairs)
            pairs += std::string_view(pair.definition) == name ? 1 : 0;
        if (pairs != 1)
            return false;
    }
    return true;
}());

// The number, 1..5 in the order listed, of the definition that is right on `row`.
constexpr int rightDefinition(int row)
{
    for (int k = 0; k < kRows; ++k)
        if (std::string_view(kDefinitionNames[k]) == kPairs[row].definition)
            return k + 1;
    return 0;
}

// The expected caption length of each row, read from the supplied definitions.
Lengths expectedLengths();

// A row is right when its target holds exactly as many characters as its right
// definition; the definitions' lengths all differ, so only that text passes.
// Each row's answer is the number of the definition it holds, "" for none.
Marking<kRows> mark(const Captions &captions, const Lengths &expected);

} // namespace matching
