// Light: a driven lamp. While lit it shows "Lampara tutorial.png" and is
// solid; a player who walks into it uncamouflaged is put back at the last
// checkpoint (only moved: state and velocity stay). Off, it shows
// "Lampara tutorialapagada.png" and is a ghost.
//
// Usage (level file): { "Type": "class Light", "data": { "original_activate": true } }
#pragma once

#include "Engine/Serialization/PropertyList.h"
#include "Game/LevelObjects/ActivObject.h"

class Light : public ActivObject
{
public:
    PROPERTY_LIST("is_active, original_activate", is_active, original_activate)

    void InitActiv() override;
    void UpdateActiv() override;
    void HandleCollisionStarted(OnCollisionStarted* event) override;
};
