/*
 * Ties a box shape to its game object: it registers with the collision system, makes sure the
 * owner has a RigidBody, and works out the world box the tests use. Initialize registers once and
 * the destructor undoes it. Update refreshes the shape and hands the outline corners to the
 * gColliderOutline hooks, which LateUpdate calls again to clear them.
 */
#include "Engine/Physics/Collider.h"

#include "Engine/Objects/GameObject.h"
#include "Engine/Physics/CollisionSystem.h"
#include "Engine/Physics/RigidBody.h"

#include <cmath>

// attach and find may be unset; set and clear are called unchecked once find returns a component,
// so whoever fills find must fill them too.
ColliderOutlineHooks gColliderOutline;

Collider::Collider()
{
    m_name = "Collider";
    colliderTransform.mScale = {1.0f, 1.0f};
}

Collider::~Collider()
{
    if (mRegistered)
        CollisionSystem::Instance().Remove(this);
}

void Collider::Initialize()
{
    if (mOwner && gColliderOutline.attach)
        gColliderOutline.attach(*mOwner);
    if (collisionGroupName.empty())
        collisionGroupName = "default";
    SetCollisionGroup(GetCollisionGroup(collisionGroupName));
    // A zero scale would make the world size zero.
    if (colliderTransform.mScale.x == 0.0f)
        colliderTransform.mScale.x = 1.0f;
    if (colliderTransform.mScale.y == 0.0f)
        colliderTransform.mScale.y = 1.0f;
    if (!mOwner)
        return;
    if (!mOwner->GetComponent<RigidBody>())
        mOwner->AddComponent<RigidBody>();
    mBody = mOwner->GetComponent<RigidBody>();
    if (!mRegistered)
    {
        CollisionSystem::Instance().Add(this);
        mRegistered = true;
    }
}

void Collider::Update()
{
    if (!mOwner)
        return;
    if (!mOwner->GetComponent<RigidBody>())
        mOwner->AddComponent<RigidBody>();
    if (!mBody)
        mBody = mOwner->GetComponent<RigidBody>();
    // Only the owner's angle decides; an offset angle alone leaves mShape at kAxisAlignedBox.
    mShape = (mOwner->mTransform && mOwner->mTransform->mAngle != 0.0f) ? kRotatedBox : kAxisAlignedBox;

    if (Component* lines = gColliderOutline.find ? gColliderOutline.find(*mOwner) : nullptr)
    {
        // The box outline: corners turned by the box angle about its centre.
        const WorldBox box = GetWorldBox();
        const Vec2 half{box.mSize.x / 2.0f, box.mSize.y / 2.0f};
        const float c = std::cos(box.mAngle);
        const float s = std::sin(box.mAngle);
        auto corner = [&](float x, float y) { return box.mCenter + Vec2{c * x - s * y, s * x + c * y}; };
        gColliderOutline.set(*lines, corner(-half.x, half.y), corner(half.x, half.y), corner(-half.x, -half.y),
                             corner(half.x, -half.y));
    }
}

void Collider::LateUpdate()
{
    if (!mOwner)
        return;
    if (Component* lines = gColliderOutline.find ? gColliderOutline.find(*mOwner) : nullptr)
        gColliderOutline.clear(*lines);
}

void Collider::SetCollisionGroup(const CollisionGroup& group)
{
    mGroup = group;
    collisionGroupName = group.mName;
}

// The offset is added as it stands, neither turned nor scaled by the owner: an owner at (10, 0)
// with scale 2 and an offset of (1, 0) give the centre (11, 0). Any further input needs adding to
// ReadNumbers and SameNumbers, or the broadphase misses its changes.
WorldBox Collider::GetWorldBox() const
{
    const Transform2D* owner = mOwner ? mOwner->mTransform : nullptr;
    if (!owner)
        return {colliderTransform.mPosition, {0.0f, 0.0f}, colliderTransform.mAngle};
    return {owner->mPosition + colliderTransform.mPosition,
            {owner->mScale.x * colliderTransform.mScale.x, owner->mScale.y * colliderTransform.mScale.y},
            owner->mAngle + colliderTransform.mAngle};
}

bool Collider::IsStatic() const
{
    const RigidBody* body = mBody.Get();
    // A collider that has no body, such as one without an owner, counts as static.
    return !body || body->isStatic;
}
