// EventHandlerMap: one per GameObject (embedded in it). Maps an event type to
// the handlers its components and states registered, in registration order,
// and is the object's identity towards the EventDispatcher.
//
// Registering is not subscribing: an object receives an event type only once
// its map is subscribed to it (EventDispatcher::Subscribe). Handlers of a
// component (T derived from anything with an mLifetime) are guarded by that
// component's life automatically; a state passes its machine's
// mLifetime.Watch() as the guard.
//
// Usage (in a component's Initialize):
//   mOwner->mEvents.RegisterHandler(this, &Lever::OnHit);
//   EventDispatcher::Instance().Subscribe(&mOwner->mEvents, Messaging::KeyOf<OnCollisionStarted>());
#pragma once

#include "Engine/Messaging/HandlerFunction.h"

#include <cstddef>
#include <map>
#include <memory>
#include <vector>

class GameObject;

class EventHandlerMap
{
public:
    explicit EventHandlerMap(GameObject* owner = nullptr) : mOwner(owner) {}
    EventHandlerMap(const EventHandlerMap&) = delete;
    EventHandlerMap& operator=(const EventHandlerMap&) = delete;

    template <typename T, typename E>
    void RegisterHandler(T* instance, void (T::*function)(E*))
    {
        auto handler = std::make_unique<Messaging::MemberFunctionHandler<T, E>>(instance, function);
        if constexpr (requires { instance->mLifetime.Watch(); })
            handler->SetGuard(instance->mLifetime.Watch());
        Add(Messaging::KeyOf<E>(), std::move(handler));
    }

    template <typename T, typename E>
    void RegisterHandler(T* instance, void (T::*function)(E*), std::weak_ptr<const void> guard)
    {
        auto handler = std::make_unique<Messaging::MemberFunctionHandler<T, E>>(instance, function);
        handler->SetGuard(std::move(guard));
        Add(Messaging::KeyOf<E>(), std::move(handler));
    }

    void Receive(Messaging::Event* event);
    // Frees every handler (GameObject destruction, first step).
    void ClearHandlers() { mHandlers.clear(); }
    size_t HandlerCount(Messaging::EventTypeKey type) const;

    std::map<Messaging::EventTypeKey, std::vector<std::unique_ptr<Messaging::HandlerFunction>>> mHandlers;
    GameObject* mOwner;

private:
    void Add(Messaging::EventTypeKey type, std::unique_ptr<Messaging::HandlerFunction> handler);
};
