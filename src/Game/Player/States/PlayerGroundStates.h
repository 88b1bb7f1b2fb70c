// The player on the ground: standing (Idle_State) and walking
// (MoveLeft_State, MoveRight_State). Standing brakes with friction and
// starts jumps and walks; walking sets the speed to the limit at once and
// plays the footstep loop exactly while it lasts. Losing the floor in any of
// them starts a fall.
//
// Usage: machine->ChangeState<PlayerSM::Idle_State>();
#pragma once

#include "Game/Player/States/PlayerState.h"

class SoundVoice;

namespace PlayerSM
{
class Idle_State : public PlayerState
{
public:
    void Init() override;
    void OnEnter() override;
    void OnUpdate() override;

    bool mTurnedRight = false;

protected:
    void OnStarted(OnCollisionStarted* event) override;
    void OnPersisted(OnCollisionPersisted* event) override;
    void OnEnded(OnCollisionEnded* event) override;
};

// The two walk directions share one body; direction -1 is left, +1 right.
class Walk_State : public PlayerState
{
public:
    void OnEnter() override;
    void OnExit() override;
    void OnUpdate() override;

    // Never owned: a voice of the sound system's pool, or null.
    SoundVoice* mSound = nullptr;

protected:
    void InitWalk(const char* name, float direction, char key);
    void OnEnded(OnCollisionEnded* event) override;

private:
    float mDirection = 1.0f;
    char mKey = 'D';
};

class MoveLeft_State : public Walk_State
{
public:
    void Init() override { InitWalk("MoveLeft_State", -1.0f, 'A'); }
};

class MoveRight_State : public Walk_State
{
public:
    void Init() override { InitWalk("MoveRight_State", 1.0f, 'D'); }
};
}
