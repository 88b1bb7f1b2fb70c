// FishMovement: a floating back-and-forth motion. Each update the object
// moves by cos(Speed x timer) along y and along x, in the direction of the
// current leg; a leg ends once its timer passes MaxMovementY (MaxMovementX)
// and the next goes the other way. The timers advance by Speed per update,
// not by the frame time. It starts at InitialPosition, rising and moving right.
//
// Usage (level file): { "Type": "class FishMovement", "data": { "InitialPosition": [0, 0], "MaxMovementX": 3,
//     "MaxMovementY": 3, "Speed": 0.1 } }
#pragma once

#include "Engine/Core/Vector.h"
#include "Engine/Objects/Component.h"
#include "Engine/Serialization/PropertyList.h"

class FishMovement : public Component
{
public:
    FishMovement() { m_name = "FishMovement"; }
    PROPERTY_LIST("InitialPosition, MaxMovementX, MaxMovementY, Speed", InitialPosition, MaxMovementX, MaxMovementY,
                  Speed)

    void Initialize() override;
    void Update() override;

    Vec2 InitialPosition{0.0f, 0.0f};
    float MaxMovementX = 0.0f;
    float MaxMovementY = 0.0f;
    float Speed = 0.0f;
    float mTimerY = 0.0f;
    float mTimerX = 0.0f;
    bool mForwardY = true;
    bool mForwardX = true;
};
