#include "Engine/Core/FrameRateController.h"
#include "Engine/Core/Stopwatch.h"
#include "Engine/Platform/Clock.h"

#include <gtest/gtest.h>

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
}
