#include "Engine/Platform/Clock.h"

#include <chrono>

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

uint64_t ManualClock::Counter()
{
    const uint64_t value = mTicks;
    mTicks += mTicksPerRead;
    return value;
}

void ManualClock::Advance(double seconds)
{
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
