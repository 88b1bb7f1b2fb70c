#include "Game/LevelObjects/ContactHelpers.h"

#include "Engine/Messaging/EventDispatcher.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/CollisionEvent.h"

namespace
{
std::string Lower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}
}

Collider* ColliderInGroup(const CollisionEvent* event, const std::string& groupName)
{
    if (!event)
        return nullptr;
    // Registered group names are stored lower-cased.
    const std::string wanted = Lower(groupName);
    for (Collider* collider : {event->mColliderA, event->mColliderB})
        if (collider && collider->mGroup.mName == wanted)
            return collider;
    return nullptr;
}

void SubscribeOnce(GameObject* object, Messaging::EventTypeKey type)
{
    if (!object)
        return;
    EventDispatcher& dispatcher = EventDispatcher::Instance();
    if (dispatcher.SubscriptionCount(&object->mEvents, type) == 0)
        dispatcher.Subscribe(&object->mEvents, type);
}
