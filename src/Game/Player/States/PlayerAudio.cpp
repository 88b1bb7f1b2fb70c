/*
 * Thin wrappers over the sound system for the player's states: a loop comes back paused, so a
 * state can fetch it in Init and unpause it on entry.
 */
#include "Game/Player/States/PlayerAudio.h"

#include "Engine/Audio/SoundSystem.h"

void PreloadPlayerSound(const std::string& name) { GetSound(name); }

SoundVoice* StartPausedLoop(const std::string& name)
{
    SoundVoice* voice = PlayLoopedSound(name, nullptr, true);
    if (voice)
        voice->mVolume = kPlayerVoiceVolume;
    return voice;
}

void SetVoicePaused(SoundVoice* voice, bool paused)
{
    if (voice)
        voice->SetPaused(paused);
}

SoundVoice* PlayOnce(const std::string& name) { return PlaySound(name); }
