// FRC::FrameRateController paces the frame loop at no more than 60 frames per
// second by busy-waiting, measures each frame, and decides how many fixed
// simulation steps the frame runs so that game time keeps up with real time.
//
// StartFrame at the start of a frame measures the previous one (its EndFrame
// wait included) into mDt; EndFrame at the end waits out the rest of 1/60 s.
// The time source is NowSeconds(), so a test that installs a ManualClock
// chooses frame times while the pacing stays exactly as in the game.
//
// TakeSimulationSteps, right after StartFrame, turns the measured frame into
// 1 to kMaxSimulationSteps steps of kSimulationStep each: a slow frame runs
// as many steps as its time needs, and what is left of a step waits for the
// next frame. A frame within kPacingJitter of one step is exactly one step,
// so a game at full speed never drifts into an extra step; a frame that
// needs more than the maximum runs the maximum and the rest is dropped (the
// game slows down instead of falling ever further behind); the frame of a
// level load counts as one step (ForgetFrame). It keeps the
// measurement in mFrameTime and sets mDt to kSimulationStep: what every
// timer adds in one step is the step's own game time.
//
// Usage: frc.StartFrame(); const int steps = frc.TakeSimulationSteps(); ... float dt = float(frc.mDt);
#pragma once

#include "Engine/Core/Singleton.h"

namespace FRC
{
constexpr double kSimulationStep = 1.0 / 60.0;
constexpr int kMaxSimulationSteps = 4;
constexpr double kPacingJitter = 0.001;

class FrameRateController : public ISingleton<FrameRateController>
{
public:
    virtual bool Initialize();
    virtual void StartFrame();
    void EndFrame();
    // Steps for the frame just measured; sets mDt to one step's time.
    int TakeSimulationSteps();
    // The frame being timed is no game time (a level load): the next frame
    // runs one step whatever it measures, and the backlog is dropped.
    void ForgetFrame() { mForgetFrame = true; }

    bool mLockFrameRate = true;
    double mDt = 0.0;
    int mFrameCount = 0;
    double mMinFrameTime = 0.0;
    double mFrameStart = 0.0;
    double mFrameEnd = 0.0;
    // The measured duration of the frame, kept when mDt becomes the step time.
    double mFrameTime = 0.0;
    // Measured time not yet run as a step, under one step.
    double mStepBacklog = 0.0;
    bool mForgetFrame = false;

protected:
    friend class ISingleton<FrameRateController>;
    FrameRateController() = default;
};
}
