// SlothStateMachine: the sloth, a stationary enemy that sleeps ("Z" bubble),
// turns over, then half wakes with its vision cone shown and live. A player
// caught in the cone (not camouflaged) is killed and the sloth wakes fully
// ("!" bubble) and strikes 2.5 s later; touching the sloth wakes it and gives
// an ordinary hit. A player respawn puts it back to sleep.
//
// The machine owns its four states. Its three companions, "Z", "detector"
// (with a Detector) and "slothExclamation", are ordinary objects: found by the
// IDs in c, b, a when a level names them, else created on the first sleep
// (their IDs' low 32 bits are then stored back). The sloth only shows, hides
// and places them.
//
// Usage: in a level, { "Type": "class SlothStateMachine", "data": { "mDirectionBool": false, "mDirection": 1 } }
#pragma once

#include "Engine/Messaging/Events.h"
#include "Engine/Objects/ObjectRef.h"
#include "Engine/Objects/WeakRef.h"
#include "Engine/Physics/CollisionEvent.h"
#include "Engine/Serialization/PropertyList.h"
#include "Game/StateMachine/AnimState.h"
#include "Game/StateMachine/StateMachine.h"

#include <cstdint>

namespace Graphics
{
class AnimComp;
class Renderable;
}

class Collider;

class SlothStateMachine : public StateMachine
{
public:
    ~SlothStateMachine() override;
    PROPERTY_LIST("mDirectionBool, mDirection, a, b, c", mDirectionBool, mDirection, a, b, c)

    void Initialize() override;
    void Update() override;

    void HandleRespawn(OnPlayerRespawn* event);
    void HandlePlayerContact(OnCollisionStarted* event);

    // Finds the companions by ID or creates them, then places them.
    void SetUpCompanions();
    // The cone shown (visible, opaque, solid) with texture, or hidden (ghost).
    void ShowVision(bool shown, const char* texture);

    float mSleepTime = 0.0f;
    float mWarnTime = 0.0f;
    WeakRef<GameObject> mPlayer;
    WeakRef<GameObject> mZObject;
    WeakRef<GameObject> mVisionObject;
    WeakRef<GameObject> mExclamationObject;
    WeakRef<Graphics::AnimComp> mZAnim;
    int a = 0;
    int b = 0;
    int c = 0;
    ObjectRef mVisionRef{UINT64_MAX};
    ObjectRef mZRef{UINT64_MAX};
    ObjectRef mExclamationRef{UINT64_MAX};
    bool mMirrorAtFirstIdle = false;
    // Set when the sloth faces -1; nothing depends on it.
    bool mFacesLeft = false;
    bool mFirstIdle = true;
    bool mDirectionBool = false;
    int mDirection = 1;
};

namespace EnemiesStates
{
class SlothState : public AnimState
{
public:
    void Init() override;

protected:
    void SubscribeContact();

    GameObject* mSloth = nullptr;
    SlothStateMachine* mSlothMachine = nullptr;
};

class Sloth_Idle_State : public SlothState
{
public:
    void Init() override;
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    WeakRef<Graphics::AnimComp> mAnim;
};

class Sloth_Idle_State2 : public SlothState
{
public:
    void Init() override;
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    float mStateTime = 0.0f;
};

class Sloth_Warning_State : public SlothState
{
public:
    void Init() override;
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    float mStateTime = 0.0f;
    int mWarnCount = 0;
};

class Sloth_Detect_State : public SlothState
{
public:
    void Init() override;
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    float mStateTime = 0.0f;
    float mBubbleTimer = 0.0f;
    WeakRef<Graphics::AnimComp> mExclamationAnim;
    WeakRef<Graphics::AnimComp> mAnim;
    // The sum of this state's delays when Init ran, before they were written: 0.
    float mStrikeBase = 0.0f;
};
}
