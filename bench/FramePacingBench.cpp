// Frame pacing: the real frame-rate controller on the real clock over 600
// frames of no work, and how far each frame interval lies past 1/60 s: from
// one frame's start to the next (what the player sees) and as mDt (what the
// game's timers add; it ends at the last clock read of the wait, so it misses
// the step from there to the next start). Argument 0 is the old pure
// busy-wait, whose error is the counter's read cost plus whatever the
// scheduler takes from the core; 1 the sleep-then-spin wait, which adds the
// lateness of wake-ups the margin did not cover. Median, 99th percentile and
// maximum in microseconds, and the CPU used as a share of one core; takes
// 10 s each, so one iteration. bench/pacing runs the same on the menu level.
//
// Usage: build/bench/bench/quib_bench --benchmark_filter=FramePacing
#include "Engine/Core/FrameRateController.h"
#include "BenchClock.h"
#include "Engine/Platform/Clock.h"

#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
constexpr int kFrames = 600;

void BM_FramePacing(benchmark::State& state)
{
    SetClock(nullptr);
    FRC::FrameRateController& frc = FRC::FrameRateController::Instance();
    // The collision cases before this one unlock the rate to step as fast as they can.
    const bool wasLocked = frc.mLockFrameRate;
    frc.mLockFrameRate = true;
    const FRC::FrameWait wasWait = frc.mWait;
    frc.mWait = state.range(0) == 0 ? FRC::FrameWait::BusyWait : FRC::FrameWait::SleepThenSpin;
    const double wallStart = Seconds(CLOCK_MONOTONIC);
    const double cpuStart = Seconds(CLOCK_PROCESS_CPUTIME_ID);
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
    const double cpuShare = (Seconds(CLOCK_PROCESS_CPUTIME_ID) - cpuStart) / (Seconds(CLOCK_MONOTONIC) - wallStart);
    frc.mLockFrameRate = wasLocked;
    frc.mWait = wasWait;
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
    state.counters["cpu_percent"] = cpuShare * 100.0;
}
}

BENCHMARK(BM_FramePacing)->ArgName("sleep")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);
