/*
 * Turns sound names into voices playing on back-end channels. A play looks up or loads the sound,
 * moves a voice from the free list to the active list, starts a channel for it and sets its
 * volume. UpdateSound closes the cycle by freeing voices whose channel no longer plays. The state
 * is shared through the SoundSystem singleton and gMasterVolume, and a null mSystem means there is
 * no sound.
 */
#include "Engine/Audio/SoundSystem.h"

#include "Engine/Core/FileReads.h"
#include "Engine/Levels/ResourceManager.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Transform2D.h"

#include <algorithm>
#include <cmath>

float gMasterVolume = 1.0f;
float gSavedVolume = 1.0f;

namespace
{
SoundSystem& System() { return SoundSystem::Instance(); }

// NaN fails the first comparison and so becomes 0.
float Clamp01(float value) { return value > 0.0f ? (value < 1.0f ? value : 1.0f) : 0.0f; }

void ApplyVolume(SoundVoice& voice)
{
    if (!voice.mPositional)
    {
        voice.SetVolume(gMasterVolume * voice.mGain * voice.mVolume);
        return;
    }
    Vec2 listener = System().mListenerPosition;
    float dx = voice.mSourcePosition.x - listener.x;
    float dy = voice.mSourcePosition.y - listener.y;
    float distance = std::sqrt(dx * dx + dy * dy);
    // At distance 1 the ratio below is about 1.2 and its square 1.44, so the minimum picks mVolume
    // for any base volume up to that.
    if (distance < kSoundFullVolumeDistance)
        distance = 1.0f;
    // Needed because squaring hides the sign: at 5500 units the ratio would be -1 and its square
    // 1, full volume again.
    if (distance > kSoundSilentDistance)
    {
        voice.SetVolume(0.0f);
        return;
    }
    // Halfway, at 1750 units, the ratio is 0.5 and its square 0.25; with mVolume 1 and a master of
    // 0.8 the voice gets 0.2.
    float ratio = (distance - kSoundSilentDistance) / (kSoundFullVolumeDistance - kSoundSilentDistance);
    voice.SetVolume(Clamp01(std::min(voice.mVolume, ratio * ratio) * gMasterVolume));
}

SoundVoice* AcquireVoice()
{
    SoundSystem& system = System();
    if (!system.mSystem || system.mFreeVoices.empty())
        return nullptr;
    // Takes the voice released last, so a kept pointer to a finished voice may soon refer to
    // another play.
    SoundVoice* voice = system.mFreeVoices.back();
    system.mFreeVoices.pop_back();
    system.mActiveVoices.push_back(voice);
    return voice;
}

void ResetVoices()
{
    // Overwrites the voices in place instead of clearing the deque, which keeps callers' pointers
    // valid and sets their channel to 0.
    for (SoundVoice& voice : System().mVoices)
        voice = SoundVoice{};
    System().mFreeVoices.clear();
    System().mActiveVoices.clear();
}
}

bool StartSound(int voiceCount)
{
    SoundSystem& system = System();
    if (system.mSystem)
        ShutdownSound();
    if (voiceCount <= 0)
        return false;
    std::unique_ptr<AudioBackend> backend = CreateAudioBackend();
    // Init runs only if Create succeeded; after either failure Release undoes whatever was
    // started.
    if (!backend || backend->Create() != AudioResult::kOk || backend->Init(voiceCount) != AudioResult::kOk)
    {
        if (backend)
            backend->Release();
        return false;
    }
    system.mSystem = std::move(backend);
    ResetVoices();
    // Adding at the end of a deque leaves existing elements where they are. After a start with 100
    // voices, one with 50 keeps all 100 but lists just the first 50 as free.
    while (system.mVoices.size() < static_cast<size_t>(voiceCount))
        system.mVoices.emplace_back();
    for (int i = 0; i < voiceCount; ++i)
        system.mFreeVoices.push_back(&system.mVoices[static_cast<size_t>(i)]);
    return true;
}

void ShutdownSound()
{
    SoundSystem& system = System();
    if (system.mSystem)
        system.mSystem->Release();
    system.mSystem.reset();
    // Their handles died with the back-end.
    system.mSounds.clear();
    ResetVoices();
}

bool SoundSystemExists() { return System().mSystem != nullptr; }

// The returned pointer stays valid while other sounds load, since map entries do not move, and
// ends with ClearSounds or ShutdownSound. Failures are not remembered, so the next request tries
// again.
Sound* GetSound(const std::string& name)
{
    SoundSystem& system = System();
    if (!system.mSystem)
        return nullptr;
    auto loaded = system.mSounds.find(name);
    if (loaded != system.mSounds.end())
        return &loaded->second;
    if (!ResourceManager::Instance().HasSound(name))
        return nullptr;
    Sound sound;
    sound.mPath = kSoundDirectory + name;
    NoteFileRead(sound.mPath);
    if (system.mSystem->CreateSound(sound.mPath, &sound.mSound) != AudioResult::kOk || !sound.mSound)
        return nullptr;
    return &(system.mSounds[name] = sound);
}

