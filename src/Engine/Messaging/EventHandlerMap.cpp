#include "Engine/Messaging/EventHandlerMap.h"

#include "Engine/Objects/GameObject.h"

void EventHandlerMap::Add(Messaging::EventTypeKey type, std::unique_ptr<Messaging::HandlerFunction> handler)
{
    mHandlers[type].push_back(std::move(handler));
}

void EventHandlerMap::Receive(Messaging::Event* event)
{
    if (!mOwner)
        return;
    if (!mOwner->mAlive)
    {
        // A killed object receives nothing from now on.
        mOwner = nullptr;
        return;
    }
    auto found = mHandlers.find(Messaging::KeyOf(*event));
    if (found == mHandlers.end())
        return;
    // Handlers registered during delivery wait for the next event; the vector
    // may grow meanwhile, so it is indexed, not iterated.
    const size_t count = found->second.size();
    for (size_t i = 0; i < count; ++i)
        found->second[i]->Exec(event);
}

size_t EventHandlerMap::HandlerCount(Messaging::EventTypeKey type) const
{
    auto found = mHandlers.find(type);
    return found == mHandlers.end() ? 0 : found->second.size();
}
