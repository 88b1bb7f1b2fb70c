// The collision events. The collision step sends each to both objects of a
// contact (A's first), with the same collider order and normal (from A toward
// B): OnCollisionStarted in the first step of a contact, OnCollisionPersisted
// in every later step it lasts, OnCollisionEnded in the first step without it.
// A handler tells its own collider from the other by owner or by group.
// Groups are asked by id, of the colliders as they are when asked: a group
// changed since the contact began counts.
//
// Usage: void Lever::OnHit(OnCollisionStarted* e) { if (!e->IsGroup(kTongue.Id())) return; ... }
#pragma once

#include "Engine/Messaging/Event.h"
#include "Engine/Physics/CollisionGroup.h"
#include "Engine/Physics/ContactRecord.h"

struct CollisionEvent : Messaging::Event
{
    CollisionEvent() = default;
    explicit CollisionEvent(const ContactRecord& record)
        : mColliderA(record.mColliderA), mColliderB(record.mColliderB), mContactPoint(record.mContactPoint),
          mNormal(record.mNormal), mDepth(record.mDepth) {}

    // The first of the two colliders (A, then B) in the group, or null.
    Collider* ColliderIn(CollisionGroupId group) const;
    bool IsGroup(CollisionGroupId group) const { return ColliderIn(group) != nullptr; }

    Collider* mColliderA = nullptr;
    Collider* mColliderB = nullptr;
    Vec2 mContactPoint{0.0f, 0.0f};
    Vec2 mNormal{0.0f, 0.0f};
    float mDepth = 0.0f;
};

struct OnCollisionStarted : CollisionEvent
{
    using CollisionEvent::CollisionEvent;
};

struct OnCollisionPersisted : CollisionEvent
{
    using CollisionEvent::CollisionEvent;
};

struct OnCollisionEnded : CollisionEvent
{
    using CollisionEvent::CollisionEvent;
};

class EventHandlerMap;

// Subscribes a map to the three collision events, or takes one subscription
// of each away again (the usual pair of a component's Initialize and destructor).
void SubscribeCollisionEvents(EventHandlerMap& map);
void UnsubscribeCollisionEvents(EventHandlerMap& map);
