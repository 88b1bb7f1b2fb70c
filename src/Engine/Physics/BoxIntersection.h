// The two pair tests of the collision step: axis-aligned boxes, and boxes
// where at least one is rotated (separating axes). Pure functions of the two
// world boxes; A is the collider being tested, B its partner.
//
// With a manifold they also fill in the contact point, the unit normal from A
// toward B and the depth; without one (overlap-only pairs) they only answer
// yes or no. Touching counts as overlapping in both tests.
//
// Usage: Manifold m; if (IntersectBoxes(a.GetWorldBox(), b.GetWorldBox(), &m)) ...
#pragma once

#include "Engine/Core/Vector.h"

struct WorldBox
{
    Vec2 mCenter{0.0f, 0.0f};
    // Full width and height; may be negative (mirrored objects), tests use the absolute values.
    Vec2 mSize{0.0f, 0.0f};
    float mAngle = 0.0f;
};

struct Manifold
{
    Vec2 mContactPoint{0.0f, 0.0f};
    Vec2 mNormal{0.0f, 0.0f};
    float mDepth = 0.0f;
};

// Both boxes axis-aligned (their angles are not read).
bool IntersectBoxes(const WorldBox& a, const WorldBox& b, Manifold* manifold);
bool IntersectRotatedBoxes(const WorldBox& a, const WorldBox& b, Manifold* manifold);
