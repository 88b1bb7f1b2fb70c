// ZClimbableObject: a background area the player climbs freely while they
// overlap. It never blocks: its collider is made a ghost. Entering it puts
// the player in ZClimb_State; leaving it sends the player to Idle.
//
// Usage (level file): { "Type": "class ZClimbableObject" } on an object with a Transform2D and a Collider.
#pragma once

#include "Engine/Objects/Component.h"
#include "Engine/Objects/WeakRef.h"

struct OnCollisionStarted;
struct OnCollisionPersisted;
struct OnCollisionEnded;

class StateMachine;
struct CollisionEvent;

class ZClimbableObject : public Component
{
public:
    ZClimbableObject() { m_name = "ZClimbableObject"; }
    void Initialize() override;
    void Update() override;

    void OnEnter(OnCollisionStarted* event);
    void OnPersisted(OnCollisionPersisted*) {}
    void OnLeave(OnCollisionEnded* event);

    WeakRef<GameObject> mSurface;
    WeakRef<GameObject> mPlayer;

private:
    // The player's machine when the contact is the player's, else null.
    StateMachine* TouchingPlayersMachine(const CollisionEvent* event);
};
