// TriggerDespawn: a TriggerOnCollision whose reaction is to end its own
// object: on a collision start with a collider in one of mGroups (any
// collider when the list is empty), or once it has lived mLifetime seconds
// (never when 0). Spawned things such as falling drops carry it, so that a
// spawner's objects splash on the ground or the water and do not pile up.
//
// Usage (archetype): { "Type": "class TriggerDespawn", "data": { "mGroups": ["Floor", "Player"], "mLifetime": 8.0 } }
#pragma once

#include "Engine/Serialization/PropertyList.h"
#include "Game/LevelObjects/TriggerOnCollision.h"

#include <string>
#include <vector>

class TriggerDespawn : public TriggerOnCollision
{
public:
    TriggerDespawn() { m_name = "TriggerDespawn"; }
    PROPERTY_LIST("mGroups, mLifetime", mGroups, mLifetime)

    void Update() override;
    void OnTrigger(OnCollisionStarted* event) override;

    std::vector<std::string> mGroups;
    float mLifetime = 0.0f;
    // Seconds lived; paused frames do not count.
    float mAge = 0.0f;
};
