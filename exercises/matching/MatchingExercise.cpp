/*
 * Judges a row by caption length alone: expectedLengths measures the right definitions in kPairs
 * order, mark compares each row's length, and scoring::tally receives the row verdicts.
 */
#include "exercises/matching/MatchingExercise.h"

#include "content/CourseText.h"

namespace matching {

Lengths expectedLengths()
{
    Lengths lengths{};
    for (int row = 0; row < kRows; ++row)
        lengths[row] = course::text(QString::fromLatin1(kPairs[row].definition)).length();
    return lengths;
}

Marking<kRows> mark(const Captions &captions, const Lengths &expected)
{
    std::array<bool, kRows> right{};
    for (int row = 0; row < kRows; ++row)
        right[row] = captions[row].length() == expected[row];
    return scoring::tally(right);
}

} // namespace matching