namespace
{
// The sound is looked up first, so a missing one never holds a voice.
SoundVoice* StartVoice(const std::string& name, bool paused)
{
    Sound* sound = GetSound(name);
    if (!sound)
        return nullptr;
    SoundVoice* voice = AcquireVoice();
    if (!voice)
        return nullptr;
    // A voice back from the pool forgets the volume its last caller gave it.
    voice->mVolume = 1.0f;
    voice->mGain = 1.0f;
    // The result is not checked: a refused play leaves channel 0 in the voice, which is still
    // returned, and the next UpdateSound frees it.
    System().mSystem->PlaySound(sound->mSound, paused, &voice->mChannel);
    return voice;
}
}

SoundVoice* PlaySound(const std::string& name)
{
    SoundVoice* voice = StartVoice(name, false);
    if (!voice)
        return nullptr;
    AudioBackend& backend = *System().mSystem;
    if (voice->mChannel)
    {
        voice->SetPaused(false);
        voice->mLooping = false;
        // The back-ends start a play as an endless loop, so a one-shot has to ask for 0 repeats.
        backend.SetLoopCount(voice->mChannel, 0);
    }
    voice->mPositional = false;
    ApplyVolume(*voice);
    return voice;
}

SoundVoice* PlayLoopedSound(const std::string& name, GameObject* source, bool startPaused)
{
    SoundVoice* voice = StartVoice(name, startPaused);
    if (!voice)
        return nullptr;
    AudioBackend& backend = *System().mSystem;
    // Set directly as well, because SetPaused leaves the field alone when there is no channel.
    voice->mPaused = startPaused;
    voice->SetPaused(startPaused);
    voice->mLooping = true;
    if (voice->mChannel)
        backend.SetLoopCount(voice->mChannel, -1);
    voice->mPositional = source != nullptr;
    // The position is copied once; UpdateSound does not follow the source, so a moving sound needs
    // its mSourcePosition updated by the caller.
    if (source)
        voice->mSourcePosition = source->mTransform ? source->mTransform->mPosition : Vec2{0.0f, 0.0f};
    ApplyVolume(*voice);
    return voice;
}

void ReleaseVoice(SoundVoice* voice)
{
    SoundSystem& system = System();
    if (!system.mSystem || !voice)
        return;
    if (voice->mChannel)
        system.mSystem->Stop(voice->mChannel);
    // Removing the voice from both lists first keeps it listed once, even if it had already
    // finished and been freed.
    std::erase(system.mActiveVoices, voice);
    std::erase(system.mFreeVoices, voice);
    system.mFreeVoices.push_back(voice);
}

void StopAllSounds()
{
    SoundSystem& system = System();
    if (!system.mSystem)
        return;
    for (SoundVoice* voice : system.mActiveVoices)
    {
        if (voice->mChannel)
            system.mSystem->Stop(voice->mChannel);
        system.mFreeVoices.push_back(voice);
    }
    system.mActiveVoices.clear();
}

void UpdateSound()
{
    SoundSystem& system = System();
    if (!system.mSystem)
        return;
    gMasterVolume = Clamp01(gMasterVolume);

    if (!system.mListener.Get())
        system.mListener = FindObjectByName("mainCamera");
    if (GameObject* listener = system.mListener.Get())
    {
        // A dead camera is dropped but its last position stays in use; the next frame searches by
        // name again.
        if (!listener->mAlive)
            system.mListener.Reset();
        else if (listener->mTransform)
            system.mListenerPosition = listener->mTransform->mPosition;
    }

    system.mSystem->Update();

    std::vector<SoundVoice*> stillPlaying;
    stillPlaying.reserve(system.mActiveVoices.size());
    for (SoundVoice* voice : system.mActiveVoices)
    {
        bool playing = false;
        // Paused channels count as playing in the back-ends, so a paused voice keeps its place. No
        // channel, a stale handle or a finished play frees the voice.
        if (voice->mChannel && system.mSystem->IsPlaying(voice->mChannel, &playing) == AudioResult::kOk && playing)
        {
            ApplyVolume(*voice);
            stillPlaying.push_back(voice);
        }
        else
        {
            system.mFreeVoices.push_back(voice);
        }
    }
    system.mActiveVoices = std::move(stillPlaying);
}

void ResetListener()
{
    System().mListener.Reset();
    System().mListenerPosition = Vec2{0.0f, 0.0f};
}

// Drops only the table: playing voices go on, pointers from GetSound end here, and the next
// request loads the file anew.
void ClearSounds() { System().mSounds.clear(); }
