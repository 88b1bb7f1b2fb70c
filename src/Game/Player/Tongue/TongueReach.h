// TongueReach: what a tongue shot reaches. A shot leaves the mouth (the thrown
// head) along its aim and reaches what lies on that way, nearest first: of
// the things its box starts touching in one collision step, only the nearest
// along the aim counts, the rest are behind it. What the mouth is already in
// or touching when the shot leaves (the lever the player stands in, the wall
// being climbed) is not on the way at all, unless the shot is aimed into it:
// at a point inside it, or through its inner part.
//
// The geometry is plain: a ray against a collider's world box (rotated
// boxes included), grown or shrunk per axis.
//
// Usage: if (!TongueReaches(event)) return;   // a handler of a contact that may be the tongue's
#pragma once

#include "Engine/Core/Vector.h"
#include "Engine/Physics/BoxIntersection.h"

#include <optional>

struct CollisionEvent;

// The distance along the ray (direction of unit length) at which it enters the
// box whose half extents are grown by grow (negative shrinks); 0 when the
// origin is inside, none when it misses or enters beyond maxDistance.
std::optional<float> RayEntry(const WorldBox& box, Vec2 grow, Vec2 origin, Vec2 direction, float maxDistance);
// Whether the point lies in the box grown by margin on every side (touching counts).
bool BoxHolds(const WorldBox& box, Vec2 point, float margin);

// False when the event pairs the real tongue with something it does not
// reach; true for every other event.
bool TongueReaches(const CollisionEvent* event);
