// SdlMixerAudio: the game's audio back-end on SDL2_mixer. Create starts SDL's
// audio subsystem, Init opens the device (44.1 kHz stereo) with the requested
// number of mixer channels, sounds are WAV chunks. Every file is read into
// memory and passes CheckWavForDecoding (WavCheck.h) before the mixer sees
// it; a refused file is one log line naming it, and CreateSound fails.
//
// SDL_mixer fixes a play's loop count when the play starts, so SetLoopCount
// on a playing channel restarts it from the beginning with the new count; the
// sound system calls it right after PlaySound, before any sample is heard.
// Starts are made at volume 0 and paused before the volume is restored, so a
// sound started paused is never heard. Without an audio device (or with
// SDL_AUDIODRIVER=dummy and no device) Create or Init fails and the game runs
// silently.
//
// Usage: through the sound system (StartSound); tests construct it directly.
#pragma once

#include "Engine/Audio/AudioBackend.h"

#include <cstdint>
#include <vector>

struct Mix_Chunk;

class SdlMixerAudio : public AudioBackend
{
public:
    ~SdlMixerAudio() override;

    AudioResult Create() override;
    AudioResult Init(int channelCount) override;
    AudioResult CreateSound(const std::string& path, AudioSoundHandle* sound) override;
    AudioResult PlaySound(AudioSoundHandle sound, bool paused, AudioChannelHandle* channel) override;
    AudioResult SetPaused(AudioChannelHandle channel, bool paused) override;
    AudioResult SetLoopCount(AudioChannelHandle channel, int loopCount) override;
    AudioResult SetVolume(AudioChannelHandle channel, float volume) override;
    AudioResult IsPlaying(AudioChannelHandle channel, bool* playing) override;
    AudioResult Stop(AudioChannelHandle channel) override;
    AudioResult Update() override;
    AudioResult Release() override;

private:
    struct Slot
    {
        uint32_t mGeneration = 1;
        Mix_Chunk* mChunk = nullptr;
        int mLoopCount = -1;
        bool mPaused = false;
        int mVolume = 128;
    };

    // The slot a live handle names, or null for a stale or foreign handle.
    Slot* Find(AudioChannelHandle channel, int* index);
    bool Start(int index, Slot& slot);

    bool mSubsystemStarted = false;
    bool mDeviceOpen = false;
    std::vector<Mix_Chunk*> mChunks;
    std::vector<Slot> mSlots;
};
