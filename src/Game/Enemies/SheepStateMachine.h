// SheepStateMachine: the sheep, a ground enemy that stands, patrols a span
// around its spawn point, notices a player in front of it ("?" bubble), then
// attacks ("!" bubble) and kills the player on the attack's last frame. A
// touch starts the attack at once; after an attack it ignores the player for
// mCooldown seconds; a player respawn sends it back to mInitialPos.
//
// The machine owns its four states and its footstep voice; it lives on an
// object with a Transform2D, a Graphics::AnimComp (art facing -x) and a
// Collider in a group other than the player's. Bubbles are objects of their
// own, made on entry to Detection/Detected and killed on exit.
//
// Usage: in a level, { "Type": "class SheepStateMachine", "data": { "mInitGen": [0, 80] } }
#pragma once

#include "Engine/Core/Vector.h"
#include "Engine/Messaging/Events.h"
#include "Engine/Objects/WeakRef.h"
#include "Engine/Physics/CollisionEvent.h"
#include "Engine/Serialization/PropertyList.h"
#include "Game/Player/Head/CamouflageComponent.h"
#include "Game/StateMachine/AnimState.h"
#include "Game/StateMachine/StateMachine.h"

#include <cstdint>
#include <string>

class SoundVoice;

namespace Graphics
{
class AnimComp;
}

class SheepStateMachine : public StateMachine
{
public:
    ~SheepStateMachine() override;
    PROPERTY_LIST("mDetectionDis, mTimeForIdle, mTimeForPatrol, mTimeForDetect, mMaxMovingRange, mVelocity, "
                  "mInitialPos, mInitGen",
                  mDetectionDis, mTimeForIdle, mTimeForPatrol, mTimeForDetect, mMaxMovingRange, mVelocity,
                  mInitialPos, mInitGen)

    void Initialize() override;
    void Update() override;

    bool CanSeePlayer(const GameObject* sheep) const;
    GameObject* SpawnBubble(const std::string& texture);
    void HandleRespawn(OnPlayerRespawn* event);
    void HandlePlayerContact(OnCollisionStarted* event);
    void FlipSprite(Graphics::AnimComp* anim);

    float mDetectionDis = 450.0f;
    float mStateTimer = 0.0f;
    float mTimeForIdle = 3.5f;
    float mTimeForPatrol = 1.0f;
    float mTimeForDetect = 2.5f;
    int32_t mDirection = -1;
    float mMaxMovingRange = 850.0f;
    float mVelocity = 3.5f;
    Vec2 mInitialPos{0.0f, 0.0f};
    Vec2 mInitGen{0.0f, 0.0f};
    WeakRef<GameObject> mPlayer;
    WeakRef<CamouflageComponent> mPlayerCamouflage;
    WeakRef<GameObject> mBubble;
    // Owned: released on destruction.
    SoundVoice* mStepsSound = nullptr;
};

namespace EnemiesStates
{
// What every sheep state caches in Init, and the mirroring on entry and exit.
class SheepState : public AnimState
{
public:
    void Init() override;

protected:
    void MirrorOnEnter();
    void MirrorBackOnExit();
    // Bubble states: a fresh bubble with texture, or kill the one shown.
    void ShowBubble(const std::string& texture);
    void KillBubble();

    GameObject* mSheep = nullptr;
    SheepStateMachine* mSheepMachine = nullptr;
    WeakRef<Graphics::AnimComp> mAnim;
    bool mFlipped = false;
    WeakRef<GameObject> mBubble;
    WeakRef<Graphics::AnimComp> mBubbleAnim;
    float mBubbleTimer = 0.0f;
};

class Sheep_Idle_State : public SheepState
{
public:
    void Init() override;
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    bool mCooldownActive = false;
    float mCooldownTimer = 0.0f;
    float mCooldown = 4.0f;
};

class Sheep_Patrol_State : public SheepState
{
public:
    void Init() override;
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
};

class Sheep_Detection_State : public SheepState
{
public:
    void Init() override;
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    WeakRef<CamouflageComponent> mCamouflage;
};

class Sheep_Detected_State : public SheepState
{
public:
    void Init() override;
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
};
}
