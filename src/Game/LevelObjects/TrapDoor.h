// TrapDoor: a driven object that is solid and visible (showing m_textname)
// while active, and an invisible ghost while not.
//
// Usage (level file): { "Type": "class TrapDoor", "data": { "original_activate": true, "m_textname": "Trap door.png" } }
#pragma once

#include "Engine/Serialization/PropertyList.h"
#include "Game/LevelObjects/ActivObject.h"

#include <string>

class TrapDoor : public ActivObject
{
public:
    PROPERTY_LIST("original_activate, m_textname", original_activate, m_textname)

    void InitActiv() override;
    void UpdateActiv() override;

    std::string m_textname;
};
