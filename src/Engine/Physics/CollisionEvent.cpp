/*
 * Finds the collider of an event that is in a given group, and ties a handler map to the three
 * collision event types or unties it.
 */
#include "Engine/Physics/CollisionEvent.h"

#include "Engine/Messaging/EventDispatcher.h"

#include "Engine/Physics/Collider.h"

Collider* CollisionEvent::ColliderIn(CollisionGroupId group) const
{
    if (InCollisionGroup(mColliderA, group))
        return mColliderA;
    return InCollisionGroup(mColliderB, group) ? mColliderB : nullptr;
}

void SubscribeCollisionEvents(EventHandlerMap& map)
{
    EventDispatcher& dispatcher = EventDispatcher::Instance();
    dispatcher.Subscribe(&map, Messaging::KeyOf<OnCollisionStarted>());
    dispatcher.Subscribe(&map, Messaging::KeyOf<OnCollisionPersisted>());
    dispatcher.Subscribe(&map, Messaging::KeyOf<OnCollisionEnded>());
}

void UnsubscribeCollisionEvents(EventHandlerMap& map)
{
    EventDispatcher& dispatcher = EventDispatcher::Instance();
    // These keys must mirror the ones subscribed above; one left out would keep the map's address
    // in the dispatcher after the map is gone.
    dispatcher.Unsubscribe(&map, Messaging::KeyOf<OnCollisionStarted>());
    dispatcher.Unsubscribe(&map, Messaging::KeyOf<OnCollisionPersisted>());
    dispatcher.Unsubscribe(&map, Messaging::KeyOf<OnCollisionEnded>());
}
