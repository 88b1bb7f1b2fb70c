/*
 * Switches states in two steps: RequestState only records the wish, and the next Update exits the
 * old state, enters the new one and updates it in the same call.
 */
#include "Game/StateMachine/StateMachine.h"

StateMachine::~StateMachine() { ClearStates(); }

void StateMachine::Update()
{
    if (mNextState != mCurrentState)
    {
        if (mCurrentState)
            mCurrentState->Exit();
        // Read after Exit, so a request made while exiting decides which state is entered; one
        // made in Enter waits for the next Update.
        mCurrentState = mNextState;
        if (mCurrentState)
            mCurrentState->Enter();
    }
    if (mCurrentState)
        mCurrentState->OnUpdate();
}

void StateMachine::RequestState(State* next)
{
    if (!next)
        return;
    // A later request before Update replaces this one, and requesting the current state cancels a
    // pending switch.
    mNextState = next;
    mPreviousState = mCurrentState;
}

void StateMachine::ClearStates()
{
    mStates.clear();
    mCurrentState = nullptr;
    mNextState = nullptr;
    mInitialState = nullptr;
    // It would point at a destroyed state.
    mPreviousState = nullptr;
}
