/*
 * Maps the back-end interface onto SDL_mixer's numbered channels. Create and then Init must
 * succeed before sounds or plays are accepted, and Release undoes both. Each mixer channel has a
 * Slot with the settings of its latest play and a generation number; a handle packs the channel
 * index with that generation, and Find unpacks it to refuse handles of earlier plays. PlaySound
 * and SetLoopCount both begin playback through Start.
 */
#include "Engine/Audio/SdlMixerAudio.h"

#include "Engine/Audio/WavCheck.h"
#include "Engine/Platform/ContentFile.h"
#include "Engine/Serialization/LoadContext.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// The generation fills the high 32 bits and the index the low ones: index 3 at generation 2 gives
// 0x200000003. The first play on channel 0 has generation 2, so its handle differs from the 0 that
// means none.
AudioChannelHandle MakeHandle(int index, uint32_t generation)
{
    return (static_cast<uint64_t>(generation) << 32) | static_cast<uint32_t>(index);
}
}

SdlMixerAudio::~SdlMixerAudio() { Release(); }

AudioResult SdlMixerAudio::Create()
{
    // SDL counts subsystem starts, so a second start would need a second quit; Release makes just
    // one.
    if (mSubsystemStarted)
        return AudioResult::kOk;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return AudioResult::kFailed;
    mSubsystemStarted = true;
    return AudioResult::kOk;
}

AudioResult SdlMixerAudio::Init(int channelCount)
{
    if (!mSubsystemStarted || mDeviceOpen || channelCount <= 0)
        return AudioResult::kFailed;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0)
        return AudioResult::kFailed;
    mDeviceOpen = true;
    // Slot i describes mixer channel i, so both are sized from the same count.
    Mix_AllocateChannels(channelCount);
    mSlots.assign(static_cast<size_t>(channelCount), Slot{});
    return AudioResult::kOk;
}

AudioResult SdlMixerAudio::CreateSound(const std::string& path, AudioSoundHandle* sound)
{
    *sound = 0;
    if (!mDeviceOpen)
        return AudioResult::kFailed;
    std::vector<unsigned char> bytes;
    std::string why;
    if (!ReadContentFile(path, bytes, &why, kMaxSoundFileBytes))
    {
        // A missing file fails without a log line; other read errors are reported.
        if (!IsMissingFileError(why))
            serialization::ReportLoadProblem(why + ", not loaded");
        return AudioResult::kFailed;
    }
    // Runs before the mixer sees the bytes because it may also correct chunk lengths inside them.
    if (const std::string problem = CheckWavForDecoding(bytes); !problem.empty())
    {
        serialization::ReportLoadProblem(path + ": " + problem + ", not loaded");
        return AudioResult::kFailed;
    }
    // Closed here rather than by the mixer, which leaks it on some failures.
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The stream reads straight from bytes, which must live until the load ends. The chunk then
    // holds its own decoded samples, so the vector may go at return.
    Mix_Chunk* chunk = source ? Mix_LoadWAV_RW(source, 0) : nullptr;
    if (source)
        SDL_RWclose(source);
    if (!chunk)
    {
        serialization::ReportLoadProblem(path + ": the mixer cannot play it (" + Mix_GetError() + "), not loaded");
        return AudioResult::kFailed;
    }
    // Chunks stay in place until Release, so a handle (index plus one) and the chunk pointers in
    // the slots remain valid.
    mChunks.push_back(chunk);
    *sound = mChunks.size();
    return AudioResult::kOk;
}

bool SdlMixerAudio::Start(int index, Slot& slot)
{
    // The mixer thread may mix a buffer between the play and the pause below; at volume 0 that
    // buffer is inaudible.
    Mix_Volume(index, 0);
    if (Mix_PlayChannel(index, slot.mChunk, slot.mLoopCount) < 0)
        return false;
    if (slot.mPaused)
        Mix_Pause(index);
    Mix_Volume(index, slot.mVolume);
    return true;
}

