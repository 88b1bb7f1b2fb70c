// RecordingAudioFixture: a clean engine whose sound system runs on the
// recording back-end, with a known list of files in the sound folder.
// mConfigure (set before StartSound) can make the back-end fail. The fixture
// keeps every fake it made alive, so a test can still read one after the
// sound system has released and dropped it.
//
// Usage: class MyTest : public RecordingAudioFixture {};  TEST_F(MyTest, X) { PlaySound("hit.wav"); ... mAudio->... }
#pragma once

#include "Engine/Audio/AudioBackend.h"
#include "Engine/Audio/RecordingAudio.h"
#include "Engine/Audio/SoundSystem.h"
#include "Engine/Levels/ResourceManager.h"
#include "Support/EngineFixture.h"

#include <functional>
#include <memory>
#include <vector>

// Lends a fake the fixture keeps to the sound system, which destroys what it is given.
class LentAudio : public AudioBackend
{
public:
    explicit LentAudio(RecordingAudio& audio) : mAudio(audio) {}
    AudioResult Create() override { return mAudio.Create(); }
    AudioResult Init(int channelCount) override { return mAudio.Init(channelCount); }
    AudioResult CreateSound(const std::string& path, AudioSoundHandle* sound) override
    {
        return mAudio.CreateSound(path, sound);
    }
    AudioResult PlaySound(AudioSoundHandle sound, bool paused, AudioChannelHandle* channel) override
    {
        return mAudio.PlaySound(sound, paused, channel);
    }
    AudioResult SetPaused(AudioChannelHandle channel, bool paused) override { return mAudio.SetPaused(channel, paused); }
    AudioResult SetLoopCount(AudioChannelHandle channel, int count) override { return mAudio.SetLoopCount(channel, count); }
    AudioResult SetVolume(AudioChannelHandle channel, float volume) override { return mAudio.SetVolume(channel, volume); }
    AudioResult IsPlaying(AudioChannelHandle channel, bool* playing) override
    {
        return mAudio.IsPlaying(channel, playing);
    }
    AudioResult Stop(AudioChannelHandle channel) override { return mAudio.Stop(channel); }
    AudioResult Update() override { return mAudio.Update(); }
    AudioResult Release() override { return mAudio.Release(); }

private:
    RecordingAudio& mAudio;
};

class RecordingAudioFixture : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        SetAudioBackendFactory([this]() -> std::unique_ptr<AudioBackend> {
            mFakes.push_back(std::make_unique<RecordingAudio>());
            mAudio = mFakes.back().get();
            if (mConfigure)
                mConfigure(*mAudio);
            return std::make_unique<LentAudio>(*mAudio);
        });
        ShutdownSound();
        ResetListener();
        ResourceManager::Instance().mSoundFiles = {"hit.wav", "loop.wav", "broken.wav", "music.wav"};
        gMasterVolume = gSavedVolume = 1.0f;
    }

    void TearDown() override
    {
        EngineFixture::TearDown();
        StopAllSounds();
        ShutdownSound();
        ResetListener();
        SetAudioBackendFactory({});
        ResourceManager::Instance().mSoundFiles.clear();
        gMasterVolume = gSavedVolume = 1.0f;
    }

    RecordingAudio::Channel& ChannelOf(const SoundVoice* voice)
    {
        static RecordingAudio::Channel none;
        RecordingAudio::Channel* channel = voice ? mAudio->Find(voice->mChannel) : nullptr;
        EXPECT_NE(channel, nullptr);
        return channel ? *channel : none;
    }

    std::function<void(RecordingAudio&)> mConfigure;
    // The newest fake.
    RecordingAudio* mAudio = nullptr;
    std::vector<std::unique_ptr<RecordingAudio>> mFakes;
};
