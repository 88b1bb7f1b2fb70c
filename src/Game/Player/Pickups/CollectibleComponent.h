// CollectibleComponent: marks its object as one of the level's collectibles
// (a fly the tongue brings back). While it lives it counts in
// gLiveCollectibles, which the level change copies into the level's total.
// Catching and counting is the tongue's work; this only keeps the count and
// writes the provisional "CollectibleCounter" text when that object exists.
//
// Usage: fly->AddComponent<CollectibleComponent>();
#pragma once

#include "Engine/Objects/Component.h"

class CollectibleComponent : public Component
{
public:
    CollectibleComponent();
    ~CollectibleComponent() override;
    CollectibleComponent(const CollectibleComponent&) = delete;
    CollectibleComponent& operator=(const CollectibleComponent&) = delete;

    void Update() override;
};
