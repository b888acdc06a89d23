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
        for (int listed = 1; listed <= kRows && !captions[row].isEmpty(); ++listed) {
            const int rowOfListed = [listed] {
                for (int r = 0; r < kRows; ++r)
                    if (rightDefinition(r) == listed)
                        return r;
                return 0;
            }();
            if (captions[row].length() == expected[rowOfListed])
                answers[row] = QString::number(listed);
        }
    }
    return scoring::tally(right, answers);
}

} // namespace matching
