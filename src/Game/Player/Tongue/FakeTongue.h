// FakeTongue: the tongue that comes out of a pipe's exit while the real one
// waits at the entry (FakeTongueActive freezes it). It grows from the exit's
// mouth along the exit's rotation and shrinks back like the real tongue, but
// latches onto nothing; a fly it touches is carried back and, when the fake
// tongue is destroyed, handed to the real "Tongue", which brings it home.
//
// Usage: auto* fake = object->AddComponent<FakeTongue>(); fake->Setup(*exit->mTransform);
#pragma once

#include "Engine/Core/Vector.h"
#include "Engine/Objects/Component.h"
#include "Engine/Objects/WeakRef.h"
#include "Engine/Physics/Transform2D.h"

class GameObject;
struct OnCollisionStarted;

class FakeTongue : public Component
{
public:
    FakeTongue() { m_name = "FakeTongue"; }
    ~FakeTongue() override;
    FakeTongue(const FakeTongue&) = delete;
    FakeTongue& operator=(const FakeTongue&) = delete;

    void Initialize() override;
    void Update() override;
    void LateUpdate() override;
    // Places the sprites at the mouth of the exit pipe.
    void Setup(const Transform2D& exit);

    bool mRetracting = false;
    WeakRef<GameObject> mGrabbed;
    float mMaxLength = 500.0f;
    float mSpeed = 70.0f;
    float mAngle = 0.0f;
    Vec2 mDirection{0.0f, 0.0f};
    WeakRef<GameObject> mBegin;
    WeakRef<GameObject> mMid;
    WeakRef<GameObject> mEnd;
    bool mRetractStarted = false;
    float mTravelled = 0.0f;
    float mEndOffset = 20.0f;
    Vec2 mMidBaseScale{0.0f, 0.0f};
    Vec2 mMidMinScale{0.0f, 0.0f};
    Vec2 mMidMaxScale{0.0f, 0.0f};
    WeakRef<GameObject> mExit;
    Transform2D mExitTransform;
    bool mDestroyed = false;

private:
    void OnHit(OnCollisionStarted* event);
};
