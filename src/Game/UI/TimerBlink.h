// TimerBlink: while active, toggles its renderable between visible and
// hidden (alpha 1 / 0), holding each phase for the next entry of blinks, in
// seconds, round and round. Nothing in the game turns it on by itself: code
// that wants the blink sets mActive.
//
// Usage (level file): { "Type": "class TimerBlink", "blinks": [0.1, 0.5] };  blink->mActive = true;
#pragma once

#include "Engine/Objects/Component.h"
#include "Engine/Serialization/PropertyList.h"

#include <vector>

namespace Graphics
{
class Renderable;
}

class TimerBlink : public Component
{
public:
    TimerBlink() { m_name = "TimerBlink"; }
    PROPERTY_LIST("blinks", blinks)

    void Initialize() override;
    void Update() override;

    // Kept from the data format; no behaviour reads it.
    float mUnusedInterval = 0.2f;
    bool mActive = false;
    std::vector<float> blinks;
    WeakRef<Graphics::Renderable> mRenderable;
    float mBlinkTimer = 0.0f;
    bool mVisible = true;
    int mBlinkIndex = 0;
};
