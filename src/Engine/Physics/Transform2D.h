// Transform2D: where an object is (centre, y up), its rotation (radians,
// counter-clockwise), its size in world units (a negative x mirrors the
// sprite) and its z-order inside a draw layer (smaller is drawn first).
// Transforms do not nest: LocalToWorld is the whole world transform.
//
// Initialize makes it the owner's mTransform, or mChildTransform when
// mIsChild is set.
//
// Usage: go->mTransform->mPosition = {100, 200}; Mat4 m = go->mTransform->LocalToWorld();
#pragma once

#include "Engine/Core/Matrix.h"
#include "Engine/Core/Vector.h"
#include "Engine/Objects/Component.h"
#include "Engine/Serialization/PropertyList.h"

class Transform2D : public Component
{
public:
    Transform2D() { m_name = "Transform"; }
    PROPERTY_LIST("posX, posY, mZorder, mPosition, mAngle, mScale, mIsChild", posX, posY, mZorder, mPosition, mAngle,
                  mScale, mIsChild)

    void Initialize() override;
    Mat4 LocalToWorld() const;

    float posX = 0.0f;
    float posY = 0.0f;
    float mZorder = 1.0f;
    Vec2 mPosition{0.0f, 0.0f};
    bool mIsChild = false;
    float mAngle = 0.0f;
    Vec2 mScale{50.0f, 50.0f};
};
