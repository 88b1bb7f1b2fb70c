// Messaging::HandlerFunction and MemberFunctionHandler<T, E>: a registered
// event handler, a member function of a component or a state bound to its
// instance. Owned by the EventHandlerMap it is registered in.
//
// A handler may carry a guard: the Lifetime of the component its instance
// belongs to. Once that component is destroyed the handler is never called
// again, even though its map (the GameObject's) lives on.
//
// Usage: created by EventHandlerMap::RegisterHandler; not used directly.
#pragma once

#include "Engine/Messaging/Event.h"

#include <memory>

namespace Messaging
{
class HandlerFunction
{
public:
    virtual ~HandlerFunction() = default;
    virtual void Exec(Event* event)
    {
        if (!IsExpired())
            Call(event);
    }
    virtual void Call(Event* event) = 0;

    bool IsExpired() const { return mGuarded && mGuard.expired(); }
    void SetGuard(std::weak_ptr<const void> guard)
    {
        mGuard = std::move(guard);
        mGuarded = true;
    }

private:
    std::weak_ptr<const void> mGuard;
    bool mGuarded = false;
};

template <typename T, typename E>
class MemberFunctionHandler : public HandlerFunction
{
public:
    using MemberFunction = void (T::*)(E*);

    MemberFunctionHandler(T* instance, MemberFunction function) : mInstance(instance), mFunction(function) {}

    void Call(Event* event) override { (mInstance->*mFunction)(static_cast<E*>(event)); }

    T* mInstance;
    MemberFunction mFunction;
};
}
