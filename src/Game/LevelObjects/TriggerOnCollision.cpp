/*
 * Routes the owner's collision starts through HandleStarted to the virtual OnTrigger; without an
 * owner nothing is registered.
 */
#include "Game/LevelObjects/TriggerOnCollision.h"

#include "Engine/Objects/GameObject.h"
#include "Engine/Physics/CollisionEvent.h"
#include "Game/LevelObjects/ContactHelpers.h"

void TriggerOnCollision::Initialize()
{
    if (!mOwner)
        return;
    mOwner->mEvents.RegisterHandler(this, &TriggerOnCollision::HandleStarted);
    SubscribeOnce(mOwner, Messaging::KeyOf<OnCollisionStarted>());
}
