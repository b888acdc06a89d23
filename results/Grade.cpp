#include "results/Grade.h"

#include "app/Module1.h"
#include "app/NumberFormat.h"

#include <cmath>

namespace {
constexpr VbColour kBrown = 0x00004080;
// Every tenth of the lesson's items right is one point above 1.
constexpr double kItemsPerPoint = lesson::kLessonItems / 10.0;

// Independent of the floating-point rounding mode in force.
double roundHalfToEven(double x)
{
    const double nearest = std::round(x);
    if (std::fabs(x - std::trunc(x)) == 0.5)
        return 2.0 * std::round(x / 2.0);
    return nearest;
}
} // namespace

namespace results {

std::optional<VbColour> bandColour(double gradeValue)
{
    const double rounded = roundHalfToEven(gradeValue);
    if (rounded < 1.0 || rounded > 12.0)
        return std::nullopt;
    if (rounded <= 3.0)
        return vb::Black;
    if (rounded <= 6.0)
        return kBrown;
    if (rounded <= 9.0)
        return vb::Red;
    return vb::Green;
}

QString bandColourName(double gradeValue)
{
    const std::optional<VbColour> band = bandColour(gradeValue);
    if (!band)
        return {};
    if (*band == vb::Black)
        return QStringLiteral("чорна");
    if (*band == kBrown)
        return QStringLiteral("коричнева");
    if (*band == vb::Red)
        return QStringLiteral("червона");
    return QStringLiteral("зелена");
}

Grade gradeFor(int totalCorrect)
{
    Grade grade;
    grade.value = totalCorrect / kItemsPerPoint + 1.0;
    grade.caption = QStringLiteral("Оцінка    ") + numfmt::nearestWhole(grade.value);
    grade.band = bandColour(grade.value);
    return grade;
}

} // namespace results
