/*
 * Times each frame against the clock, waits out the frame limit and converts the measured time
 * into whole simulation steps. mDt changes meaning on the way: EndFrame stores the measured
 * duration in it, then TakeSimulationSteps moves that to mFrameTime and leaves the step length in
 * mDt. Steps must therefore be taken once after StartFrame, before anything reads mDt as step
 * time.
 */
#include "Engine/Core/FrameRateController.h"

#include "Engine/Platform/Clock.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace FRC
{
bool FrameRateController::Initialize()
{
    mFrameCount = 0;
    mDt = 1.0 / 60.0;
    mMinFrameTime = 1.0 / 60.0;
    mFrameTime = mDt;
    mStepBacklog = 0.0;
    mForgetFrame = false;
    mSpinMargin = kStartSpinMargin;
    std::fill(std::begin(mLateness), std::end(mLateness), 0.0);
    return true;
}

void FrameRateController::StartFrame()
{
    // When the loop has already called EndFrame, the deadline is past and this call just measures
    // again, taking in the time since. The first frame has nothing to measure and keeps the mDt
    // set by Initialize.
    if (mFrameCount != 0)
        EndFrame();
    else
        mFrameCount = 1;
    mFrameStart = NowSeconds();
}

void FrameRateController::SleepUntilNearly(double deadline)
{
    Clock& clock = GetClock();
    double worstThisFrame = -1.0;
    for (;;)
    {
        const double before = NowSeconds();
        const double sleep = std::min(deadline - mSpinMargin - before, kMaxSleep);
        if (sleep <= 0.0)
            break;
        clock.Sleep(sleep);
        worstThisFrame = std::max(worstThisFrame, NowSeconds() - before - sleep);
    }
    // A frame that never slept says nothing about wake-ups, so the history and the margin stay as
    // they are.
    if (worstThisFrame < 0.0)
        return;
    mLateIndex = (mLateIndex + 1) % static_cast<int>(std::size(mLateness));
    mLateness[mLateIndex] = worstThisFrame;
    const double worst = *std::max_element(std::begin(mLateness), std::end(mLateness));
    // Room for a wake-up a little later than the worst lately seen.
    mSpinMargin = std::clamp(worst * 1.25 + 0.0002, kMinSpinMargin, kMaxSpinMargin);
}

void FrameRateController::EndFrame()
{
    if (mLockFrameRate && mWait == FrameWait::SleepThenSpin)
        SleepUntilNearly(mFrameStart + mMinFrameTime);
    do
    {
        mFrameEnd = NowSeconds();
        mDt = mFrameEnd - mFrameStart;
    } while (mLockFrameRate && mDt < mMinFrameTime);
    ++mFrameCount;
}

int FrameRateController::TakeSimulationSteps()
{
    double frame = std::isfinite(mDt) && mDt > 0.0 ? mDt : 0.0;
    mFrameTime = frame;
    mDt = kSimulationStep;
    // The busy-wait overshoots a little on every frame; that is not lost game time.
    if (frame < kSimulationStep + kPacingJitter)
        frame = kSimulationStep;
    if (mForgetFrame)
    {
        mForgetFrame = false;
        mStepBacklog = 0.0;
        frame = kSimulationStep;
    }
    // For example, a 0.040 s frame on an empty backlog is 2.4 steps: two run and about 0.0067 s is
    // carried over.
    mStepBacklog += frame;
    // A hair of slack, so that 0.05 s is three steps whatever the rounding.
    int steps = static_cast<int>(mStepBacklog / kSimulationStep + 1e-6);
    if (steps >= kMaxSimulationSteps)
    {
        mStepBacklog = 0.0;
        return kMaxSimulationSteps;
    }
    steps = std::max(steps, 1);
    // The slack above can grant a step the backlog falls just short of, so the remainder is kept
    // from going negative.
    mStepBacklog = std::max(0.0, mStepBacklog - steps * kSimulationStep);
    return steps;
}
}
