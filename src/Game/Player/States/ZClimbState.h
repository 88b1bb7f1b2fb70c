// PlayerSM::ZClimb_State: the player climbing a background area, moving
// freely in four directions without gravity. It never ends by itself: the
// area's ZClimbableObject sends the player to Idle when they part.
//
// Usage: machine->ChangeState<PlayerSM::ZClimb_State>();
#pragma once

#include "Engine/Objects/WeakRef.h"
#include "Game/Player/States/PlayerState.h"

namespace PlayerSM
{
class ZClimb_State : public PlayerState
{
public:
    ZClimb_State() { mSize = {300.0f, 300.0f}; }
    void Init() override;
    void OnEnter() override;
    void OnExit() override;
    void OnUpdate() override;

    WeakRef<GameObject> mSurface;
};
}
