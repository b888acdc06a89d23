#pragma once

#include <algorithm>
#include <vector>

// The figures of the benchmark's table, apart from how they were measured.
namespace bench {

// The middle value; the mean of the two middle ones for an even count; 0 for none.
inline double median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    const auto middle = values.begin() + std::ptrdiff_t(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    if (values.size() % 2 == 1)
        return *middle;
    const double upper = *middle;
    const double lower = *std::max_element(values.begin(), middle);
    return (lower + upper) / 2.0;
}

inline double maximum(const std::vector<double> &values)
{
    return values.empty() ? 0.0 : *std::max_element(values.begin(), values.end());
}

// A figure against its goal: met when it is at most the limit.
inline const char *verdict(double figure, double limit)
{
    return figure <= limit ? "ok" : "MISSED";
}

// A measured length against its design length: met when it is off by at most
// `tolerance`, a fraction of the design length, either way.
inline const char *verdictNear(double measured, double design, double tolerance)
{
    const double off = measured > design ? measured - design : design - measured;
    return off <= design * tolerance ? "ok" : "MISSED";
}

} // namespace bench
