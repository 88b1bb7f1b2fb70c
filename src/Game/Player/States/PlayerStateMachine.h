// PlayerStateMachine: the player's fourteen states and the movement rules
// they share (friction, speed clamp, facing, jump and walk checks, air
// control, sprite size). It lives on the object named "player" with the
// player's Transform2D, RigidBody, Collider and Graphics::AnimComp, which the
// states find on that object.
//
// The static values outlive the level: InitialPosition is read from the level
// file, LastCheckpointPosition is the respawn point, GloveCounter makes the
// third and every later initialisation in a run start with the glove set.
// sInstance is the live machine, for code that has no other way to reach it.
//
// Usage: PlayerStateMachine::sInstance->ChangeState<PlayerSM::Idle_State>();
#pragma once

#include "Engine/Core/Vector.h"
#include "Engine/Objects/WeakRef.h"
#include "Engine/Serialization/PropertyList.h"
#include "Game/StateMachine/StateMachine.h"

#include <cstdint>

class Collider;
class GameObject;
struct CollisionEvent;
struct RigidBody;
class Transform2D;

namespace Graphics
{
class AnimComp;
}

namespace PlayerSM
{
class PlayerState;
}

class PlayerStateMachine : public StateMachine
{
public:
    PlayerStateMachine() { m_name = "player state machine"; }
    ~PlayerStateMachine() override;
    PROPERTY_LIST("m_name, InitialPosition", m_name, InitialPosition)

    void Initialize() override;
    // Every state but ZClimb gets its glove texture; seen from each state's next entry.
    void SetGloveTextures();

    GameObject* Player() const;
    Transform2D* PlayerTransform() const;
    RigidBody* PlayerBody() const;
    Graphics::AnimComp* PlayerAnim() const;

    static bool IsGroundContact(const CollisionEvent* event);
    void ApplyFriction();
    void ClampSpeed();
    void UpdateFacing(Graphics::AnimComp* anim);
    // Mirrors the sprite: negates the x scale and toggles the flip flag.
    void FlipSprite();
    void CheckJump(bool inAir);
    void CheckMoveRight();
    void CheckMoveLeft();
    void ApplyAirControl(PlayerSM::PlayerState& state, float airAcceleration);
    // The player (and with head, "PlayerHead") at (±width, height), sign kept.
    void ApplySize(const PlayerSM::PlayerState& state, float width, float height, bool head);
    // Sets the sprite size as given, sign included, for the player and optionally the head.
    void SetScale(Vec2 scale, bool head);
    // The collider keeps mReferenceSize in world units whatever the state's quad.
    void ApplyColliderScale(const PlayerSM::PlayerState& state);
    void SetGravity(bool on);
    void StopBody();

    float mJumpAcceleration = 110000.0f;
    float mMaxSpeed = 300.0f;
    float mFriction = 20.0f;
    WeakRef<GameObject> mPlayer;
    float mTurnBrake = 15.0f;
    bool mInAir = false;
    bool mFacingFixed = false;
    Vec2 mReferenceSize{0.0f, 0.0f};
    WeakRef<Collider> mCollider;
    WeakRef<GameObject> mCamouflageFly;
    float mLastX = 0.0f;
    float mCurrentX = 0.0f;
    bool mInputLocked = false;

    static PlayerStateMachine* sInstance;
    static Vec2 InitialPosition;
    static Vec2 LastCheckpointPosition;
    static uint32_t GloveCounter;
};

// Key states as the player reads them: held (down, this frame or before) and pressed this frame.
bool KeyHeld(char key);
bool KeyPressed(char key);
