/*
 * Decides whether two boxes touch and, when the caller passes a manifold, describes the contact.
 * Both tests measure the overlap along candidate axes, reject on a negative one and take the axis
 * of least overlap as the normal. The manifold is written only on a hit, so a miss leaves the
 * caller's copy as it was.
 */
#include "Engine/Physics/BoxIntersection.h"

#include <algorithm>
#include <cmath>

namespace
{
Vec2 AbsoluteSize(const WorldBox& box) { return {std::fabs(box.mSize.x), std::fabs(box.mSize.y)}; }

Vec2 Rotate(const Vec2& v, float angle)
{
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}
}

bool IntersectBoxes(const WorldBox& a, const WorldBox& b, Manifold* manifold)
{
    const Vec2 sizeA = AbsoluteSize(a);
    const Vec2 sizeB = AbsoluteSize(b);
    const Vec2 d = b.mCenter - a.mCenter;
    const float reachX = (sizeA.x + sizeB.x) / 2.0f;
    const float reachY = (sizeA.y + sizeB.y) / 2.0f;
    // Only a distance greater than the reach rejects, so a NaN distance, which compares false,
    // counts as an overlap.
    if (std::fabs(d.x) > reachX || std::fabs(d.y) > reachY)
        return false;
    if (!manifold)
        return true;

    const float px = reachX - std::fabs(d.x);
    const float py = reachY - std::fabs(d.y);
    // The axis with the smaller overlap is the shortest way out; a tie goes to the vertical. Two 2
    // x 2 boxes with d = (1.5, 0.5) have reach 2 on both axes, so px = 0.5, py = 1.5, the normal
    // is (1, 0) and the depth 0.5.
    Vec2 normal = px >= py ? Vec2{0.0f, 1.0f} : Vec2{1.0f, 0.0f};
    const float depth = px >= py ? py : px;
    if (Dot(d, normal) < 0.0f)
        normal = -normal;

    const float leftA = a.mCenter.x - sizeA.x / 2.0f, rightA = a.mCenter.x + sizeA.x / 2.0f;
    const float bottomA = a.mCenter.y - sizeA.y / 2.0f, topA = a.mCenter.y + sizeA.y / 2.0f;
    const float leftB = b.mCenter.x - sizeB.x / 2.0f, rightB = b.mCenter.x + sizeB.x / 2.0f;
    const float bottomB = b.mCenter.y - sizeB.y / 2.0f, topB = b.mCenter.y + sizeB.y / 2.0f;
    const Vec2 corners[] = {{leftB, topB}, {rightB, topB}, {leftB, bottomB}, {rightB, bottomB}};
    Vec2 point{0.0f, 0.0f};
    for (const Vec2& corner : corners)
        if (corner.x >= leftA && corner.x <= rightA && corner.y >= bottomA && corner.y <= topA)
        {
            point = corner;
            break;
        }

    *manifold = {point, normal, depth};
    return true;
}

bool IntersectRotatedBoxes(const WorldBox& a, const WorldBox& b, Manifold* manifold)
{
    const Vec2 halfA = AbsoluteSize(a) / 2.0f;
    const Vec2 halfB = AbsoluteSize(b) / 2.0f;
    const Vec2 d = b.mCenter - a.mCenter;
    const Vec2 dirUA{std::cos(a.mAngle), std::sin(a.mAngle)};
    const Vec2 dirVA{-std::sin(a.mAngle), std::cos(a.mAngle)};
    const Vec2 dirUB{std::cos(b.mAngle), std::sin(b.mAngle)};
    const Vec2 dirVB{-std::sin(b.mAngle), std::cos(b.mAngle)};
    const Vec2 uA = dirUA * halfA.x, vA = dirVA * halfA.y;
    const Vec2 uB = dirUB * halfB.x, vB = dirVB * halfB.y;

    const Vec2 axes[] = {dirUA, dirVA, dirUB, dirVB};
    float smallest = 0.0f;
    Vec2 normal{0.0f, 0.0f};
    for (int k = 0; k < 4; ++k)
    {
        const Vec2& n = axes[k];
        // Half the extent of each box along n, minus the centre distance along it. n has unit
        // length, so the result is a world distance; negative means a gap.
        const float overlap = std::fabs(Dot(uA, n)) + std::fabs(Dot(vA, n)) + std::fabs(Dot(uB, n)) +
                              std::fabs(Dot(vB, n)) - std::fabs(Dot(d, n));
        // On equal overlaps the later axis wins.
        if (k == 0 || overlap <= smallest)
        {
            smallest = overlap;
            normal = n;
        }
    }
    // One axis with a gap is enough to keep the boxes apart, and the minimum finds it.
    if (smallest < 0.0f)
        return false;
    if (!manifold)
        return true;
    if (Dot(d, normal) < 0.0f)
        normal = -normal;

    const Vec2 corners[] = {{-halfB.x, halfB.y}, {-halfB.x, -halfB.y}, {halfB.x, -halfB.y}, {halfB.x, halfB.y}};
    Vec2 point{0.0f, 0.0f};
    for (const Vec2& corner : corners)
    {
        const Vec2 world = b.mCenter + Rotate(corner, b.mAngle);
        // Turning back by A's angle makes A axis-aligned about the origin, so its half sizes are
        // enough for the test.
        const Vec2 local = Rotate(world - a.mCenter, -a.mAngle);
        if (std::fabs(local.x) <= halfA.x && std::fabs(local.y) <= halfA.y)
        {
            point = world;
            break;
        }
    }

    *manifold = {point, normal, smallest};
    return true;
}
