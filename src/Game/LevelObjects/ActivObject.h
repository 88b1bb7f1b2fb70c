// ActivObject: the base of every object a switch drives (doors, trap doors,
// lamps, lasers, steam vents, propulsion surfaces). It holds one on/off
// state, is_active, which switches change through Toggle and SetActive; each
// derived class shows that state every frame in UpdateActiv (looks,
// solidity, collision group, sound, harm) and reacts to contacts in its
// three handlers.
//
// is_active starts as original_activate at Initialize, whatever a file says.
// The renderable and collider caches are weak; a class without its collider
// only looks for one each frame.
//
// Usage: if (auto* driven = target->GetComponent<ActivObject>()) driven->Toggle();
#pragma once

#include "Engine/Objects/Component.h"
#include "Engine/Objects/WeakRef.h"

#include <string>

class Collider;
struct OnCollisionStarted;
struct OnCollisionPersisted;
struct OnCollisionEnded;

namespace Graphics
{
class Renderable;
}

class ActivObject : public Component
{
public:
    void Initialize() override;
    void Update() override { UpdateActiv(); }

    virtual void InitActiv() = 0;
    virtual void UpdateActiv() = 0;
    virtual void Toggle() { is_active = !is_active; }
    virtual void SetActive(bool active) { is_active = active; }
    virtual void HandleCollisionStarted(OnCollisionStarted*) {}
    virtual void HandleCollisionPersisted(OnCollisionPersisted*) {}
    virtual void HandleCollisionEnded(OnCollisionEnded*) {}

    bool original_activate = true;
    bool is_active = false;

protected:
    // The cached collider, or null after looking it up for the next frame.
    Collider* CachedCollider();
    // The cached renderable, looked up again while missing.
    Graphics::Renderable* CachedRenderable();
    // Caches the owner's first renderable and collider.
    void CacheParts();
    void SetGhost(bool ghost);
    void SetAlpha(float alpha);
    void ShowTexture(const std::string& name);

    WeakRef<Graphics::Renderable> mRenderable;
    WeakRef<Collider> mCollider;
};
