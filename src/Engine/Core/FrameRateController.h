// FRC::FrameRateController paces the frame loop at no more than 60 frames per
// second, measures each frame, and decides how many fixed simulation steps
// the frame runs so that game time keeps up with real time.
//
// StartFrame at the start of a frame measures the previous one (its EndFrame
// wait included) into mDt; EndFrame at the end waits out the rest of 1/60 s.
// The wait sleeps until shortly before the deadline and busy-polls the clock
// for the rest, so the cadence stays as exact as a pure busy-wait without
// spinning a core for the whole wait. It sleeps in pieces of at most
// kMaxSleep: a long sleep wakes late far more often (on a virtual machine
// the idle core is handed away), a millisecond's rarely. How far before the
// deadline is learnt: the margin follows the worst wake-up lateness of the
// last few seconds, so a loaded machine spins a little longer rather than
// wake past the deadline. FrameWait::BusyWait keeps the
// old pure busy-wait for comparison (scripts/bench).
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

enum class FrameWait
{
    SleepThenSpin,
    BusyWait,
};

// The spin margin's bounds and its start: above a typical wake-up's lateness,
// below what a frame has to spare.
constexpr double kMinSpinMargin = 0.0005;
constexpr double kMaxSpinMargin = 0.004;
constexpr double kStartSpinMargin = 0.0015;
constexpr double kMaxSleep = 0.001;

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
    FrameWait mWait = FrameWait::SleepThenSpin;
    // Time left to spin after the sleep.
    double mSpinMargin = kStartSpinMargin;
    // The latest frames' worst wake-up lateness (about four seconds: a rare late
    // wake-up keeps the margin up long enough to matter), newest at mLateIndex.
    double mLateness[256] = {};
    int mLateIndex = 0;

protected:
    void SleepUntilNearly(double deadline);

    friend class ISingleton<FrameRateController>;
    FrameRateController() = default;
};
}
