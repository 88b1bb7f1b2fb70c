// The player on a ceiling: moving along it (HorizontalClimb_State), hanging
// still (Idle_HorizontalClimb_State) and letting go (AnticipationLeave_
// HorizontalClimb_State, which drops into a fall on its fifth update).
// Gravity is off throughout; the player's transform moves by a fixed step and
// stops where its leading quarter would pass the ceiling's edge.
//
// Usage: auto* s = machine->GetState<PlayerSM::HorizontalClimb_State>(); s->mSurface = ceiling; machine->ChangeState<...>();
#pragma once

#include "Engine/Objects/WeakRef.h"
#include "Game/Player/States/PlayerState.h"

class SoundVoice;

namespace PlayerSM
{
class HorizontalClimb_State : public PlayerState
{
public:
    HorizontalClimb_State() { mSize = {200.0f, 180.0f}; }
    void Init() override;
    void OnEnter() override;
    void OnExit() override;
    void OnUpdate() override;

    // The climbing loop; a pool voice, never owned.
    SoundVoice* mSound = nullptr;
    WeakRef<GameObject> mSurface;
    bool mBlockedRight = false;
    bool mBlockedLeft = false;
};

class Idle_HorizontalClimb_State : public PlayerState
{
public:
    Idle_HorizontalClimb_State() { mSize = {200.0f, 180.0f}; }
    void Init() override;
    void OnEnter() override;
    void OnUpdate() override;
};

class AnticipationLeave_HorizontalClimb_State : public PlayerState
{
public:
    AnticipationLeave_HorizontalClimb_State() { mSize = {200.0f, 180.0f}; }
    void Init() override;
    void OnEnter() override;
    void OnExit() override;
    void OnUpdate() override;

    float mLeaveTime = 0.05f;
    float mLeaveTimer = 0.0f;
};
}
