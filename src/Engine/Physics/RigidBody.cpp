/*
 * Normalises mass and restitution, then integrates; the position moves by the velocity just
 * updated, not by the old one.
 */
#include "Engine/Physics/RigidBody.h"

#include "Engine/Core/FrameRateController.h"
#include "Engine/Core/Globals.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Transform2D.h"

void RigidBody::Update()
{
    // A body that stops being static gets 1, not its earlier inverse mass, which the zero has
    // overwritten.
    if (isStatic)
        mInvMass = 0.0f;
    else if (mInvMass == 0.0f)
        mInvMass = 1.0f;

    if (!isBouncy)
        mRestitution = 0.0f;
    else if (mRestitution == 0.0f)
        mRestitution = 1.0f;

    // The weight: gravity accelerates every body by mGravity whatever its mass.
    if (!gGamePaused && mInvMass != 0.0f && mAffectedByGravity)
        mAcceleration += Vec2{mGravity.x / mInvMass, mGravity.y / mInvMass};

    const float dt = static_cast<float>(FRC::FrameRateController::Instance().mDt);
    if (dt == 0.0f || mInvMass == 0.0f)
        return;
    // The inverse mass cancels out of gravity: with mGravity.y -500 and mInvMass 0.1, -5000 was
    // added, and -5000 * 0.1 * 0.016 changes the velocity by -8 per frame.
    mVelocity += mAcceleration * (mInvMass * kRigidBodyStep);
    Transform2D* transform = mOwner ? mOwner->mTransform : nullptr;
    if (transform)
    {
        mPrevPosition = transform->mPosition;
        transform->mPosition += mVelocity * kRigidBodyStep;
    }
    mAcceleration = {0.0f, 0.0f};
}

void RigidBody::LateUpdate()
{
    if (mAlive || !mOwner)
        return;
    if (Collider* collider = mOwner->GetComponent<Collider>())
        collider->Kill();
}
