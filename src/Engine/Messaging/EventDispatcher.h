// EventDispatcher: the process-wide table of which object maps subscribed to
// which event type, in subscription order. Broadcast delivers to every
// subscribed map (a map listed twice receives twice); SendTo delivers once to
// one map if it is subscribed. ClearAll runs at every level change.
//
// Maps are not owned. A GameObject removes its map from every subscription
// when it is destroyed, so the dispatcher never reaches a destroyed object.
//
// Usage: OnPlayerRespawn e; EventDispatcher::Instance().Broadcast(&e);
#pragma once

#include "Engine/Core/Singleton.h"
#include "Engine/Messaging/Event.h"

#include <cstddef>
#include <map>
#include <vector>

class EventHandlerMap;

class EventDispatcher : public ISingleton<EventDispatcher>
{
public:
    void Subscribe(EventHandlerMap* map, Messaging::EventTypeKey type);
    void Unsubscribe(EventHandlerMap* map, Messaging::EventTypeKey type);
    void Broadcast(Messaging::Event* event);
    void SendTo(EventHandlerMap* map, Messaging::Event* event);
    void ClearAll();
    // Removes every occurrence of the map under every type.
    void UnsubscribeAll(EventHandlerMap* map);
    size_t SubscriptionCount(EventHandlerMap* map, Messaging::EventTypeKey type) const;

    std::map<Messaging::EventTypeKey, std::vector<EventHandlerMap*>> mSubscriptions;

private:
    friend class ISingleton<EventDispatcher>;
    EventDispatcher() = default;
};
