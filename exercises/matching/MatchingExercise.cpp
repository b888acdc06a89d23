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
    std::array<QString, kRows> answers;
    for (int row = 0; row < kRows; ++row) {
        right[row] = captions[row].length() == expected[row];
        // The definition it holds is the one of that length: the one right on some row.
        for (int other = 0; other < kRows && !captions[row].isEmpty(); ++other)
            if (captions[row].length() == expected[other])
                answers[row] = QString::number(rightDefinition(other));
    }
    return scoring::tally(right, answers);
}

} // namespace matching
