// ActivableObjectAction: what one switching does to one driven object: invert
// its state (isToggle) or set it to setValue. Switches keep a list of these,
// entry i for target i, read and written by the action's own property list.
//
// Usage (level file): "m_activableObjectActions": [ { "isToggle": true, "setValue": false } ]
#pragma once

#include "Engine/Objects/Component.h"
#include "Engine/Serialization/PropertyList.h"

class ActivObject;

class ActivableObjectAction : public Component
{
public:
    PROPERTY_LIST("isToggle, setValue", isToggle, setValue)

    void ApplyTo(ActivObject& target) const;

    bool isToggle = false;
    bool setValue = false;
};
