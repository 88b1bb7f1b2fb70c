#include "Engine/Physics/CollisionEvent.h"

#include "Engine/Messaging/EventDispatcher.h"

#include "Engine/Physics/Collider.h"

bool CollisionEvent::IsGroup(const CollisionGroup& group) const
{
    return (mColliderA && mColliderA->mGroup.mName == group.mName) ||
           (mColliderB && mColliderB->mGroup.mName == group.mName);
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
    dispatcher.Unsubscribe(&map, Messaging::KeyOf<OnCollisionStarted>());
    dispatcher.Unsubscribe(&map, Messaging::KeyOf<OnCollisionPersisted>());
    dispatcher.Unsubscribe(&map, Messaging::KeyOf<OnCollisionEnded>());
}
