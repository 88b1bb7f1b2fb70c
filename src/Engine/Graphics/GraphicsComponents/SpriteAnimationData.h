// Graphics::SpriteAnimationData: one authored sprite-sheet animation (cell
// delays, nominal length, rows and columns), the record the state machines
// copy into an AnimComp. Internal: it has no factory key.
//
// Usage: Graphics::SpriteAnimationData walk; walk.FromJson(node);
#pragma once

#include "Engine/Objects/Component.h"
#include "Engine/Serialization/PropertyList.h"

#include <vector>

namespace Graphics
{
class SpriteAnimationData : public Component
{
public:
    SpriteAnimationData() { m_name = "SpriteAnimationData"; }
    PROPERTY_LIST("mDelays, mDuration, mRows, mColumns", mDelays, mDuration, mRows, mColumns)

    std::vector<float> mDelays;
    float mDuration = 0.0f;
    int mRows = 1;
    int mColumns = 1;
};
}
