// RateSearch: finds the largest sprite count whose median frame time holds a
// frame rate, for any renderer given as "set the count, draw one frame".
// Counts double until a probe misses, then the gap is halved down to 2 %.
// Each probe warms up, then times whole frames (update, draw, swap, finish)
// on the steady clock.
//
// Usage: RateSearch s; s.mSetCount = [&](size_t n) {...}; s.mFrame = [&] {...}; size_t n = s.Run(60.0);
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

class RateSearch
{
public:
    std::function<void(size_t)> mSetCount;
    std::function<void()> mFrame;
    int mWarmUpFrames = 15;
    int mTimedFrames = 45;
    size_t mStart = 1000;
    size_t mLimit = size_t{1} << 21;
    // Printed before each probe line; empty for no lines.
    const char* mLabel = "";

    // Median frame time in milliseconds at count sprites.
    double Probe(size_t count)
    {
        mSetCount(count);
        for (int i = 0; i < mWarmUpFrames; ++i)
            mFrame();
        std::vector<double> times;
        for (int i = 0; i < mTimedFrames; ++i)
        {
            const auto start = std::chrono::steady_clock::now();
            mFrame();
            times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
        const double median = times[times.size() / 2];
        if (*mLabel)
            std::printf("%s %zu sprites: %.2f ms\n", mLabel, count, median);
        return median;
    }

    size_t Run(double framesPerSecond)
    {
        const double budget = 1000.0 / framesPerSecond;
        size_t held = 0;
        size_t missed = mStart;
        while (missed <= mLimit && Probe(missed) <= budget)
        {
            held = missed;
            missed *= 2;
        }
        if (missed > mLimit)
            return held;
        while (missed - held > std::max<size_t>(held / 50, 1))
        {
            const size_t middle = held + (missed - held) / 2;
            if (Probe(middle) <= budget)
                held = middle;
            else
                missed = middle;
        }
        return held;
    }
};
