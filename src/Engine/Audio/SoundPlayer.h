// SoundPlayer: music or ambience placed in a level. It preloads its sound at
// Initialize and, on its first Update, starts it as an endless, non-positional
// loop; it never retries, so a missing file (or the default "NO SOUND
// SELECTED") stays silent. Its voice goes back to the pool when the component
// is destroyed.
//
// It subscribes to OnCollisionStarted like every collision-aware component;
// a contact does not change what it plays.
//
// Usage: { "Type": "class SoundPlayer", "data": { "m_name": "SoundPlayer", "soundName": "MUSIC MENU.wav" } }
#pragma once

#include "Engine/Objects/Component.h"
#include "Engine/Serialization/PropertyList.h"

#include <string>

class SoundVoice;
struct OnCollisionStarted;

inline const std::string kNoSoundSelected = "NO SOUND SELECTED";

class SoundPlayer : public Component
{
public:
    SoundPlayer() { m_name = "SoundPlayer"; }
    ~SoundPlayer() override;
    PROPERTY_LIST("m_name, soundName", m_name, soundName)

    void Initialize() override;
    void Update() override;
    void OnCollision(OnCollisionStarted* event);

    bool mStarted = false;
    std::string soundName = kNoSoundSelected;
    // A pool entry of the sound system (never destroyed), not a component.
    SoundVoice* mVoice = nullptr;

private:
    bool mSubscribed = false;
};
