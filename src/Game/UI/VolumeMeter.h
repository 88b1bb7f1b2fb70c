// VolumeMeter: shows the master volume on its object's first renderable, as
// one of the pictures "Volume 0.png" (silent) to "Volume 10.png" (full), in
// tenths, so a player sees the level move as the volume buttons change it.
//
// Usage (level file): { "Type": "class VolumeMeter" } beside a Graphics::Renderable.
#pragma once

#include "Engine/Objects/Component.h"

#include <string>

class VolumeMeter : public Component
{
public:
    VolumeMeter();
    void Initialize() override;
    void Update() override;

    // The picture for a master volume; out-of-range values are clamped.
    static std::string TextureFor(float volume);

    int mShownLevel = -1;
};
