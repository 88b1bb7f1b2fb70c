// Laser: a driven laser. Active, it is visible and solid and kills the player
// on contact; inactive, it is an invisible, harmless ghost.
//
// Usage (level file): { "Type": "class Laser", "data": { "original_activate": false } }
#pragma once

#include "Engine/Serialization/PropertyList.h"
#include "Game/LevelObjects/ActivObject.h"

struct CollisionEvent;

class Laser : public ActivObject
{
public:
    PROPERTY_LIST("is_active, original_activate", is_active, original_activate)

    void InitActiv() override;
    void UpdateActiv() override;
    void HandleCollisionStarted(OnCollisionStarted* event) override;
    void HandleCollisionPersisted(OnCollisionPersisted* event) override;

private:
    void Burn(CollisionEvent* event);
};
