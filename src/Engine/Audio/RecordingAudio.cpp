/*
 * Simulates a mixer by bookkeeping alone: each back-end call is logged first, then checked against
 * the state and the failure switches, and only then changes anything. Init with a positive channel
 * count makes the object usable, and Release ends that. CreateSound turns a path into a sound
 * handle, PlaySound turns that handle into a new entry of mChannels, and the calls on a channel
 * reach the entry through Find.
 */
#include "Engine/Audio/RecordingAudio.h"

#include <algorithm>

bool RecordingAudio::Usable() const { return mInitChannels > 0 && !mReleased; }

AudioResult RecordingAudio::Create()
{
    mCalls.push_back("Create");
    return mFailCreate ? AudioResult::kFailed : AudioResult::kOk;
}

AudioResult RecordingAudio::Init(int channelCount)
{
    mCalls.push_back("Init " + std::to_string(channelCount));
    if (mFailInit)
        return AudioResult::kFailed;
    // Stored unchecked: Init(0) reports success, yet Usable stays false and later loads and plays
    // are refused.
    mInitChannels = channelCount;
    return AudioResult::kOk;
}

AudioResult RecordingAudio::CreateSound(const std::string& path, AudioSoundHandle* sound)
{
    mCalls.push_back("CreateSound " + path);
    *sound = 0;
    if (!Usable() || mFailingPaths.count(path))
        return AudioResult::kFailed;
    // The size after the push is the handle, so the first sound gets 1 and 0 stays free to mean
    // none. A failed load adds no path and uses up no number.
    mSoundPaths.push_back(path);
    *sound = mSoundPaths.size();
    return AudioResult::kOk;
}

AudioResult RecordingAudio::PlaySound(AudioSoundHandle sound, bool paused, AudioChannelHandle* channel)
{
    mCalls.push_back(std::string("PlaySound ") + (paused ? "paused" : "playing"));
    *channel = 0;
    if (!Usable() || sound == 0 || sound > mSoundPaths.size())
        return AudioResult::kInvalidHandle;
    // With Init(2) and two channels playing, a third play fails until Stop or Finish clears
    // mPlaying on one of them. Paused channels count too.
    if (mFailPlay || PlayingCount() >= mInitChannels)
        return AudioResult::kFailed;
    // Handles are never reused, so a stale one always fails.
    *channel = 1000 + mChannels.size();
    // Inserts an entry with the default fields. No function here erases entries, so the size keeps
    // growing and handles run 1000, 1001, 1002.
    Channel& played = mChannels[*channel];
    played.mPath = mSoundPaths[sound - 1];
    played.mPaused = paused;
    return AudioResult::kOk;
}

RecordingAudio::Channel* RecordingAudio::Find(AudioChannelHandle channel)
{
    auto found = mChannels.find(channel);
    // A finished channel is still found, so its state can be set and queried; a stopped one is
    // refused like an unknown handle.
    if (!Usable() || found == mChannels.end() || found->second.mStopped)
        return nullptr;
    return &found->second;
}

AudioResult RecordingAudio::SetPaused(AudioChannelHandle channel, bool paused)
{
    mCalls.push_back(std::string("SetPaused ") + (paused ? "true" : "false"));
    Channel* played = Find(channel);
    if (!played)
        return AudioResult::kInvalidHandle;
    played->mPaused = paused;
    return AudioResult::kOk;
}

AudioResult RecordingAudio::SetLoopCount(AudioChannelHandle channel, int loopCount)
{
    mCalls.push_back("SetLoopCount " + std::to_string(loopCount));
    Channel* played = Find(channel);
    if (!played)
        return AudioResult::kInvalidHandle;
    played->mLoopCount = loopCount;
    return AudioResult::kOk;
}

AudioResult RecordingAudio::SetVolume(AudioChannelHandle channel, float volume)
{
    mCalls.push_back("SetVolume");
    Channel* played = Find(channel);
    if (!played)
        return AudioResult::kInvalidHandle;
    played->mVolume = volume;
    return AudioResult::kOk;
}

AudioResult RecordingAudio::IsPlaying(AudioChannelHandle channel, bool* playing)
{
    mCalls.push_back("IsPlaying");
    Channel* played = Find(channel);
    if (!played || mFailIsPlaying)
        return AudioResult::kInvalidHandle;
    *playing = played->mPlaying;
    return AudioResult::kOk;
}

AudioResult RecordingAudio::Stop(AudioChannelHandle channel)
{
    mCalls.push_back("Stop");
    Channel* played = Find(channel);
    if (!played)
        return AudioResult::kInvalidHandle;
    played->mPlaying = false;
    // This flag, not mPlaying, is what makes Find refuse the handle from now on.
    played->mStopped = true;
    return AudioResult::kOk;
}

AudioResult RecordingAudio::Update()
{
    mCalls.push_back("Update");
    ++mUpdates;
    return Usable() ? AudioResult::kOk : AudioResult::kFailed;
}

AudioResult RecordingAudio::Release()
{
    mCalls.push_back("Release");
    mReleased = true;
    return AudioResult::kOk;
}

void RecordingAudio::Finish(AudioChannelHandle channel)
{
    // Searches the map directly and logs nothing, so mCalls holds just the back-end calls. An
    // unknown handle is ignored.
    auto found = mChannels.find(channel);
    if (found != mChannels.end())
        found->second.mPlaying = false;
}

int RecordingAudio::PlayingCount() const
{
    return static_cast<int>(std::count_if(mChannels.begin(), mChannels.end(),
                                          [](const auto& entry) { return entry.second.mPlaying; }));
}
