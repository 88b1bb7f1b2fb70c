/*
 * Update turns the master volume into a level from 0 to 10 and asks for a new texture when that
 * level differs from the one shown.
 */
#include "Game/UI/VolumeMeter.h"

#include "Engine/Audio/SoundSystem.h"
#include "Engine/Graphics/GraphicsComponents/Renderable.h"
#include "Engine/Objects/GameObject.h"

#include <algorithm>
#include <cmath>

namespace
{
int LevelOf(float volume)
{
    if (!std::isfinite(volume))
        return 0;
    return std::clamp(static_cast<int>(std::lround(volume * 10.0f)), 0, 10);
}
}

VolumeMeter::VolumeMeter()
{
    m_name = "VolumeMeter";
    // The pause menu's options show it while the game is paused.
    mUpdateWhenPaused = true;
}

std::string VolumeMeter::TextureFor(float volume) { return "Volume " + std::to_string(LevelOf(volume)) + ".png"; }

void VolumeMeter::Initialize()
{
    // No level equals -1, so the Update below does not return early on a match.
    mShownLevel = -1;
    Update();
}

void VolumeMeter::Update()
{
    const int level = LevelOf(gMasterVolume);
    if (level == mShownLevel || !mOwner)
        return;
    if (auto* renderable = mOwner->GetComponent<Graphics::Renderable>())
    {
        renderable->SetTexture(TextureFor(gMasterVolume));
        // Recorded only after a renderable was found; until then Update keeps trying.
        mShownLevel = level;
    }
}
