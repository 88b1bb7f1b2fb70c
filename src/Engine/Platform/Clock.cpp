/*
 * Supplies time to its callers as a tick count divided by a frequency. SetClock stores a global
 * pointer, GetClock falls back to one steady clock while that pointer is null, and NowSeconds
 * reads through GetClock, so installing a manual clock changes its result too.
 */
#include "Engine/Platform/Clock.h"

#include <chrono>

#include <sys/prctl.h>
#include <time.h>

namespace
{
Clock* gCurrentClock = nullptr;
}

uint64_t SteadyClock::Counter()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

uint64_t SteadyClock::Frequency() { return 1'000'000'000ull; }

void SteadyClock::Sleep(double seconds)
{
    // Linux wakes a sleeper up to 50 us late by default to batch timers; the frame wait wants its time.
    static const bool slackSet = prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL) == 0;
    (void)slackSet;
    // Written as a negation so that NaN returns here as well as zero and negative times.
    if (!(seconds > 0.0))
        return;
    const auto nanoseconds = static_cast<long long>(seconds * 1e9);
    timespec wait{static_cast<time_t>(nanoseconds / 1'000'000'000), static_cast<long>(nanoseconds % 1'000'000'000)};
    nanosleep(&wait, nullptr);
}

uint64_t ManualClock::Counter()
{
    // The caller gets the value before the step: with mTicks 10 and mTicksPerRead 1 it reads 10
    // and leaves 11.
    const uint64_t value = mTicks;
    mTicks += mTicksPerRead;
    ++mReads;
    return value;
}

void ManualClock::Sleep(double seconds)
{
    ++mSleeps;
    if (seconds > 0.0)
        Advance(seconds + mOversleep);
}

void ManualClock::Advance(double seconds)
{
    // The 0.5 rounds to the nearest tick, as the cast alone would cut a product of 49999.99 to
    // 49999.
    mTicks += static_cast<uint64_t>(seconds * static_cast<double>(mFrequency) + 0.5);
}

Clock& GetClock()
{
    static SteadyClock steady;
    return gCurrentClock ? *gCurrentClock : steady;
}

void SetClock(Clock* clock) { gCurrentClock = clock; }

double NowSeconds()
{
    Clock& clock = GetClock();
    const uint64_t counter = clock.Counter();
    const uint64_t frequency = clock.Frequency();
    if (frequency == 0)
        return 0.0;
    return static_cast<double>(counter / frequency) +
           static_cast<double>(counter % frequency) / static_cast<double>(frequency);
}
