#include "Engine/Core/FrameRateController.h"

#include "Engine/Platform/Clock.h"

#include <algorithm>
#include <cmath>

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
    return true;
}

void FrameRateController::StartFrame()
{
    if (mFrameCount != 0)
        EndFrame();
    else
        mFrameCount = 1;
    mFrameStart = NowSeconds();
}

void FrameRateController::EndFrame()
{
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
    mStepBacklog += frame;
    // A hair of slack, so that 0.05 s is three steps whatever the rounding.
    int steps = static_cast<int>(mStepBacklog / kSimulationStep + 1e-6);
    if (steps >= kMaxSimulationSteps)
    {
        mStepBacklog = 0.0;
        return kMaxSimulationSteps;
    }
    steps = std::max(steps, 1);
    mStepBacklog = std::max(0.0, mStepBacklog - steps * kSimulationStep);
    return steps;
}
}
