// CollisionSystem: once per frame tests colliders, resolves contacts and sends
// the collision events; keeps its collider lists and contact lists. The level
// change clears them; collision groups are registered per level.
//
// Usage: CollisionSystem::Instance().Step();
#pragma once

#include "Engine/Core/Singleton.h"

#include <string>

class CollisionSystem : public ISingleton<CollisionSystem>
{
public:
    // Detection, resolution and events; then this frame's contacts become the previous frame's.
    void Step();
    void MaintainLists();
    void ClearPreviousContacts();
    void ClearColliderLists();
    // Per-level settings back to their defaults.
    void ResetLevelSettings();

private:
    friend class ISingleton<CollisionSystem>;
    CollisionSystem() = default;
};

void RegisterCollisionGroup(const std::string& name);
void ClearCollisionGroups();
// Every group of a level in its fixed order, and the pair relations.
void SetUpLevelCollisionGroups();
