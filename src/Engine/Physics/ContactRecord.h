// ContactRecord: one overlapping pair found by a collision step: the two
// colliders (A the moving one, tested first), where they touch, the unit
// normal pointing from A toward B and the penetration depth. Pairs that only
// overlap carry zeros for point, normal and depth.
//
// The collision system owns its records; a collider's destructor removes every
// record naming it, so the pointers never outlive their colliders.
//
// Usage: for (const ContactRecord& c : CollisionSystem::Instance().mContacts) ...
#pragma once

#include "Engine/Core/Vector.h"

class Collider;

struct ContactRecord
{
    Collider* mColliderA = nullptr;
    Collider* mColliderB = nullptr;
    Vec2 mContactPoint{0.0f, 0.0f};
    Vec2 mNormal{0.0f, 0.0f};
    float mDepth = 0.0f;

    // The same two colliders, in either order.
    bool SamePair(const ContactRecord& other) const
    {
        return (mColliderA == other.mColliderA && mColliderB == other.mColliderB) ||
               (mColliderA == other.mColliderB && mColliderB == other.mColliderA);
    }
};
