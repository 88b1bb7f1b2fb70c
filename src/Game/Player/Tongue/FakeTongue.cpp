/*
 * Runs a second tongue out of a pipe's exit. Setup lays out three sprites, then each Update
 * lengthens or shortens them by mSpeed and refits the owner's box to them. A collision can start
 * the return early, and a touched fly is held at the tip. FakeTongueActive is true from Initialize
 * to the destructor, and TongueComponent::Update does nothing meanwhile. Setup has to come before
 * Update can act, since Update returns while a sprite is missing.
 */
#include "Game/Player/Tongue/FakeTongue.h"

#include "Engine/Messaging/EventDispatcher.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/CollisionEvent.h"
#include "Game/GameCollisionGroups.h"
#include "Game/Player/Head/FlyComponent.h"
#include "Game/Player/PlayerContext.h"
#include "Game/Player/Tongue/TongueComponent.h"
#include "Game/Player/Tongue/TongueInput.h"
#include "Game/Player/Tongue/TongueSprites.h"

#include <cmath>

namespace
{
Transform2D* T(GameObject* object) { return object ? object->mTransform : nullptr; }
}

FakeTongue::~FakeTongue()
{
    // Cleared ahead of the early return below; otherwise the real tongue could stay frozen.
    FakeTongueActive = false;
    if (mOwner)
        EventDispatcher::Instance().Unsubscribe(&mOwner->mEvents, Messaging::KeyOf<OnCollisionStarted>());
    GameObject* grabbed = mGrabbed.Get();
    if (!grabbed)
        return;
    // Level teardown destroys everything at once: only a live tongue takes the fly.
    if (GameObject* tongue = PlayerContext::Instance().Tongue())
        if (auto* component = tongue->GetComponent<TongueComponent>())
            component->mGrabbed = grabbed;
}

void FakeTongue::Initialize()
{
    FakeTongueActive = true;
    if (!mOwner)
        return;
    mOwner->mEvents.RegisterHandler(this, &FakeTongue::OnHit);
    EventDispatcher::Instance().Subscribe(&mOwner->mEvents, Messaging::KeyOf<OnCollisionStarted>());
}

void FakeTongue::Setup(const Transform2D& exit)
{
    mExit = exit.mOwner;
    const TongueSprites sprites = CreateTongueSprites();
    mBegin = sprites.mBegin;
    mMid = sprites.mMid;
    mEnd = sprites.mEnd;
    // These values are a snapshot: the tongue keeps growing from where the exit was at setup,
    // while Update reads the angle live through mExit.
    mExitTransform.mPosition = exit.mPosition;
    mExitTransform.mAngle = exit.mAngle;
    mExitTransform.mScale = exit.mScale;
    mExitTransform.mZorder = exit.mZorder;
    const float a = exit.mAngle;
    mDirection = {std::cos(a), std::sin(a)};
    // Half the exit's scale along its angle. With a scale of 200 by 200 and an angle of 0 the
    // mouth lies 100 to the right of the centre.
    const Vec2 mouth = exit.mPosition + Vec2{exit.mScale.x * std::cos(a) * 0.5f, exit.mScale.y * std::sin(a) * 0.5f};
    LayOutTongueSprites(sprites, mouth, mEndOffset);
    if (Transform2D* mid = T(sprites.mMid))
    {
        mMidBaseScale = mid->mScale;
        mMidMinScale = mMidBaseScale * 0.2f;
        mMidMaxScale = mMidBaseScale * 1.2f;
    }
    if (Transform2D* own = T(mOwner))
        own->mAngle += a;
    FitTongueObject(mOwner, sprites);
}

void FakeTongue::Update()
{
    const TongueSprites sprites{mBegin.Get(), mMid.Get(), mEnd.Get()};
    if (mDestroyed || !sprites.mBegin || !sprites.mMid || !sprites.mEnd)
        return;
    if (GameObject* exit = mExit.Get(); exit && exit->mTransform)
        mAngle = exit->mTransform->mAngle;
    SetTongueRotation(sprites, mAngle);

    const Vec2 origin = mExitTransform.mPosition;
    const float midHeight = mMidBaseScale.y;
    // The test comes before the step, so the defaults 500 and 70 give eight growing updates and
    // 560 travelled.
    if (mTravelled < mMaxLength && !mRetracting)
    {
        mTravelled += mSpeed;
        ExtendTongue(sprites, origin, mDirection, mTravelled, mMaxLength, midHeight);
    }
    else
    {
        if (mRetracting && !mRetractStarted)
        {
            // After an early hit the drawn length becomes the new maximum. If 210 is drawn at 210
            // travelled, the next length is 2 * 210 - 280 = 140, so the return starts without a
            // jump.
            mMaxLength = TongueLength(sprites);
            mRetractStarted = true;
        }
        mTravelled += mSpeed;
        RetractTongue(sprites, mDirection, 2.0f * mMaxLength - mTravelled, mTravelled, mMaxLength, mEndOffset,
                      midHeight);
        if (mTravelled > 2.0f * mMaxLength || T(sprites.mMid)->mScale.x <= 30.0f)
        {
            KillTongueSprites(sprites);
            if (mOwner)
                mOwner->Kill();
            mDestroyed = true;
        }
    }
    FitTongueObject(mOwner, sprites);

    if (GameObject* grabbed = mGrabbed.Get())
    {
        auto* fly = grabbed->GetComponent<FlyComponent>();
        // A fly that has teleported is let go, so the tip stops dragging it and the destructor
        // does not pass it on.
        if (fly && fly->mTeleported)
            mGrabbed.Reset();
        else if (grabbed->mTransform && T(sprites.mEnd))
            grabbed->mTransform->mPosition = T(sprites.mEnd)->mPosition;
    }
}

// Forgets a fly that has died, so the destructor cannot hand it to the real tongue.
void FakeTongue::LateUpdate()
{
    if (GameObject* grabbed = mGrabbed.Get(); grabbed && !grabbed->mAlive)
        mGrabbed.Reset();
}

void FakeTongue::OnHit(OnCollisionStarted* event)
{
    using namespace GameGroups;
    Collider* a = event->mColliderA;
    Collider* b = event->mColliderB;
    // A propulsion point does not turn this tongue back; a collision with another group does, from
    // the next Update on.
    if (!event->IsGroup(kPropulsion.Id()))
        mRetracting = true;
    // Collectible flies are caught beyond a pipe as well as the real tongue catches them.
    for (Collider* collider : {a, b})
        if ((InCollisionGroup(collider, kFly.Id()) || InCollisionGroup(collider, kCollectible.Id())) &&
            collider->mOwner)
        {
            if (auto* fly = collider->mOwner->GetComponent<FlyComponent>())
                fly->mCaught = true;
            mGrabbed = collider->mOwner;
        }
    // Runs second, so a camouflage fly in the pair replaces what the loop above took.
    for (Collider* collider : {a, b})
        if (InCollisionGroup(collider, kCamouflageFly.Id()) && collider->mOwner)
            mGrabbed = collider->mOwner;
}
