// The player off the ground: the jump from its take-off crouch to the apex
// (Elevating_Jump_State), the fall with its air control (Falling_Jump_State),
// the short landing (Landing_Jump_State) and the pull of the tongue
// (Propulsed_State). A jump is one large acceleration pulse on the fifth
// update of the take-off; a landing always lasts five updates.
//
// Usage: machine->ChangeState<PlayerSM::Falling_Jump_State>();
#pragma once

#include "Game/Player/States/PlayerState.h"

class SoundVoice;
struct CollisionEvent;

namespace PlayerSM
{
class Elevating_Jump_State : public PlayerState
{
public:
    Elevating_Jump_State() { mSize = {200.0f, 180.0f}; }
    void Init() override;
    void OnEnter() override;
    void OnExit() override;
    void OnUpdate() override;

    float mJumpDelayTimer = 0.0f;
    bool mJumpPending = true;
    float mJumpDelay = 0.05f;
    // Left set when the jump ends other than by falling: the next take-off is immediate.
    bool mJumpDelayDone = false;
    float mAirAcceleration = 30.0f;
};

class Falling_Jump_State : public PlayerState
{
public:
    Falling_Jump_State() { mSize = {110.0f, 180.0f}; }
    void Init() override;
    void OnEnter() override;
    void OnExit() override;
    void OnUpdate() override;

    float mAirAcceleration = 30.0f;
    // The landing sound played last; a pool voice, never owned.
    SoundVoice* mSound = nullptr;

protected:
    void OnStarted(OnCollisionStarted* event) override;
    void OnPersisted(OnCollisionPersisted* event) override;

private:
    void Land(CollisionEvent* event);
};

class Landing_Jump_State : public PlayerState
{
public:
    Landing_Jump_State() { mSize = {125.0f, 180.0f}; }
    void Init() override;
    void OnEnter() override;
    void OnUpdate() override;

    float mLandingTimer = 0.0f;
    float mLandingTime = 0.05f;
};

class Propulsed_State : public PlayerState
{
public:
    Propulsed_State() { mSize = {105.0f, 180.0f}; }
    void Init() override;
    void OnEnter() override;
    void OnExit() override;
    void OnUpdate() override;

    Vec2 mPropelDirection{0.0f, 0.0f};
};

// Falling and landing keep the flip flag's side: +width facing right, -width facing left.
void SetSideScale(PlayerState& state, float width, float height);
}
