// PropulsionActiv: a driven propulsion surface. While active it shows
// m_textname, is solid and its collider is in "PropulsionObj" (the tongue
// propels the player from it); while not it is an invisible ghost in
// "DisablePropulsion", which neither the player nor the tongue meets.
//
// Usage (level file): { "Type": "class PropulsionActiv", "data": { "original_activate": false, "m_textname": "Propulsion point.png" } }
#pragma once

#include "Engine/Serialization/PropertyList.h"
#include "Game/LevelObjects/ActivObject.h"

#include <string>

class PropulsionActiv : public ActivObject
{
public:
    PROPERTY_LIST("is_active, original_activate, m_textname", is_active, original_activate, m_textname)

    void InitActiv() override;
    void UpdateActiv() override;

    std::string m_textname = "default";
};
