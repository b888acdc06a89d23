#pragma once

#include <QString>

#include <array>
#include <cstdint>

namespace matching {

constexpr int kRows = 5;

// The captions of the five drop targets, rows 1..5 from the top.
using Captions = std::array<QString, kRows>;
// For each row, the number of characters of its right definition.
using Lengths = std::array<qsizetype, kRows>;

// The course texts of the definitions, by the content name of each.
inline constexpr std::array<const char *, kRows> kDefinitionNames = {
    "matching-dumping", "matching-tax-privileges", "matching-subsidies", "matching-import-quotas",
    "matching-customs-duty"};

// The definition that is right for each row, as an index into kDefinitionNames.
inline constexpr std::array<int, kRows> kRightDefinition = {3, 4, 0, 2, 1};

// The expected caption length of each row, read from the supplied definitions.
Lengths expectedLengths();

struct Marking {
    std::array<bool, kRows> right{};
    std::uint8_t correct = 0;
    float percent = 0.0f;
};

// A row is right when its target holds exactly as many characters as its right
// definition; the definitions' lengths all differ, so only that text passes.
Marking mark(const Captions &captions, const Lengths &expected);

} // namespace matching
