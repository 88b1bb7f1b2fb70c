/*
 * Predicts whether a shot from the mouth at a world point would meet a tongue target there. It
 * picks the target whose box holds the point, casts a ray as thick as the tip toward it, and then
 * looks for a collider met earlier on the way. AimCursorLook asks this for the mouse position once
 * it has ruled out the moments when the plain cursor applies. The reach is worked out on first use
 * and kept; the rest is computed anew on each call.
 */
#include "Game/Player/Tongue/TongueAim.h"

#include "Engine/Core/Globals.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/CollisionGroup.h"
#include "Engine/Physics/CollisionSystem.h"
#include "Engine/Physics/Transform2D.h"
#include "Game/GameCollisionGroups.h"
#include "Game/Player/Head/CamouflageActive.h"
#include "Game/Player/PlayerContext.h"
#include "Game/Player/States/PlayerStateMachine.h"
#include "Game/Player/Tongue/TongueComponent.h"
#include "Game/Player/Tongue/TongueInput.h"
#include "Game/Player/Tongue/TongueReach.h"

#include <cmath>
#include <limits>

namespace
{
// The cursor counts as on a target this close outside its box.
constexpr float kHoverMargin = 16.0f;
// The tongue's box is this thin (half) near its tip.
constexpr float kTipHalfThickness = 5.0f;
// The mouth counts as in a box this close to it (a quarter of the tongue's drawn height).
constexpr float kMouthMargin = 25.0f;

bool IsTarget(const Collider* collider)
{
    using namespace GameGroups;
    return InCollisionGroup(collider, kActivable.Id()) || InCollisionGroup(collider, kPipe.Id()) ||
           InCollisionGroup(collider, kPropulsion.Id()) || InCollisionGroup(collider, kCollectible.Id()) ||
           InCollisionGroup(collider, kCamouflageFly.Id());
}

// Mode 3 is what TongueComponent::Deliver sets on a fly it has brought home, so a delivered fly is
// neither a target nor an obstacle.
bool Live(const Collider* collider)
{
    return collider && collider->mAlive && collider->mOwner && collider->mOwner->mAlive &&
           collider->mOwner->mMode != 3;
}

template <typename F>
void ForEachCollider(F&& visit)
{
    const CollisionSystem& system = CollisionSystem::Instance();
    for (const std::vector<Collider*>* list : {&system.mStaticColliders, &system.mDynamicColliders})
        for (Collider* collider : *list)
            if (Live(collider))
                visit(collider);
}

// Where targets overlap at the point, the one whose centre is nearest the mouth wins; on a tie the
// first one visited stays.
Collider* TargetColliderAt(Vec2 point, Vec2 mouth)
{
    Collider* best = nullptr;
    float nearest = std::numeric_limits<float>::infinity();
    ForEachCollider([&](Collider* collider) {
        if (!IsTarget(collider) || !BoxHolds(collider->GetWorldBox(), point, kHoverMargin))
            return;
        const float distance = Length(collider->GetWorldBox().mCenter - mouth);
        if (distance < nearest)
        {
            nearest = distance;
            best = collider;
        }
    });
    return best;
}

GameObject* Mouth() { return PlayerContext::Instance().Mouth(); }
}

float TongueReachLength()
{
    // The figures come from a default component, so changes to a live tongue do not alter them. A
    // tongue still short of its maximum takes one more whole step, hence the rounding up: a
    // maximum of 500 at speed 70 would give 8 * 70 = 560.
    static const float reach = [] {
        const TongueComponent defaults;
        if (defaults.mSpeed <= 0.0f)
            return defaults.mMaxLength;
        return std::ceil(defaults.mMaxLength / defaults.mSpeed) * defaults.mSpeed;
    }();
    return reach;
}

GameObject* TongueTargetAt(Vec2 point)
{
    GameObject* mouth = Mouth();
    // Without a mouth the distances are measured from the point itself, so a target can still be
    // found.
    Collider* target = TargetColliderAt(point, mouth && mouth->mTransform ? mouth->mTransform->mPosition : point);
    return target ? target->mOwner : nullptr;
}

bool TongueReachesAt(Vec2 point)
{
    GameObject* mouthObject = Mouth();
    if (!mouthObject || !mouthObject->mTransform)
        return false;
    const Vec2 mouth = mouthObject->mTransform->mPosition;
    Collider* target = TargetColliderAt(point, mouth);
    if (!target)
        return false;
    const WorldBox box = target->GetWorldBox();
    // Aimed at a point inside what the mouth is in: the shot starts there.
    if (BoxHolds(box, mouth, kMouthMargin))
        return true;
    // A point on the mouth itself gives no direction to shoot in.
    if (Length(point - mouth) < 1e-3f)
        return false;
    const Vec2 direction = Normalize(point - mouth);
    const Vec2 grow{kTipHalfThickness, kTipHalfThickness};
    const auto entry = RayEntry(box, grow, mouth, direction, TongueReachLength());
    if (!entry)
        return false;

    // Groups the tongue passes through (the player, hazards, pages, ...) stand in nobody's way.
    const CollisionGroupId tongue = GameGroups::kTongue.Id();
    bool blocked = false;
    ForEachCollider([&](Collider* collider) {
        if (blocked || collider == target || collider->mOwner == mouthObject)
            return;
        // Without a registered tongue group there is no relation to ask for, so the collider stays
        // a possible obstacle.
        if (tongue != kNoCollisionGroup && GetRelation(collider->GroupId(), tongue) == CollisionRelation::Ignore)
            return;
        const WorldBox other = collider->GetWorldBox();
        // What the mouth is in or touching is passed over when the shot leaves.
        if (BoxHolds(other, mouth, kMouthMargin))
            return;
        // The ray is searched only as far as the target, and an obstacle has to be met more than
        // one unit sooner. With the target at 200, something at 150 blocks the shot and something
        // at 199.5 does not.
        if (const auto met = RayEntry(other, grow, mouth, direction, *entry); met && *met < *entry - 1.0f)
            blocked = true;
    });
    return !blocked;
}

CursorLook AimCursorLook()
{
    if (gGamePaused || CamouflageActive)
        return CursorLook::Plain;
    GameObject* player = PlayerContext::Instance().Player();
    const auto* machine = player ? player->GetComponent<PlayerStateMachine>() : nullptr;
    if (!machine || machine->mInputLocked)
        return CursorLook::Plain;
    return TongueReachesAt(MouseWorldPosition()) ? CursorLook::Reachable : CursorLook::Plain;
}
