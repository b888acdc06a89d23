/*
 * Turns a count of right items into a percentage.
 */
#include "frame/Marking.h"

namespace scoring {

float percentOf(int correct, int items)
{
    // Dividing as double keeps the fraction: 3 of 5 gives 60, not 0.
    return float(double(correct) / items * 100.0);
}

} // namespace scoring
