// AlphaBlink: makes its object's picture (its first renderable that is not a
// collider outline) blink by toggling its alpha between 0 and 1 every
// mInterval seconds while mActive is set. Others switch it on and off (the
// player's damage state does); while it is off it leaves the alpha alone, so
// the last toggle stays until someone else writes it.
//
// Usage: if (auto* blink = player->GetComponent<AlphaBlink>()) blink->mActive = true;
#pragma once

#include "Engine/Objects/Component.h"
#include "Engine/Objects/WeakRef.h"
#include "Engine/Serialization/PropertyList.h"

namespace Graphics
{
class Renderable;
}

class AlphaBlink : public Component
{
public:
    AlphaBlink() { m_name = "AlphaBlink"; }
    PROPERTY_LIST("IntervalTime", mInterval)

    void Initialize() override;
    void Update() override;

    float mInterval = 0.15f;
    bool mActive = false;
    WeakRef<Graphics::Renderable> mRenderable;
    float mBlinkTimer = 0.0f;
    bool mVisible = true;
};
