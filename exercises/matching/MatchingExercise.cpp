#include "exercises/matching/MatchingExercise.h"

#include "content/CourseText.h"

namespace matching {

Lengths expectedLengths()
{
    Lengths lengths{};
    for (int row = 0; row < kRows; ++row)
        lengths[row] = course::text(QString::fromLatin1(kDefinitionNames[kRightDefinition[row]])).length();
    return lengths;
}

Marking mark(const Captions &captions, const Lengths &expected)
{
    Marking m;
    for (int row = 0; row < kRows; ++row) {
        if (captions[row].length() == expected[row]) {
            m.right[row] = true;
            ++m.correct;
        }
    }
    m.percent = float(double(m.correct) / kRows * 100.0);
    return m;
}

} // namespace matching
