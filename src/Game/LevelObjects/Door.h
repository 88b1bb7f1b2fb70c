// Door: a driven object that is solid and shows m_textname while active, and
// a ghost showing m_textname_off while not. Its transform takes the size in
// pixels of the texture it shows, every frame.
//
// Usage (level file): { "Type": "class Door", "data": { "original_activate": true,
//     "m_textname": "Door on.png", "m_textname_off": "Door off.png" } }
#pragma once

#include "Engine/Serialization/PropertyList.h"
#include "Game/LevelObjects/ActivObject.h"

#include <string>

class Door : public ActivObject
{
public:
    PROPERTY_LIST("is_active, original_activate, m_textname, m_textname_off", is_active, original_activate, m_textname,
                  m_textname_off)

    void InitActiv() override;
    void UpdateActiv() override;

    std::string m_textname;
    std::string m_textname_off;
};
