// Collider: the box an object collides with, in a named collision group. The
// box is the owner's transform modified by the embedded colliderTransform
// (an offset that is neither rotated nor scaled, a scale factor, an extra
// angle). It is axis-aligned while the owner's angle is 0 and rotated
// otherwise.
//
// Initialize resolves the group, makes sure the owner has a RigidBody (a
// static one by default) and joins the collision system, whose lists hold the
// collider by its body's isStatic; the destructor leaves them and drops the
// collider's contacts without any end event. A ghost only overlaps: it is
// reported but never pushed.
//
// Each collider keeps an outline of its box, a line renderer it adds at
// Initialize, sets in Update and clears in LateUpdate. That renderer is a
// graphics component, so the graphics side connects the hooks below at
// start-up (ConnectColliderOutlines, LineRenderer.h); unconnected, a collider
// keeps no outline.
//
// Usage: auto* c = go->AddComponent<Collider>(); c->SetCollisionGroup(GetCollisionGroup("hazard"));
#pragma once

#include "Engine/Objects/Component.h"
#include "Engine/Objects/WeakRef.h"
#include "Engine/Physics/BoxIntersection.h"
#include "Engine/Physics/CollisionGroup.h"
#include "Engine/Physics/Transform2D.h"
#include "Engine/Serialization/PropertyList.h"

class GameObject;
struct RigidBody;

struct ColliderOutlineHooks
{
    // Finds the owner's outline or adds one, and makes it white.
    void (*attach)(GameObject& owner) = nullptr;
    // The owner's outline; null when it has none.
    Component* (*find)(const GameObject& owner) = nullptr;
    // The box corners: top-left, top-right, bottom-left, bottom-right.
    void (*set)(Component& outline, const Vec2& p1, const Vec2& p2, const Vec2& p3, const Vec2& p4) = nullptr;
    void (*clear)(Component& outline) = nullptr;
};
extern ColliderOutlineHooks gColliderOutline;

inline constexpr int kAxisAlignedBox = 1;
inline constexpr int kRotatedBox = 4;

class Collider : public Component
{
public:
    Collider();
    ~Collider() override;
    Collider(const Collider&) = delete;
    Collider& operator=(const Collider&) = delete;
    PROPERTY_LIST("collisionGroupName, colliderTransform, isGhost", collisionGroupName, colliderTransform, isGhost)

    void Initialize() override;
    void Update() override;
    void LateUpdate() override;

    void SetCollisionGroup(const CollisionGroup& group);
    WorldBox GetWorldBox() const;
    RigidBody* GetBody() const { return mBody.Get(); }
    // No body counts as static, like the default body.
    bool IsStatic() const;

    int mShape = kAxisAlignedBox;
    std::string collisionGroupName;
    CollisionGroup mGroup;
    bool isGhost = false;
    WeakRef<RigidBody> mBody;
    // Never initialised as a component: it only holds numbers relative to the owner's transform.
    Transform2D colliderTransform;

private:
    bool mRegistered = false;
};
