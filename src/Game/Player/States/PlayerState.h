// PlayerSM::PlayerState: the base of the player's states. It adds what every
// player state keeps: the quad size the collider is kept in proportion to,
// the player's body animation and rigid body, and the facing window that
// lets the sprite follow the motion during a state's first updates.
//
// States reach their machine through Machine(), which also fills
// PlayerStateMachine::sInstance when that is still empty. Collision handlers
// registered with RegisterCollisionHandlers act only while their state is
// current (IsCurrent).
//
// Usage: class Idle_State : public PlayerState { void Init() override { InitPlayerState("Idle_State", {105, 180}); } };
#pragma once

#include "Engine/Core/Vector.h"
#include "Engine/Objects/WeakRef.h"
#include "Game/StateMachine/AnimState.h"

#include <string>

class PlayerStateMachine;
class GameObject;
struct RigidBody;
struct OnCollisionStarted;
struct OnCollisionPersisted;
struct OnCollisionEnded;

namespace Graphics
{
class AnimComp;
}

namespace PlayerSM
{
class PlayerState : public AnimState
{
public:
    PlayerStateMachine* Machine();
    GameObject* Player();
    Graphics::AnimComp* Anim() const { return mAnim.Get(); }
    RigidBody* Body() const { return mBody.Get(); }
    bool IsCurrent() const;

    // If mFacingTimer is below mFacingWindow: UpdateFacing and advance the timer.
    void FacingWindow();

    Vec2 mSize{0.0f, 0.0f};
    WeakRef<Graphics::AnimComp> mAnim;
    WeakRef<RigidBody> mBody;
    float mFacingTimer = 0.0f;
    float mFacingWindow = 0.05f;

protected:
    // Sets the name and size, caches the player's animation and body.
    void InitPlayerState(const std::string& name, Vec2 size);
    // Registers the three collision handlers on the player and subscribes it.
    void RegisterCollisionHandlers();
    virtual void OnStarted(OnCollisionStarted*) {}
    virtual void OnPersisted(OnCollisionPersisted*) {}
    virtual void OnEnded(OnCollisionEnded*) {}

private:
    void Started(OnCollisionStarted* event);
    void Persisted(OnCollisionPersisted* event);
    void Ended(OnCollisionEnded* event);
};
}
