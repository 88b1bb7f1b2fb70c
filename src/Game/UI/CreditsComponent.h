// CreditsComponent: scrolls its object by a fixed distance every frame and,
// since the credits end a run, clears the game-wide collectible totals (what
// they were stays in gFinishedRunCollected and gFinishedRunTotal).
//
// Usage (level file): { "Type": "class CreditsComponent", "velocity": [0, 2] }
#pragma once

#include "Engine/Core/Vector.h"
#include "Engine/Objects/Component.h"
#include "Engine/Serialization/PropertyList.h"

class CreditsComponent : public Component
{
public:
    CreditsComponent() { m_name = "CreditsComponent"; }
    PROPERTY_LIST("velocity", velocity)

    void Initialize() override;
    // Frame-based, not time-based.
    void Update() override;

    Vec2 velocity{0.0f, 0.0f};
};
