/*
 * Caches the id with its registry generation; a failed look-up is cached too, until a registration
 * or clear raises the generation.
 */
#include "Engine/Physics/NamedCollisionGroup.h"

CollisionGroupId NamedCollisionGroup::Id() const
{
    const uint32_t generation = CollisionGroupGeneration();
    if (mGeneration != generation)
    {
        mId = FindCollisionGroup(mName);
        mGeneration = generation;
    }
    return mId;
}

CollisionGroupId NamedCollisionGroup::IdOrDefault() const
{
    const CollisionGroupId id = Id();
    return id != kNoCollisionGroup ? id : GetCollisionGroup(mName).Id();
}
