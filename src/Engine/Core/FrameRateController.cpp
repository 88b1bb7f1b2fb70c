#include "Engine/Core/FrameRateController.h"

#include "Engine/Platform/Clock.h"

namespace FRC
{
bool FrameRateController::Initialize()
{
    mFrameCount = 0;
    mDt = 1.0 / 60.0;
    mMinFrameTime = 1.0 / 60.0;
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
}
