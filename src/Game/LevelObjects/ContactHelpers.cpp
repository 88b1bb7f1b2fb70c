/*
 * Subscribes an object's event map to a type unless the dispatcher already lists it there; a null
 * object is ignored.
 */
#include "Game/LevelObjects/ContactHelpers.h"

#include "Engine/Messaging/EventDispatcher.h"
#include "Engine/Objects/GameObject.h"

void SubscribeOnce(GameObject* object, Messaging::EventTypeKey type)
{
    if (!object)
        return;
    EventDispatcher& dispatcher = EventDispatcher::Instance();
    if (dispatcher.SubscriptionCount(&object->mEvents, type) == 0)
        dispatcher.Subscribe(&object->mEvents, type);
}
