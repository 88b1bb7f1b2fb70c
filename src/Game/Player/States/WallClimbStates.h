// The player on a wall: climbing up or down it (VerticalClimb_State) and
// resting on it (Idle_VerticalClimb_State). Gravity is off; the transform
// moves by a fixed step and stops where the player's quarter would pass the
// wall's top or bottom. A new press of the key pointing away from the wall
// pushes off into a fall; reaching a floor while climbing ends in Idle.
//
// Usage: auto* s = machine->GetState<PlayerSM::VerticalClimb_State>(); s->mSurface = wall; machine->ChangeState<...>();
#pragma once

#include "Engine/Objects/WeakRef.h"
#include "Game/Player/States/PlayerState.h"

class SoundVoice;

namespace PlayerSM
{
class VerticalClimb_State : public PlayerState
{
public:
    VerticalClimb_State() { mSize = {125.0f, 180.0f}; }
    void Init() override;
    void OnEnter() override;
    void OnExit() override;
    void OnUpdate() override;

    // The climbing loop; a pool voice, never owned.
    SoundVoice* mSound = nullptr;
    WeakRef<GameObject> mSurface;
    bool mBlockedUp = false;
    bool mBlockedDown = false;
    bool mUpAnimSet = false;
    bool mDownAnimSet = false;

protected:
    void OnStarted(OnCollisionStarted* event) override;

private:
    void SetClimbLook(float width, float height, int frames, float duration, const std::vector<float>& delays,
                      const char* body, const char* head);
};

class Idle_VerticalClimb_State : public PlayerState
{
public:
    Idle_VerticalClimb_State() { mSize = {125.0f, 180.0f}; }
    void Init() override;
    void OnEnter() override;
    void OnExit() override;
    void OnUpdate() override;
};

// True when the key was pressed this frame and points away from the wall at wallX.
bool PushesOffWall(float playerX, float wallX);
}
