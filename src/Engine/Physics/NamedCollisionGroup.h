// NamedCollisionGroup: a collision group that code names, resolved to its id
// at first use and again only after the registry changed (a level freed, a
// group registered), so handlers compare ids and an id never outlives the
// registry it came from. The name is looked up without regard to case.
//
// Id() gives kNoCollisionGroup while the name is not registered, which no
// collider is in; IdOrDefault() follows GetCollisionGroup instead: each call
// for an unregistered name shows its box and gives the "default" group's id.
//
// Usage: constinit NamedCollisionGroup kHazard{"hazard"};
//        if (event->IsGroup(kHazard.Id())) ...
//        collider->SetCollisionGroup(kHazard.Group());
#pragma once

#include "Engine/Physics/CollisionGroup.h"

#include <cstdint>

class NamedCollisionGroup
{
public:
    constexpr explicit NamedCollisionGroup(const char* name) : mName(name) {}

    const char* Name() const { return mName; }
    CollisionGroupId Id() const;
    CollisionGroupId IdOrDefault() const;
    // GetCollisionGroup(Name()), for giving a collider the group.
    CollisionGroup Group() const { return GetCollisionGroup(mName); }

private:
    const char* mName;
    mutable CollisionGroupId mId;
    // The registry generation mId was looked up in; 0 is never one.
    mutable uint32_t mGeneration = 0;
};
