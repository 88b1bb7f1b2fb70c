/*
 * Checks frame timing, simulation steps and the end-of-frame wait against a clock the tests drive
 * by hand. The fixture installs its ManualClock before a test and removes it after, so time moves
 * by Advance, by the clock's sleeps and by one tick for each counter read. The controller is a
 * singleton shared by the tests, so a test that uses it starts with Initialize. The frame tests
 * then run StartFrame, work and EndFrame and read mDt, while the step tests write mDt themselves
 * and call TakeSimulationSteps.
 */
#include "Engine/Core/FrameRateController.h"
#include "Engine/Core/Stopwatch.h"
#include "Engine/Platform/Clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
class FrameRateControllerTest : public ::testing::Test
{
protected:
    void SetUp() override { SetClock(&mClock); }
    // mClock dies with the fixture, so the global clock pointer must stop referring to it here.
    void TearDown() override { SetClock(nullptr); }

    // The counter ticks at 1 MHz and moves one tick per read, so a resolution is 1 us.
    ManualClock mClock{1'000'000, 1};
};

struct WorkCase
{
    double work;
    double expectedDt;
};

void PrintTo(const WorkCase& c, std::ostream* os) { *os << c.work << " s of work"; }

class FrameTimeTest : public FrameRateControllerTest, public ::testing::WithParamInterface<WorkCase>
{
};

TEST_P(FrameTimeTest, NextFrameSeesAtLeastOneSixtiethAndNoClamp)
{
    FRC::FrameRateController& frc = FRC::FrameRateController::Instance();
    frc.Initialize();
    frc.StartFrame();
    EXPECT_DOUBLE_EQ(frc.mDt, 1.0 / 60.0) << "the first frame keeps the value from Initialize";
    mClock.Advance(GetParam().work);
    frc.EndFrame();
    frc.StartFrame();
    EXPECT_NEAR(frc.mDt, GetParam().expectedDt, 1e-5);
    EXPECT_GE(frc.mDt, 1.0 / 60.0);
    EXPECT_EQ(frc.mFrameCount, 3) << "first-frame mark plus two EndFrame calls";
}

// 5 ms of work is filled up to a sixtieth; 50 ms is already longer and is reported as it is; 2 s
// shows that no upper limit cuts a long frame.
INSTANTIATE_TEST_SUITE_P(Work, FrameTimeTest,
                         ::testing::Values(WorkCase{0.005, 1.0 / 60.0}, WorkCase{0.05, 0.05}, WorkCase{2.0, 2.0}));

TEST_F(FrameRateControllerTest, StopwatchMeasuresScaledSecondsSinceReset)
{
    Stopwatch watch;
    EXPECT_EQ(watch.mStart, 0.0);
    watch.Reset();
    mClock.Advance(1.5);
    EXPECT_NEAR(watch.Elapsed(), 1.5f, 1e-4f);
    // The scale is applied when the time is read, so the same 1.5 s turns into 3.0 without another
    // Reset.
    watch.mScale = 2.0f;
    EXPECT_NEAR(watch.Elapsed(), 3.0f, 1e-4f);
}

TEST_F(FrameRateControllerTest, NowSecondsIsWholeSecondsPlusRemainder)
{
    // Zero ticks per read keeps the counter exactly where it is set: 13,000,000 ticks at 4 MHz are
    // 3 whole seconds and 1,000,000 left over, or 0.25 s.
    ManualClock clock{4'000'000, 0};
    clock.mTicks = 3 * 4'000'000ull + 1'000'000ull;
    SetClock(&clock);
    EXPECT_DOUBLE_EQ(NowSeconds(), 3.25);
    // The local clock is destroyed before TearDown runs, so the global pointer goes back to the
    // fixture's clock first.
    SetClock(&mClock);
}

struct StepCase
{
    const char* what;
    std::vector<double> frames;
    std::vector<int> steps;
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.what; }

class SimulationStepTest : public FrameRateControllerTest, public ::testing::WithParamInterface<StepCase>
{
};

TEST_P(SimulationStepTest, SlowFramesRunTheStepsTheirTimeNeedsUpToFour)
{
    FRC::FrameRateController& frc = FRC::FrameRateController::Instance();
    frc.Initialize();
    std::vector<int> steps;
    for (double frame : GetParam().frames)
    {
        // Written anew for each frame, because TakeSimulationSteps leaves the length of one step
        // in mDt.
        frc.mDt = frame;
        steps.push_back(frc.TakeSimulationSteps());
        EXPECT_DOUBLE_EQ(frc.mDt, FRC::kSimulationStep) << "a step adds its own game time";
        if (frame > 0.0)
        {
            EXPECT_DOUBLE_EQ(frc.mFrameTime, frame);
        }
    }
    EXPECT_EQ(steps, GetParam().steps);
}

constexpr double kSixtieth = 1.0 / 60.0;

