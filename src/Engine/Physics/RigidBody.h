// RigidBody: velocity, gravity and mass for a GameObject. Its Update moves the
// owner's main transform once per frame by a fixed 0.016 s step; the collision
// response reads its inverse mass, velocity, restitution and static flag.
//
// Every object with a Collider has one (the collider adds it). The mass and
// restitution are normalised on every Update, so values that gameplay writes
// between frames are corrected on the next one. Killing the body kills the
// object's first Collider in LateUpdate, so they die together.
//
// Usage: body->mVelocity.x = 300.0f;  body->mAcceleration.y += 110000.0f;  // an impulse
#pragma once

#include "Engine/Core/Vector.h"
#include "Engine/Objects/Component.h"
#include "Engine/Serialization/PropertyList.h"

// The integration step in seconds, whatever the measured frame time.
inline constexpr float kRigidBodyStep = 0.016f;

struct RigidBody : public Component
{
    RigidBody() { m_name = "RigidBody"; }
    PROPERTY_LIST("mPrevPosition, mVelocity, mAcceleration, mGravity, isBouncy, mAffectedByGravity, mInvMass, mDrag, "
                  "isStatic, mRestitution",
                  mPrevPosition, mVelocity, mAcceleration, mGravity, isBouncy, mAffectedByGravity, mInvMass, mDrag,
                  isStatic, mRestitution)

    void Update() override;
    void LateUpdate() override;

    Vec2 mPrevPosition{0.0f, 0.0f};
    Vec2 mVelocity{0.0f, 0.0f};
    Vec2 mAcceleration{0.0f, 0.0f};
    Vec2 mGravity{0.0f, -500.0f};
    bool isBouncy = false;
    bool mAffectedByGravity = true;
    float mInvMass = 0.1f;
    // Saved with the body; the integration does not use it.
    float mDrag = 0.99f;
    bool isStatic = true;
    float mRestitution = 0.0f;
};
