// Messaging::Event, the base of every event, and the event type key.
//
// Events are plain objects on the sender's stack; handlers get them by pointer
// for the duration of the call. They are matched by their exact dynamic class:
// a handler for a base event receives none of its derived events.
//
// Usage: struct MyEvent : Messaging::Event { int mValue = 0; };
#pragma once

#include <typeindex>
#include <typeinfo>

namespace Messaging
{
struct Event
{
    virtual ~Event() = default;
};

using EventTypeKey = std::type_index;

template <typename E>
EventTypeKey KeyOf() { return std::type_index(typeid(E)); }

inline EventTypeKey KeyOf(const Event& event) { return std::type_index(typeid(event)); }
}
