/*
 * Moves a hovering fly by a fixed amount per update and reacts to three events: a pipe contact, a
 * respawn and a checkpoint. Two timers drive the hover, one for each axis, and flip the direction
 * when they pass their period. mTeleported allows one pipe passage until the next respawn, and
 * mRespawnable decides whether a respawn enables the fly again.
 */
#include "Game/Player/Head/FlyComponent.h"

#include "Engine/Messaging/EventDispatcher.h"
#include "Engine/Messaging/Events.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/CollisionEvent.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/Transform2D.h"
#include "Game/GameCollisionGroups.h"
#include "Game/Player/Pickups/CollectibleComponent.h"
#include "Game/Player/Tongue/Pipe.h"

#include <cmath>

namespace
{
// Gap beyond the exit's own width, so that the fly does not reappear inside the exit.
constexpr float kExitClearance = 25.0f;
}

FlyComponent::~FlyComponent()
{
    if (!mOwner)
        return;
    // Withdraws the three subscriptions made in Initialize, since the dispatcher was given the
    // address of the owner's mEvents. An event type added there needs its match here.
    EventDispatcher& dispatcher = EventDispatcher::Instance();
    dispatcher.Unsubscribe(&mOwner->mEvents, Messaging::KeyOf<OnCollisionStarted>());
    dispatcher.Unsubscribe(&mOwner->mEvents, Messaging::KeyOf<OnPlayerRespawn>());
    dispatcher.Unsubscribe(&mOwner->mEvents, Messaging::KeyOf<OnCheckpointActivation>());
}

void FlyComponent::Initialize()
{
    mFlyObject = mOwner;
    if (!mOwner)
        return;
    // InitialPosition replaces whatever position the object's transform had.
    if (mOwner->mTransform)
        mOwner->mTransform->mPosition = InitialPosition;
    mOwner->mEvents.RegisterHandler(this, &FlyComponent::OnPipeCheck);
    mOwner->mEvents.RegisterHandler(this, &FlyComponent::OnRespawn);
    mOwner->mEvents.RegisterHandler(this, &FlyComponent::OnCheckpoint);
    EventDispatcher& dispatcher = EventDispatcher::Instance();
    dispatcher.Subscribe(&mOwner->mEvents, Messaging::KeyOf<OnCollisionStarted>());
    dispatcher.Subscribe(&mOwner->mEvents, Messaging::KeyOf<OnPlayerRespawn>());
    dispatcher.Subscribe(&mOwner->mEvents, Messaging::KeyOf<OnCheckpointActivation>());
}

void FlyComponent::Update()
{
    if (mCaught || !mOwner || !mOwner->mTransform)
        return;
    Vec2& position = mOwner->mTransform->mPosition;

    // A reversal takes effect from the next update: this one still moves the old way.
    const bool up = mMovingUp;
    // With a step of 0.2 and a period of 5, the direction flips about every 26 updates.
    if (mVerticalTimer > mVerticalPeriod)
    {
        mMovingUp = !mMovingUp;
        mVerticalTimer = 0.0f;
    }
    // The timer plays no part in this speed: a factor of 0.3 gives cos(0.09), a steady 0.996 per
    // update.
    const float bob = std::cos(mBobFactor * mBobFactor);
    position.y += up ? bob : -bob;
    mVerticalTimer += mTimerStep;

    const bool right = mMovingRight;
    if (mHorizontalTimer > mHorizontalPeriod)
    {
        mMovingRight = !mMovingRight;
        mHorizontalTimer = 0.0f;
    }
    // This speed does depend on the timer: it falls from 1 at 0 through zero near 3.9 to about
    // -0.65 at 10. The fly therefore slows and turns back before mMovingRight flips.
    const float drift = std::cos(mHorizontalTimer / 2.5f);
    position.x += right ? drift : -drift;
    mHorizontalTimer += mTimerStep;
}

void FlyComponent::OnPipeCheck(OnCollisionStarted* event)
{
    if (mTeleported)
        return;
    Collider* fly = nullptr;
    Collider* pipe = nullptr;
    // The event may name the fly and the pipe in either order, so both are tried.
    for (auto [first, second] : {std::pair{event->mColliderA, event->mColliderB},
                                  std::pair{event->mColliderB, event->mColliderA}})
        if (InCollisionGroup(first, GameGroups::kCamouflageFly.Id()) &&
            InCollisionGroup(second, GameGroups::kPipe.Id()))
        {
            fly = first;
            pipe = second;
        }
    if (!fly || !pipe || !pipe->mOwner)
        return;
    auto* pipeComponent = pipe->mOwner->GetComponent<Pipe>();
    GameObject* exit = pipeComponent ? pipeComponent->mExit.Get() : nullptr;
    if (!exit || !exit->mTransform)
        return;
    // Stopped first, or the speed it entered with would carry it on from the exit.
    if (auto* body = fly->mOwner ? fly->mOwner->GetComponent<RigidBody>() : nullptr)
    {
        body->mVelocity = {0.0f, 0.0f};
        body->mAcceleration = {0.0f, 0.0f};
    }
    const Transform2D& out = *exit->mTransform;
    // The absolute value allows for a mirrored exit. A width of 100 gives a reach of 125, so at
    // angle 0 the fly lands 125 to the right of the exit's position.
    const float reach = std::fabs(out.mScale.x) + kExitClearance;
    if (mOwner->mTransform)
        mOwner->mTransform->mPosition =
            out.mPosition + Vec2{reach * std::cos(out.mAngle), reach * std::sin(out.mAngle)};
    mTeleported = true;
}

void FlyComponent::OnRespawn(OnPlayerRespawn*)
{
    if (mOwner->mTransform)
        mOwner->mTransform->mPosition = InitialPosition;
    // Once a checkpoint has cleared mRespawnable, nothing in this class sets it again, so the fly
    // goes back to its place without being enabled.
    if (mRespawnable)
        mOwner->mMode = 0;
    mTeleported = false;
}

void FlyComponent::OnCheckpoint(OnCheckpointActivation*)
{
    if (mOwner->GetComponent<CollectibleComponent>() && mOwner->mMode == 3)
        mRespawnable = false;
}
