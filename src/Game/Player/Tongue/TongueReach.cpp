/*
 * Answers geometric questions about a shot against rotated boxes and filters collision events for
 * the tongue. Both box tests move their input into the box's own frame, where the box is
 * axis-aligned and centred on zero, and compare it with the half extents. TongueReaches uses
 * neither itself: it finds the tongue's side of the contact and leaves the decision to that
 * tongue's component.
 */
#include "Game/Player/Tongue/TongueReach.h"

#include "Engine/Objects/GameObject.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/CollisionEvent.h"
#include "Game/GameCollisionGroups.h"
#include "Game/Player/Tongue/TongueComponent.h"

#include <cmath>
#include <limits>

namespace
{
// Into the box's own frame: centred, unrotated.
Vec2 ToBoxFrame(const WorldBox& box, Vec2 v)
{
    // Rotates by minus the box's angle and does not translate, so callers subtract the centre from
    // points but pass directions as they are.
    const float c = std::cos(box.mAngle);
    const float s = std::sin(box.mAngle);
    return {c * v.x + s * v.y, -s * v.x + c * v.y};
}

// Mirrored boxes may have negative sizes, hence the absolute values.
Vec2 HalfExtents(const WorldBox& box) { return {std::fabs(box.mSize.x) * 0.5f, std::fabs(box.mSize.y) * 0.5f}; }
}

// Cuts the ray against the box one axis at a time and keeps the overlap of the two intervals. For
// a box of half extents 10 centred at (50, 0) and a ray from (0, 0) along +x, x gives 40 to 60 and
// y sets no limit, so the result is 40.
std::optional<float> RayEntry(const WorldBox& box, Vec2 grow, Vec2 origin, Vec2 direction, float maxDistance)
{
    const Vec2 half = HalfExtents(box) + grow;
    if (half.x < 0.0f || half.y < 0.0f)
        return std::nullopt;
    const Vec2 p = ToBoxFrame(box, origin - box.mCenter);
    const Vec2 d = ToBoxFrame(box, direction);
    // Starting at 0 makes an origin inside return 0 and rejects a box wholly behind, whose leave
    // is negative.
    float enter = 0.0f;
    float leave = std::numeric_limits<float>::infinity();
    const float ps[2] = {p.x, p.y};
    const float ds[2] = {d.x, d.y};
    const float hs[2] = {half.x, half.y};
    for (int axis = 0; axis < 2; ++axis)
    {
        // A ray parallel to this axis's sides can't be divided by; it misses unless it already
        // runs between them.
        if (std::fabs(ds[axis]) < 1e-6f)
        {
            if (std::fabs(ps[axis]) > hs[axis])
                return std::nullopt;
            continue;
        }
        float near = (-hs[axis] - ps[axis]) / ds[axis];
        float far = (hs[axis] - ps[axis]) / ds[axis];
        if (near > far)
            std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        if (enter > leave)
            return std::nullopt;
    }
    if (enter > maxDistance || !std::isfinite(enter))
        return std::nullopt;
    return enter;
}

bool BoxHolds(const WorldBox& box, Vec2 point, float margin)
{
    const Vec2 half = HalfExtents(box);
    const Vec2 p = ToBoxFrame(box, point - box.mCenter);
    return std::fabs(p.x) <= half.x + margin && std::fabs(p.y) <= half.y + margin;
}

bool TongueReaches(const CollisionEvent* event)
{
    if (!event)
        return true;
    Collider* tongue = event->ColliderIn(GameGroups::kTongue.Id());
    if (!tongue || !tongue->mOwner)
        return true;
    const auto* component = tongue->mOwner->GetComponent<TongueComponent>();
    return !component || component->Reaches(tongue == event->mColliderA ? event->mColliderB : event->mColliderA);
}
