// Laser2: a laser no switch drives. Its collider is always a ghost; it is
// visible and deadly for the first 4 s of every 10 s since its construction
// (the level's load): a player touching it then, or standing in it as it
// comes on, respawns at once at the last checkpoint. For the last 0.7 s
// before it comes on it warns, harmless: the beam flickers faintly and
// "LASER WARNING.wav" hums near it, so a player in its way can step out.
//
// Usage (level file): { "Type": "class Laser2" } on an object with a Renderable and a Collider.
#pragma once

#include "Engine/Core/Stopwatch.h"
#include "Engine/Objects/Component.h"
#include "Engine/Objects/WeakRef.h"

struct OnCollisionStarted;
struct OnCollisionPersisted;
struct OnCollisionEnded;
struct CollisionEvent;

namespace Graphics
{
class Renderable;
}

class Laser2 : public Component
{
public:
    Laser2();
    void Initialize() override;
    void Update() override;
    void HandleContact(OnCollisionStarted* event);
    void HandleStay(OnCollisionPersisted* event);
    void IgnoreEnded(OnCollisionEnded*) {}

    bool mOn = true;
    // The harmless flicker before it comes on.
    bool mWarning = false;
    WeakRef<Graphics::Renderable> mRenderable;
    Stopwatch mTimer;

private:
    void MakeGhost();
    void Warn();
    void Burn(const CollisionEvent* event);
};
