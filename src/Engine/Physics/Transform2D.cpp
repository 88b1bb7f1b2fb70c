/*
 * Enters a transform in its owner's matching slot and builds its world matrix.
 */
#include "Engine/Physics/Transform2D.h"

#include "Engine/Objects/GameObject.h"

#include <cmath>

void Transform2D::Initialize()
{
    if (!mOwner)
        return;
    if (mIsChild)
        mOwner->mChildTransform = this;
    else
        mOwner->mTransform = this;
}

Mat4 Transform2D::LocalToWorld() const
{
    const float c = std::cos(mAngle);
    const float s = std::sin(mAngle);
    Mat4 m;
    // Scale applies before rotation: at a quarter turn with mScale {50, 20}, m[1] is 50 and m[4]
    // is -20.
    m.m[0] = c * mScale.x;
    m.m[1] = s * mScale.x;
    m.m[4] = -s * mScale.y;
    m.m[5] = c * mScale.y;
    m.m[12] = mPosition.x;
    m.m[13] = mPosition.y;
    return m;
}
