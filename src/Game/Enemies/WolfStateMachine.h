// WolfStateMachine: the wolf, a ground enemy that stands, patrols around its
// spawn point and leaps at a player it sees close in front of it (camouflage
// does not hide the player from it). The leap is a quadratic curve from the
// wolf to where the player stood at take-off, stepped by a fixed 0.025 per
// frame, and ends on a floor contact; then the wolf stands confused and walks
// back to its spawn x, whichever side of it the leap ended. Touching the
// player catches it: "WOLF CATCH.wav" plays, player and wolf stand frozen
// for mCatchBeat seconds, then the player respawns, once per catch.
//
// The machine owns its five states; it lives on an object with a Transform2D,
// a Graphics::AnimComp (art facing +x), a RigidBody and a Collider. It keeps
// its state and position across player respawns.
//
// Usage: in a level, { "Type": "class WolfStateMachine", "data": { "mInitGen": [400, 95] } }
#pragma once

#include "Engine/Core/Vector.h"
#include "Engine/Objects/ObjectRef.h"
#include "Engine/Objects/WeakRef.h"
#include "Engine/Physics/CollisionEvent.h"
#include "Engine/Serialization/PropertyList.h"
#include "Game/Player/Head/CamouflageComponent.h"
#include "Game/StateMachine/AnimState.h"
#include "Game/StateMachine/StateMachine.h"

#include <cstdint>

namespace Graphics
{
class AnimComp;
}

class WolfStateMachine : public StateMachine
{
public:
    PROPERTY_LIST("mDetectionDis, mAnimTimer, mMaxMovingRange, mVelocity, mInitialPos, mTimeForIdle, "
                  "mTimeForPatrol, mTimeDisconcerted, mJumpHeight, mInitGen, cg1",
                  mDetectionDis, mAnimTimer, mMaxMovingRange, mVelocity, mInitialPos, mTimeForIdle, mTimeForPatrol,
                  mTimeDisconcerted, mJumpHeight, mInitGen, cg1)

    void Initialize() override;
    void Update() override;

    bool CanSeePlayer(const GameObject* wolf) const;
    void HandlePlayerContact(OnCollisionStarted* event);
    void HandleLeapContact(OnCollisionStarted* event);
    void HandleLeapFloor(OnCollisionPersisted* event);
    bool Catching() const { return mCatching; }
    // The leap curve at parameter t (t may run past 1).
    Vec2 LeapPoint(float t) const;

    float mTimeForIdle = 2.5f;
    float mTimeForPatrol = 0.5f;
    float mTimeDisconcerted = 2.0f;
    float mDetectionDis = 150.0f;
    float mJumpHeight = 250.0f;
    float mAnimTimer = 0.0f;
    int32_t mDirection = 1;
    float mMaxMovingRange = 400.0f;
    float mVelocity = 3.5f;
    float mJumpDistance = 0.0f;
    Vec2 mInitGen{0.0f, 0.0f};
    Vec2 mInitialPos{0.0f, 0.0f};
    Vec2 mJumpStart{0.0f, 0.0f};
    Vec2 mJumpControl{0.0f, 0.0f};
    Vec2 mJumpEnd{0.0f, 0.0f};
    ObjectRef cg1{UINT64_MAX};
    WeakRef<GameObject> mPlayer;
    WeakRef<CamouflageComponent> mPlayerCamouflage;
    float mCatchBeat = 0.5f;
    float mCatchTimer = 0.0f;

private:
    void Catch();
    // Holds the caught player where it was caught; true once the beat is over.
    bool HoldCatch();

    bool mCatching = false;
    Vec2 mCaughtAt{0.0f, 0.0f};
    Vec2 mWolfAt{0.0f, 0.0f};
};

namespace EnemiesStates
{
class WolfState : public AnimState
{
public:
    void Init() override;

protected:
    bool PlayerKnown() const { return static_cast<bool>(mWolfMachine->mPlayer); }

    GameObject* mWolf = nullptr;
    WolfStateMachine* mWolfMachine = nullptr;
};

class Wolf_Idle_State : public WolfState
{
public:
    void Init() override;
    void OnEnter() override;
    void OnUpdate() override;
};

class Wolf_Patrol_State : public WolfState
{
public:
    void Init() override;
    void OnEnter() override;
    void OnUpdate() override;

    WeakRef<Graphics::AnimComp> mAnim;
};

class Wolf_JumpUp_State : public WolfState
{
public:
    void Init() override;
    void OnEnter() override;
    void OnUpdate() override;

    bool mAirborne = false;
};

class Wolf_Disconcerted_State : public WolfState
{
public:
    void Init() override;
    void OnEnter() override;
    void OnUpdate() override;
};

class Wolf_JumpBack_State : public WolfState
{
public:
    void Init() override;
    void OnEnter() override;
    void OnUpdate() override;
    // Turns the wolf (direction and sprite) toward its spawn x unless it is home.
    void FaceHome();

    WeakRef<Graphics::AnimComp> mAnim;
};
}
