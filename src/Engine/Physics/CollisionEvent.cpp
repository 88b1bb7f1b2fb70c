#include "Engine/Physics/CollisionEvent.h"

#include "Engine/Physics/Collider.h"

bool CollisionEvent::IsGroup(const CollisionGroup& group) const
{
    return (mColliderA && mColliderA->mGroup.mName == group.mName) ||
           (mColliderB && mColliderB->mGroup.mName == group.mName);
}
