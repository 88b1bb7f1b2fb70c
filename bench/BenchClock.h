// BenchClock: the clocks and the percentile every benchmark program reports
// with, so their figures are taken and ranked the same way.
//
// Usage: double t0 = Seconds(CLOCK_MONOTONIC); ... double p99 = Percentile(sortedSamples, 0.99);
#pragma once

#include <algorithm>
#include <cmath>
#include <ctime>
#include <vector>

inline double Seconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The value at fraction q of a sorted, non-empty list (nearest rank).
inline double Percentile(const std::vector<double>& sorted, double q)
{
    const size_t rank = static_cast<size_t>(std::ceil(q * static_cast<double>(sorted.size())));
    return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}
