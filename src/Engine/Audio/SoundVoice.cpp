/*
 * Forwards pause and volume changes to the voice's back-end channel and remembers the values sent;
 * without a channel or a back-end, the remembered values stay as they were.
 */
#include "Engine/Audio/SoundVoice.h"

#include "Engine/Audio/SoundSystem.h"

void SoundVoice::SetPaused(bool paused)
{
    AudioBackend* system = SoundSystem::Instance().mSystem.get();
    if (!mChannel || !system)
        return;
    mPaused = paused;
    system->SetPaused(mChannel, paused);
}

void SoundVoice::SetVolume(float volume)
{
    AudioBackend* system = SoundSystem::Instance().mSystem.get();
    if (!mChannel || !system)
        return;
    // Written so that NaN becomes 0.
    mCurrentVolume = volume > 0.0f ? (volume < 1.0f ? volume : 1.0f) : 0.0f;
    system->SetVolume(mChannel, mCurrentVolume);
}
