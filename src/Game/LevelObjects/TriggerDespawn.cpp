#include "Game/LevelObjects/TriggerDespawn.h"

#include "Engine/Core/FrameRateController.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/CollisionEvent.h"

void TriggerDespawn::Update()
{
    if (mLifetime <= 0.0f || !mOwner)
        return;
    mAge += static_cast<float>(FRC::FrameRateController::Instance().mDt);
    if (mAge >= mLifetime)
        mOwner->Kill();
}

void TriggerDespawn::OnTrigger(OnCollisionStarted* event)
{
    if (!mOwner || !mAlive || !event)
        return;
    // The other collider of the pair is the one that decides.
    const Collider* other = event->mColliderA && event->mColliderA->mOwner == mOwner ? event->mColliderB
                                                                                      : event->mColliderA;
    if (!other)
        return;
    bool listed = mGroups.empty();
    // The names are the file's, in any case; one not registered lists nothing.
    for (const std::string& group : mGroups)
        listed = listed || InCollisionGroup(other, FindCollisionGroup(group));
    if (listed)
        mOwner->Kill();
}
