// PropulsionObject: marks a propulsion point, an object whose collider is in
// "PropulsionObj". The tongue latches onto it and pulls the player there; the
// marker itself reacts to nothing.
//
// Usage: { "Type": "class PropulsionObject" } beside a collider in "PropulsionObj".
#pragma once

#include "Engine/Objects/Component.h"

class PropulsionObject : public Component
{
public:
    PropulsionObject() { m_name = "Propulsion"; }
};
