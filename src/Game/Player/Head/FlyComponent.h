// FlyComponent: a small hovering fly, collectible or the camouflage fly. It
// bobs up and down and drifts left and right around where it is until a
// tongue catches it (mCaught). Every respawn puts it back at InitialPosition
// and, unless it was collected before a checkpoint (mRespawnable cleared on
// OnCheckpointActivation), enables it again. A launched camouflage fly that
// touches a pipe is moved once to just outside the pipe's exit.
//
// Usage: { "Type": "class FlyComponent", "data": { "InitialPosition": [400, 300] } }
#pragma once

#include "Engine/Core/Vector.h"
#include "Engine/Objects/Component.h"
#include "Engine/Objects/WeakRef.h"
#include "Engine/Serialization/PropertyList.h"

class GameObject;
struct OnCollisionStarted;
struct OnPlayerRespawn;
struct OnCheckpointActivation;

class FlyComponent : public Component
{
public:
    FlyComponent() { m_name = "FlyComponent"; }
    ~FlyComponent() override;
    FlyComponent(const FlyComponent&) = delete;
    FlyComponent& operator=(const FlyComponent&) = delete;
    PROPERTY_LIST("InitialPosition", InitialPosition)

    void Initialize() override;
    void Update() override;

    bool mCaught = false;
    Vec2 InitialPosition{0.0f, 0.0f};
    bool mTeleported = false;
    WeakRef<GameObject> mFlyObject;
    float mVerticalTimer = 0.0f;
    float mHorizontalTimer = 0.0f;
    float mHorizontalPeriod = 10.0f;
    float mVerticalPeriod = 5.0f;
    float mTimerStep = 0.2f;
    float mBobFactor = 0.3f;
    bool mMovingUp = true;
    bool mMovingRight = true;
    bool mRespawnable = true;

private:
    void OnPipeCheck(OnCollisionStarted* event);
    void OnRespawn(OnPlayerRespawn* event);
    void OnCheckpoint(OnCheckpointActivation* event);
};
