// ClimbableObject: makes its object a ceiling (at least as wide as tall) or a
// wall that the player sticks to on touch, from any state. The touch tells the
// climbing state which surface it is on.
//
// Usage (level file): { "Type": "class ClimbableObject" } on an object with a Transform2D and a Collider.
#pragma once

#include "Engine/Objects/Component.h"
#include "Engine/Objects/WeakRef.h"

struct CollisionEvent;
struct OnCollisionStarted;
struct OnCollisionPersisted;
struct OnCollisionEnded;

class ClimbableObject : public Component
{
public:
    ClimbableObject() { m_name = "Climbable"; }
    void Initialize() override;
    void Update() override;

    void OnTouch(OnCollisionStarted* event);
    void OnPersisted(OnCollisionPersisted*) {}
    void OnEnded(OnCollisionEnded*) {}

    WeakRef<GameObject> mSurface;
    WeakRef<GameObject> mPlayer;
};

// True when either collider of the event is in the "player" group.
bool TouchesPlayer(const CollisionEvent* event);
