// RateSearch: finds the largest sprite count whose median frame time holds a
// frame rate, for any renderer given as "set the count, draw one frame".
// Counts double until a probe misses, then the gap is halved down to 2 %.
// Each probe warms up, then times whole frames (update, draw, swap, finish)
// on the steady clock, in a few spans; the probe's time is the median of the
// span that went fastest. Other work on a shared machine only ever slows a
// span down (llvmpipe waits for its slowest thread), so the fastest span is
// the renderer's own cost and one stall cannot end a search early.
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
    int mTimedFrames = 30;
    int mSpans = 3;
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
        double median = 0.0;
        for (int span = 0; span < std::max(mSpans, 1); ++span)
        {
            std::vector<double> times;
            for (int i = 0; i < mTimedFrames; ++i)
            {
                const auto start = std::chrono::steady_clock::now();
                mFrame();
                times.push_back(
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            }
            std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
            median = span == 0 ? times[times.size() / 2] : std::min(median, times[times.size() / 2]);
        }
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