AudioResult SdlMixerAudio::PlaySound(AudioSoundHandle sound, bool paused, AudioChannelHandle* channel)
{
    *channel = 0;
    if (!mDeviceOpen || sound == 0 || sound > mChunks.size())
        return AudioResult::kInvalidHandle;
    for (size_t i = 0; i < mSlots.size(); ++i)
    {
        int index = static_cast<int>(i);
        // Mix_Playing also reports paused channels, so a paused play keeps its channel.
        if (Mix_Playing(index))
            continue;
        Slot& slot = mSlots[i];
        // Raised before the start, so handles of this channel's previous play go stale even if the
        // new start fails.
        ++slot.mGeneration;
        slot.mChunk = mChunks[sound - 1];
        // Plays begin as endless loops; a one-shot needs SetLoopCount(0) afterwards.
        slot.mLoopCount = -1;
        slot.mPaused = paused;
        slot.mVolume = MIX_MAX_VOLUME;
        if (!Start(index, slot))
            return AudioResult::kFailed;
        *channel = MakeHandle(index, slot.mGeneration);
        return AudioResult::kOk;
    }
    return AudioResult::kFailed;
}

SdlMixerAudio::Slot* SdlMixerAudio::Find(AudioChannelHandle channel, int* index)
{
    uint64_t slotIndex = channel & 0xFFFFFFFFu;
    uint32_t generation = static_cast<uint32_t>(channel >> 32);
    // A play that ended by itself still matches its generation, so its handle works until the
    // channel is reused or stopped.
    if (!mDeviceOpen || channel == 0 || slotIndex >= mSlots.size() || mSlots[slotIndex].mGeneration != generation)
        return nullptr;
    *index = static_cast<int>(slotIndex);
    return &mSlots[slotIndex];
}

AudioResult SdlMixerAudio::SetPaused(AudioChannelHandle channel, bool paused)
{
    int index = 0;
    Slot* slot = Find(channel, &index);
    if (!slot)
        return AudioResult::kInvalidHandle;
    slot->mPaused = paused;
    if (paused)
        Mix_Pause(index);
    else
        Mix_Resume(index);
    return AudioResult::kOk;
}

AudioResult SdlMixerAudio::SetLoopCount(AudioChannelHandle channel, int loopCount)
{
    int index = 0;
    Slot* slot = Find(channel, &index);
    if (!slot)
        return AudioResult::kInvalidHandle;
    // Avoids a needless restart: asking for -1 right after PlaySound changes nothing, while 0
    // starts the sound again.
    if (slot->mLoopCount == loopCount)
        return AudioResult::kOk;
    slot->mLoopCount = loopCount;
    // If the play has already ended, the count is stored and nothing restarts.
    if (Mix_Playing(index) && !Start(index, *slot))
        return AudioResult::kFailed;
    return AudioResult::kOk;
}

AudioResult SdlMixerAudio::SetVolume(AudioChannelHandle channel, float volume)
{
    int index = 0;
    Slot* slot = Find(channel, &index);
    if (!slot)
        return AudioResult::kInvalidHandle;
    // std::clamp lets NaN through and lround has no defined result for it, so NaN becomes silence
    // first. A volume of 0.6 gives 76.8, rounded to 77 of 128.
    float clamped = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    slot->mVolume = static_cast<int>(std::lround(clamped * MIX_MAX_VOLUME));
    Mix_Volume(index, slot->mVolume);
    return AudioResult::kOk;
}

AudioResult SdlMixerAudio::IsPlaying(AudioChannelHandle channel, bool* playing)
{
    int index = 0;
    Slot* slot = Find(channel, &index);
    if (!slot)
        return AudioResult::kInvalidHandle;
    *playing = Mix_Playing(index) != 0;
    return AudioResult::kOk;
}

AudioResult SdlMixerAudio::Stop(AudioChannelHandle channel)
{
    int index = 0;
    Slot* slot = Find(channel, &index);
    if (!slot)
        return AudioResult::kInvalidHandle;
    Mix_HaltChannel(index);
    // Makes the stopped handle stale at once instead of at the channel's next play.
    ++slot->mGeneration;
    return AudioResult::kOk;
}

AudioResult SdlMixerAudio::Update()
{
    // SDL_mixer mixes on its own thread; there is nothing to advance here.
    return mDeviceOpen ? AudioResult::kOk : AudioResult::kFailed;
}

AudioResult SdlMixerAudio::Release()
{
    if (mDeviceOpen)
    {
        // Halts every channel, so no chunk is in use when it is freed; the chunks go before the
        // mixer closes.
        Mix_HaltChannel(-1);
        for (Mix_Chunk* chunk : mChunks)
            Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        mDeviceOpen = false;
    }
    mChunks.clear();
    mSlots.clear();
    // Tested apart from the device because Init can fail after Create has started the subsystem.
    if (mSubsystemStarted)
    {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        mSubsystemStarted = false;
    }
    return AudioResult::kOk;
}
