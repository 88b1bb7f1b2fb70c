// FRC::FrameRateController paces the frame loop at no more than 60 frames per
// second by busy-waiting, and measures each frame into mDt (seconds), which
// every timer, animation and movement of the game reads.
//
// StartFrame at the start of a frame measures the previous one (its EndFrame
// wait included); EndFrame at the end waits out the rest of 1/60 s. The time
// source is NowSeconds(), so a test that installs a ManualClock chooses frame
// times while the pacing stays exactly as in the game.
//
// Usage: FRC::FrameRateController::Instance().StartFrame(); ... float dt = float(FRC::FrameRateController::Instance().mDt);
#pragma once

#include "Engine/Core/Singleton.h"

namespace FRC
{
class FrameRateController : public ISingleton<FrameRateController>
{
public:
    virtual bool Initialize();
    virtual void StartFrame();
    void EndFrame();

    bool mLockFrameRate = true;
    double mDt = 0.0;
    int mFrameCount = 0;
    double mMinFrameTime = 0.0;
    double mFrameStart = 0.0;
    double mFrameEnd = 0.0;

protected:
    friend class ISingleton<FrameRateController>;
    FrameRateController() = default;
};
}
