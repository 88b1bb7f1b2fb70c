// RecordingAudio: the audio back-end of unit tests. It plays nothing; it keeps
// every channel's state (sound, paused, loop count, volume, playing) where a
// test can read it, logs every call in order, and fails on request: Create,
// Init, the loading of chosen paths, every play, every is-playing query.
// Finish(channel) ends a play as if its last sample had been heard.
//
// Usage: SetAudioBackendFactory([&] { auto a = std::make_unique<RecordingAudio>(); fake = a.get(); return a; });
#pragma once

#include "Engine/Audio/AudioBackend.h"

#include <map>
#include <set>
#include <string>
#include <vector>

class RecordingAudio : public AudioBackend
{
public:
    struct Channel
    {
        std::string mPath;
        bool mPaused = false;
        int mLoopCount = -1;
        float mVolume = 1.0f;
        bool mPlaying = true;
        bool mStopped = false;
    };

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

    // Ends the play without a Stop: it no longer counts as playing.
    void Finish(AudioChannelHandle channel);
    // The channel of a handle this back-end gave out (null otherwise).
    Channel* Find(AudioChannelHandle channel);
    // How many channels were started and not yet stopped or finished.
    int PlayingCount() const;

    bool mFailCreate = false;
    bool mFailInit = false;
    bool mFailPlay = false;
    bool mFailIsPlaying = false;
    std::set<std::string> mFailingPaths;

    std::vector<std::string> mCalls;
    int mInitChannels = 0;
    int mUpdates = 0;
    bool mReleased = false;
    std::vector<std::string> mSoundPaths;
    std::map<AudioChannelHandle, Channel> mChannels;

private:
    bool Usable() const;
};
