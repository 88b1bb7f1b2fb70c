// Laser2: a laser no switch drives. Its collider is always a ghost; it is
// visible and deadly for the first 4 s of every 10 s since its construction
// (the level's load): a player touching it then respawns at once at the
// last checkpoint.
//
// Usage (level file): { "Type": "class Laser2" } on an object with a Renderable and a Collider.
#pragma once

#include "Engine/Core/Stopwatch.h"
#include "Engine/Objects/Component.h"
#include "Engine/Objects/WeakRef.h"

struct OnCollisionStarted;
struct OnCollisionPersisted;
struct OnCollisionEnded;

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
    void IgnorePersisted(OnCollisionPersisted*) {}
    void IgnoreEnded(OnCollisionEnded*) {}

    bool mOn = true;
    WeakRef<Graphics::Renderable> mRenderable;
    Stopwatch mTimer;

private:
    void MakeGhost();
};
