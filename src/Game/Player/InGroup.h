// InGroup: whether a collider belongs to a collision group, by name and
// without regard to case, the way gameplay code tells the two colliders of a
// collision event apart. A null collider is in no group.
//
// Usage: if (InGroup(event->mColliderA, "PipeCollisionGroup")) ...
#pragma once

#include <string>

class Collider;

bool InGroup(const Collider* collider, const std::string& groupName);
