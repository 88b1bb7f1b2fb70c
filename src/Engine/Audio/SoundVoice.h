// SoundVoice: one entry of the sound system's fixed voice pool, that is one
// playing channel together with the volume rules the game applies to it.
//
// The sound system owns every voice; callers keep the pointer a play call
// returned. A voice lives as long as the process (restarting the sound system
// resets it in place), so a kept pointer stays safe to call, but a finished
// one-shot goes back to the pool within a frame or two and may be handed to
// another play. Fields keep their values between plays; a play overwrites
// mChannel, mPaused, mLooping, mPositional, (positional plays)
// mSourcePosition, and puts mVolume and mGain back to 1. Callers may set
// mVolume or mGain after a play.
//
// Usage: if (SoundVoice* voice = PlayLoopedSound("CAMINARBLOQUE.wav", nullptr, true)) { voice->mVolume = 0.6f; voice->SetPaused(false); }
#pragma once

#include "Engine/Audio/AudioBackend.h"
#include "Engine/Core/Vector.h"

class SoundVoice
{
public:
    // Both do nothing without a channel.
    void SetPaused(bool paused);
    // Clamped to [0, 1]; remembered in mCurrentVolume.
    void SetVolume(float volume);

    // The voice's base volume: caps a positional voice's volume, scales a non-positional one.
    float mVolume = 1.0f;
    bool mPositional = true;
    Vec2 mSourcePosition{0.0f, 0.0f};
    AudioChannelHandle mChannel = 0;
    // Multiplies a non-positional voice's volume; unused by positional voices.
    float mGain = 1.0f;
    float mCurrentVolume = 1.0f;
    bool mLooping = false;
    bool mPaused = true;
};
