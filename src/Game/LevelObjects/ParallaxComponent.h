// ParallaxComponent: pins its object to the player: every frame the object
// moves to the position of the object named "player". All of them share
// gParallaxPlayer, the player as last found, which is cleared once that
// object is killed and by every destructor. effectModifier and
// minDistanceToActivate are kept for the data files only.
//
// Usage (level file): { "Type": "class ParallaxComponent", "data": { "effectModifier": 1.0, "minDistanceToActivate": 400 } }
#pragma once

#include "Engine/Objects/Component.h"
#include "Engine/Objects/WeakRef.h"
#include "Engine/Serialization/PropertyList.h"

extern WeakRef<GameObject> gParallaxPlayer;

class ParallaxComponent : public Component
{
public:
    ParallaxComponent() { m_name = "Parallax"; }
    ~ParallaxComponent() override;
    PROPERTY_LIST("effectModifier, minDistanceToActivate", effectModifier, minDistanceToActivate)

    void Initialize() override;
    void Update() override;
    void LateUpdate() override;

    float effectModifier = 1.0f;
    float minDistanceToActivate = 400.0f;
};
