// The high-resolution monotonic counter behind every timer of the game.
//
// The real game reads SteadyClock; a test installs a ManualClock so that frame
// times are chosen rather than measured. SetClock does not take ownership;
// SetClock(nullptr) restores the steady clock.
//
// Usage: ManualClock clock(1'000'000); SetClock(&clock); clock.Advance(0.05); ... SetClock(nullptr);
#pragma once

#include <cstdint>

class Clock
{
public:
    virtual ~Clock() = default;
    virtual uint64_t Counter() = 0;
    // Ticks per second; asked on every conversion, as a counter may change rate.
    virtual uint64_t Frequency() = 0;
    // Gives the core away for about that long (the OS may wake the thread late).
    virtual void Sleep(double seconds) = 0;
};

class SteadyClock : public Clock
{
public:
    uint64_t Counter() override;
    uint64_t Frequency() override;
    void Sleep(double seconds) override;
};

// A counter that moves only when told, plus mTicksPerRead on every read so that
// a busy-wait on it always ends. Sleep moves it by the time asked plus
// mOversleep, the lateness of a scheduler's wake-up.
class ManualClock : public Clock
{
public:
    explicit ManualClock(uint64_t frequency = 1'000'000, uint64_t ticksPerRead = 1)
        : mFrequency(frequency), mTicksPerRead(ticksPerRead) {}

    uint64_t Counter() override;
    uint64_t Frequency() override { return mFrequency; }
    void Sleep(double seconds) override;
    void Advance(double seconds);

    uint64_t mTicks = 0;
    uint64_t mFrequency;
    uint64_t mTicksPerRead;
    double mOversleep = 0.0;
    uint64_t mReads = 0;
    int mSleeps = 0;
};

Clock& GetClock();
void SetClock(Clock* clock);

// The counter in seconds, as whole seconds plus the remainder so that large
// counter values keep their precision.
double NowSeconds();