// At 40 fps a frame is 1.5 steps: the first runs 1 and keeps half, the second has 2 and runs both.
// The 0.5 s stall is worth 30 steps but runs 4 and drops the rest, so 0.04 s (2.4 steps) later
// still gives 2. In 300 frames the overshoot adds up to 0.9 ms, too little for an extra step.
INSTANTIATE_TEST_SUITE_P(
    Frames, SimulationStepTest,
    ::testing::Values(
        StepCase{"full speed, with the wait's overshoot", std::vector<double>(300, kSixtieth + 3e-6),
                 std::vector<int>(300, 1)},
        StepCase{"20 fps", {0.05, 0.05, 0.05}, {3, 3, 3}},
        StepCase{"30 fps", {1.0 / 30, 1.0 / 30, 1.0 / 30}, {2, 2, 2}},
        StepCase{"40 fps carries what is left of a step", {0.025, 0.025, 0.025, 0.025}, {1, 2, 1, 2}},
        StepCase{"a stall runs four steps and is not made up later", {0.5, kSixtieth, 0.04}, {4, 1, 2}},
        StepCase{"shorter than a step, or no measure at all", {0.001, 0.0, -1.0, std::nan("")}, {1, 1, 1, 1}}));

TEST_F(FrameRateControllerTest, AForgottenFrameIsOneStepAndDropsTheBacklog)
{
    FRC::FrameRateController& frc = FRC::FrameRateController::Instance();
    frc.Initialize();
    frc.mDt = 0.025;
    EXPECT_EQ(frc.TakeSimulationSteps(), 1);
    // Without this the 0.3 s would run four steps. The half step left by the first frame goes too,
    // so the next 0.025 s gives 1, and the one after gives 2 because carrying has started again.
    frc.ForgetFrame();
    frc.mDt = 0.3;
    EXPECT_EQ(frc.TakeSimulationSteps(), 1);
    frc.mDt = 0.025;
    EXPECT_EQ(frc.TakeSimulationSteps(), 1) << "the half step before the forgotten frame is gone";
    frc.mDt = 0.025;
    EXPECT_EQ(frc.TakeSimulationSteps(), 2);
}

struct WaitCase
{
    const char* what;
    FRC::FrameWait wait;
    // How late the clock's sleeps wake up.
    double oversleep;
    // Clock reads per frame of the wait at most (each read is 1 us here), from the third frame on.
    uint64_t maxReads;
    int minSleeps;
};

void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.what; }

class FrameWaitTest : public FrameRateControllerTest, public ::testing::WithParamInterface<WaitCase>
{
};

TEST_P(FrameWaitTest, KeepsTheSixtiethAndSpinsOnlyTheMargin)
{
    FRC::FrameRateController& frc = FRC::FrameRateController::Instance();
    frc.Initialize();
    frc.mWait = GetParam().wait;
    mClock.mOversleep = GetParam().oversleep;
    frc.StartFrame();
    for (int frame = 0; frame < 10; ++frame)
    {
        mClock.Advance(0.004);
        // The wait happens inside EndFrame, so counting reads around that call alone measures how
        // long it spun.
        const uint64_t readsBefore = mClock.mReads;
        frc.EndFrame();
        const uint64_t reads = mClock.mReads - readsBefore;
        frc.StartFrame();
        // The first frames may wake late while the margin learns the lateness.
        if (frame < 2)
            continue;
        EXPECT_NEAR(frc.mDt, 1.0 / 60.0, 1e-5) << "frame " << frame;
        EXPECT_GE(frc.mDt, 1.0 / 60.0);
        EXPECT_LE(reads, GetParam().maxReads) << "frame " << frame;
    }
    EXPECT_GE(mClock.mSleeps, GetParam().minSleeps);
    // The controller outlives the test, so the busy-wait must not stay on for the next one.
    frc.mWait = FRC::FrameWait::SleepThenSpin;
}

INSTANTIATE_TEST_SUITE_P(
    Waits, FrameWaitTest,
    ::testing::Values(
        // 12.7 ms of wait: the busy-wait reads the counter all the way.
        WaitCase{"busy-wait", FRC::FrameWait::BusyWait, 0.0, 13000, 0},
        // The shortest margin left: half a millisecond of spinning.
        WaitCase{"sleep, prompt wake-ups", FRC::FrameWait::SleepThenSpin, 0.0, 600, 100},
        WaitCase{"sleep, wake-ups 1 ms late", FRC::FrameWait::SleepThenSpin, 0.001, 800, 10},
        // Later than the first margin: the first frame is late, then the margin grows past it and
        // the last millisecond's sleep may end anywhere within it.
        WaitCase{"sleep, wake-ups 2.5 ms late", FRC::FrameWait::SleepThenSpin, 0.0025, 4000, 10}));

TEST_F(FrameRateControllerTest, AFrameLongerThanTheSixtiethNeitherSleepsNorSpins)
{
    FRC::FrameRateController& frc = FRC::FrameRateController::Instance();
    frc.Initialize();
    frc.StartFrame();
    mClock.Advance(0.03);
    const uint64_t readsBefore = mClock.mReads;
    frc.EndFrame();
    EXPECT_EQ(mClock.mSleeps, 0);
    EXPECT_LE(mClock.mReads - readsBefore, 3u);
    EXPECT_NEAR(frc.mDt, 0.03, 1e-5);
}
}
