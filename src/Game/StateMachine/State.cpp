/*
 * Wraps the overridable hooks with the bookkeeping of mTimeInState.
 */
#include "Game/StateMachine/State.h"

#include "Engine/Core/FrameRateController.h"

void State::Enter()
{
    mTimeInState = 0.0;
    OnEnter();
}

void State::Exit() { OnExit(); }

void State::TimedUpdate()
{
    // Added first, so OnUpdate sees a time that includes this frame.
    mTimeInState += FRC::FrameRateController::Instance().mDt;
    OnUpdate();
}
