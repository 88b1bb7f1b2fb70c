// A small helper the level objects share for their collision handlers:
// subscribing an object's map to an event type once, so that two components
// of one object that both listen to an event do not each receive it twice.
//
// Usage: SubscribeOnce(mOwner, Messaging::KeyOf<OnCollisionStarted>());
#pragma once

#include "Engine/Messaging/Event.h"

class GameObject;

void SubscribeOnce(GameObject* object, Messaging::EventTypeKey type);
