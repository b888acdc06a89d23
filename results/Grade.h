#pragma once

#include "ui/VbColour.h"

#include <QString>

#include <optional>

// The grade on the 12-point school scale for a number of correct answers out of
// the lesson's items (lesson::kLessonItems).
struct Grade {
    double value = 0.0;           // correct answers / a tenth of the items + 1, before rounding
    QString caption;              // "Оцінка    " and the value rounded, an exact half up
    std::optional<VbColour> band; // colour of the band beside it; none leaves the band as it is
};

namespace results {

Grade gradeFor(int totalCorrect);

// The band's colour for a grade value rounded to the nearest whole, an exact half
// to the even neighbour; grades off the scale have no colour.
std::optional<VbColour> bandColour(double gradeValue);

// That colour in words, as the band is spoken ("зелена"); empty with no colour.
QString bandColourName(double gradeValue);

} // namespace results
