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

INSTANTIATE_TEST_SUITE_P(Work, FrameTimeTest,
                         ::testing::Values(WorkCase{0.005, 1.0 / 60.0}, WorkCase{0.05, 0.05}, WorkCase{2.0, 2.0}));

TEST_F(FrameRateControllerTest, StopwatchMeasuresScaledSecondsSinceReset)
{
    Stopwatch watch;
    EXPECT_EQ(watch.mStart, 0.0);
    watch.Reset();
    mClock.Advance(1.5);
    EXPECT_NEAR(watch.Elapsed(), 1.5f, 1e-4f);
    watch.mScale = 2.0f;
    EXPECT_NEAR(watch.Elapsed(), 3.0f, 1e-4f);
}

TEST_F(FrameRateControllerTest, NowSecondsIsWholeSecondsPlusRemainder)
{
    ManualClock clock{4'000'000, 0};
    clock.mTicks = 3 * 4'000'000ull + 1'000'000ull;
    SetClock(&clock);
    EXPECT_DOUBLE_EQ(NowSeconds(), 3.25);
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
    frc.ForgetFrame();
    frc.mDt = 0.3;
    EXPECT_EQ(frc.TakeSimulationSteps(), 1);
    frc.mDt = 0.025;
    EXPECT_EQ(frc.TakeSimulationSteps(), 1) << "the half step before the forgotten frame is gone";
    frc.mDt = 0.025;
    EXPECT_EQ(frc.TakeSimulationSteps(), 2);
}
}
