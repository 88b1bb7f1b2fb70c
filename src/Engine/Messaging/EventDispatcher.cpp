/*
 * Delivers events to the handler maps subscribed to their exact type. Each type has a vector of
 * raw pointers in subscribing order. The dispatcher does not own the maps, so a map must be
 * unsubscribed before it is destroyed.
 */
#include "Engine/Messaging/EventDispatcher.h"

#include "Engine/Messaging/EventHandlerMap.h"

#include <algorithm>

void EventDispatcher::Subscribe(EventHandlerMap* map, Messaging::EventTypeKey type)
{
    // Duplicates are kept: a map subscribed twice gets each broadcast twice.
    mSubscriptions[type].push_back(map);
}

void EventDispatcher::Unsubscribe(EventHandlerMap* map, Messaging::EventTypeKey type)
{
    auto found = mSubscriptions.find(type);
    if (found == mSubscriptions.end())
        return;
    auto& maps = found->second;
    auto it = std::find(maps.begin(), maps.end(), map);
    // Takes out the first match only, so one call undoes one Subscribe: A, B, A becomes B, A.
    if (it != maps.end())
        maps.erase(it);
}

void EventDispatcher::Broadcast(Messaging::Event* event)
{
    const Messaging::EventTypeKey type = Messaging::KeyOf(*event);
    if (mSubscriptions.find(type) == mSubscriptions.end())
        return;
    // Handlers may subscribe, unsubscribe or clear everything while we deliver:
    // look the vector up again and re-read its length at every step.
    for (size_t i = 0;; ++i)
    {
        auto found = mSubscriptions.find(type);
        if (found == mSubscriptions.end() || i >= found->second.size())
            break;
        // A map subscribed during delivery gets this event too: if the second of two maps adds a
        // third at i = 1, the size is 3 and i = 2 reaches it.
        found->second[i]->Receive(event);
    }
}

void EventDispatcher::SendTo(EventHandlerMap* map, Messaging::Event* event)
{
    auto found = mSubscriptions.find(Messaging::KeyOf(*event));
    if (found == mSubscriptions.end())
        return;
    // Delivers once however often the map is subscribed, and not at all when it is not.
    if (std::find(found->second.begin(), found->second.end(), map) != found->second.end())
        map->Receive(event);
}

void EventDispatcher::ClearAll() { mSubscriptions.clear(); }

void EventDispatcher::UnsubscribeAll(EventHandlerMap* map)
{
    // Removes every duplicate but keeps the type's entry, even when its vector is now empty;
    // Broadcast then stops at its first step.
    for (auto& [type, maps] : mSubscriptions)
        maps.erase(std::remove(maps.begin(), maps.end(), map), maps.end());
}

size_t EventDispatcher::SubscriptionCount(EventHandlerMap* map, Messaging::EventTypeKey type) const
{
    auto found = mSubscriptions.find(type);
    return found == mSubscriptions.end() ? 0 : static_cast<size_t>(std::count(found->second.begin(), found->second.end(), map));
}
