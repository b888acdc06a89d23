#pragma once

#include "app/Module1.h"
#include "frame/Marking.h"

#include <QString>

#include <array>

namespace matching {

constexpr int kRows = lesson::itemsOf(&Module1::MatchingResult);

// The captions of the five drop targets, rows 1..5 from the top.
using Captions = std::array<QString, kRows>;
// For each row, the number of characters of its right definition.
using Lengths = std::array<qsizetype, kRows>;

// The course texts of the definitions, by the content name of each.
inline constexpr auto kDefinitionNames = std::to_array<const char *>(
    {"matching-dumping", "matching-tax-privileges", "matching-subsidies", "matching-import-quotas",
     "matching-customs-duty"});
static_assert(kDefinitionNames.size() == kRows);

// The definition that is right for each row, as an index into kDefinitionNames.
inline constexpr auto kRightDefinition = std::to_array({3, 4, 0, 2, 1});
static_assert(kRightDefinition.size() == kRows);

// The expected caption length of each row, read from the supplied definitions.
Lengths expectedLengths();

// A row is right when its target holds exactly as many characters as its right
// definition; the definitions' lengths all differ, so only that text passes.
Marking<kRows> mark(const Captions &captions, const Lengths &expected);

} // namespace matching
