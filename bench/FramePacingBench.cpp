// Frame pacing: the real frame-rate controller on the real clock over 600
// frames of no work, and how far each frame interval lies past 1/60 s: from
// one frame's start to the next (what the player sees) and as mDt (what the
// game's timers add; it ends at the last clock read of the wait, so it misses
// the step from there to the next start). The wait busy-polls the counter, so
// the error is the counter's read cost plus whatever the scheduler takes from
// the core. Median, 99th percentile and maximum in microseconds; takes 10 s,
// so one iteration.
//
// Usage: build/bench/bench/quib_bench --benchmark_filter=FramePacing
#include "Engine/Core/FrameRateController.h"
#include "Engine/Platform/Clock.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
constexpr int kFrames = 600;

// The value at fraction q of a sorted list (nearest rank).
double Percentile(const std::vector<double>& sorted, double q)
{
    const size_t rank = static_cast<size_t>(std::ceil(q * static_cast<double>(sorted.size())));
    return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

void BM_FramePacing(benchmark::State& state)
{
    SetClock(nullptr);
    FRC::FrameRateController& frc = FRC::FrameRateController::Instance();
    // The collision cases before this one unlock the rate to step as fast as they can.
    const bool wasLocked = frc.mLockFrameRate;
    frc.mLockFrameRate = true;
    std::vector<double> intervalErrors;
    std::vector<double> dtErrors;
    intervalErrors.reserve(kFrames);
    dtErrors.reserve(kFrames);
    for (auto _ : state)
    {
        frc.Initialize();
        // The first StartFrame only marks the start; each later one measures a frame.
        frc.StartFrame();
        double previousStart = frc.mFrameStart;
        for (int frame = 0; frame < kFrames; ++frame)
        {
            frc.StartFrame();
            intervalErrors.push_back(frc.mFrameStart - previousStart - frc.mMinFrameTime);
            dtErrors.push_back(frc.mDt - frc.mMinFrameTime);
            previousStart = frc.mFrameStart;
        }
    }
    frc.mLockFrameRate = wasLocked;
    std::sort(intervalErrors.begin(), intervalErrors.end());
    std::sort(dtErrors.begin(), dtErrors.end());
    state.counters["frames"] = static_cast<double>(intervalErrors.size());
    // Start to start: the cadence the player sees.
    state.counters["median_us"] = Percentile(intervalErrors, 0.5) * 1e6;
    state.counters["p99_us"] = Percentile(intervalErrors, 0.99) * 1e6;
    state.counters["max_us"] = intervalErrors.back() * 1e6;
    // mDt: what the game's timers add.
    state.counters["dt_median_us"] = Percentile(dtErrors, 0.5) * 1e6;
    state.counters["dt_max_us"] = dtErrors.back() * 1e6;
}
}

BENCHMARK(BM_FramePacing)->Iterations(1)->Unit(benchmark::kMillisecond);
