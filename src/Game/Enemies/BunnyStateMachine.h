// BunnyStateMachine: the bunny, an enemy that hops along the route of its
// BunnyNodes, one arc per hop, looping from the last node to the first. While
// it hops it watches for the player ("?" bubble); seen for more than half a
// hop, it attacks after landing ("!" bubble, kill on the last frame); seen
// briefly, it stops in a warning pose and attacks if the player stays near.
// A touch kills at once; a player respawn sends it back to its first node.
//
// The machine owns its nine states and keeps its nodes as WeakRefs (dead ones
// are dropped in LateUpdate). Its two bubbles are objects of their own, made
// once by Initialize and shown or hidden through their mode.
//
// When nodes die: mCurrentNode goes back to 0 once it no longer names a
// point, so no take-off indexes past the path; with fewer than two points the
// bunny waits where it is (a rise holds still). A respawn with no points
// leaves the bunny where it is.
//
// Usage: in a level, { "Type": "class BunnyStateMachine", "data": { "m_name": "Bunny State Machine" } }
#pragma once

#include "Engine/Core/Vector.h"
#include "Engine/Messaging/Events.h"
#include "Engine/Objects/WeakRef.h"
#include "Engine/Physics/CollisionEvent.h"
#include "Engine/Serialization/PropertyList.h"
#include "Game/Enemies/BunnyNode.h"
#include "Game/Player/Head/CamouflageComponent.h"
#include "Game/StateMachine/AnimState.h"
#include "Game/StateMachine/StateMachine.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Graphics
{
class AnimComp;
}

class BunnyStateMachine : public StateMachine
{
public:
    BunnyStateMachine() { m_name = "Bunny State Machine"; }
    ~BunnyStateMachine() override;
    PROPERTY_LIST("m_name", m_name)

    void Initialize() override;
    void Update() override;
    void LateUpdate() override;

    void AddNode(BunnyNode* node);
    // Route order: ascending index, equal indexes in registration order.
    void RebuildPath();
    bool CanSeePlayer();
    GameObject* SpawnBubble(const std::string& texture);
    void HandlePlayerContact(OnCollisionStarted* event);
    void HandleRespawn(OnPlayerRespawn* event);

    // Segment 0 rises through the first three points, segment 1 falls from the
    // middle one to the last; fewer than two points give fallback.
    static Vec2 EvaluateCurve(const std::vector<Vec2>& points, int segment, Vec2 fallback, float progress);
    float RiseProgress(float jumpTimer) const;
    float FallProgress(float jumpTimer) const;

    // Shared by the states.
    Vec2 Position() const;
    void MoveTo(Vec2 position);
    float PlayerDistance() const;
    void ShowBubble(GameObject* bubble, bool shown);
    BunnyNode* CurrentNode() const;

    WeakRef<Graphics::AnimComp> mAnim;
    float mJumpTimer = 0.0f;
    WeakRef<GameObject> mExclamationBubble;
    WeakRef<Graphics::AnimComp> mExclamationAnim;
    std::vector<Vec2> mPathPoints;
    Vec2 mControlPoint{0.0f, 0.0f};
    std::vector<Vec2> mCurve;
    std::vector<WeakRef<BunnyNode>> mNodes;
    uint32_t mCurrentNode = 0;
    float mJumpDuration = 0.0f;
    WeakRef<GameObject> mPlayer;
    WeakRef<CamouflageComponent> mPlayerCamouflage;
    float mDetectionDistance = 600.0f;
    float mDetectTime = 1.5f;
    float mSightTimer = 0.0f;
    bool mDetected = false;
    WeakRef<GameObject> mQuestionBubble;
    WeakRef<Graphics::AnimComp> mQuestionAnim;
};

class BunnyState : public AnimState
{
public:
    float DelaySum() const;

    BunnyStateMachine* mBunny = nullptr;
    float mStateTimer = 0.0f;
};

class BunnyJumpBegin : public BunnyState
{
public:
    void OnEnter() override;
    void OnUpdate() override;
};

class BunnyJumpUpwards : public BunnyState
{
public:
    void OnEnter() override;
    void OnUpdate() override;
};

class BunnyJumpApexBegin : public BunnyState
{
public:
    void OnEnter() override;
    void OnUpdate() override;
};

class BunnyJumpMiddle : public BunnyState
{
public:
    void OnEnter() override;
    void OnUpdate() override;
};

class BunnyJumpApexEnd : public BunnyState
{
public:
    void OnEnter() override;
    void OnUpdate() override;
};

class BunnyJumpFall : public BunnyState
{
public:
    void OnEnter() override;
    void OnUpdate() override;
};

class BunnyJumpEnd : public BunnyState
{
public:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
};

class BunnyWarning : public BunnyState
{
public:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    float mBubbleTimer = 0.0f;
};

class BunnyDetected : public BunnyState
{
public:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    int32_t mHopCount = 0;
    bool mLastFrameReached = false;
    float mKillWait = 0.0f;
};
