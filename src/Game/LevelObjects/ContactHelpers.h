// Small helpers the level objects share for their collision handlers: which
// collider of a contact is in a named group, and subscribing an object's map
// to an event type once, so that two components of one object that both
// listen to an event do not each receive it twice.
//
// Usage: if (Collider* player = ColliderInGroup(event, "player")) ...
//        SubscribeOnce(mOwner, Messaging::KeyOf<OnCollisionStarted>());
#pragma once

#include "Engine/Messaging/Event.h"

#include <string>

class Collider;
class GameObject;
struct CollisionEvent;

// The first collider of the event whose group name equals the lower-cased name.
Collider* ColliderInGroup(const CollisionEvent* event, const std::string& groupName);
inline bool TouchesGroup(const CollisionEvent* event, const std::string& groupName)
{
    return ColliderInGroup(event, groupName) != nullptr;
}
void SubscribeOnce(GameObject* object, Messaging::EventTypeKey type);
