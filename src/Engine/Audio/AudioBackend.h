// AudioBackend: the few audio operations the sound system needs, and nothing
// more: create and init a device with a number of channels, load a looping 2D
// sound from a WAV file, play it (optionally paused), and per channel pause,
// loop count, volume, is-playing and stop; a per-frame update; release.
//
// The back-end owns every sound and channel; callers hold plain handles (0 is
// none). A channel handle goes stale when its play is stopped or its channel
// is reused: every call on a stale handle fails with kInvalidHandle, so an old
// handle can never touch a newer sound. Release frees all sounds.
//
// Two back-ends: SdlMixerAudio (the game) and RecordingAudio (unit tests).
// The sound system creates its back-end through the factory below.
//
// Usage: std::unique_ptr<AudioBackend> audio = CreateAudioBackend();
//        if (audio->Create() == AudioResult::kOk && audio->Init(100) == AudioResult::kOk) ...
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

using AudioSoundHandle = uint64_t;
using AudioChannelHandle = uint64_t;

enum class AudioResult
{
    kOk = 0,
    kFailed,
    kInvalidHandle,
};

class AudioBackend
{
public:
    virtual ~AudioBackend() = default;

    virtual AudioResult Create() = 0;
    virtual AudioResult Init(int channelCount) = 0;
    // The sound loops endlessly unless its channel's loop count says otherwise.
    virtual AudioResult CreateSound(const std::string& path, AudioSoundHandle* sound) = 0;
    // *channel is 0 on failure.
    virtual AudioResult PlaySound(AudioSoundHandle sound, bool paused, AudioChannelHandle* channel) = 0;
    virtual AudioResult SetPaused(AudioChannelHandle channel, bool paused) = 0;
    // 0 plays once, -1 loops for ever.
    virtual AudioResult SetLoopCount(AudioChannelHandle channel, int loopCount) = 0;
    // 0 to 1.
    virtual AudioResult SetVolume(AudioChannelHandle channel, float volume) = 0;
    // A paused channel counts as playing.
    virtual AudioResult IsPlaying(AudioChannelHandle channel, bool* playing) = 0;
    virtual AudioResult Stop(AudioChannelHandle channel) = 0;
    virtual AudioResult Update() = 0;
    virtual AudioResult Release() = 0;
};

using AudioBackendFactory = std::function<std::unique_ptr<AudioBackend>()>;

// The factory's product: SdlMixerAudio unless a factory was installed.
std::unique_ptr<AudioBackend> CreateAudioBackend();
// Tests install a factory of fakes; an empty factory restores the real one.
void SetAudioBackendFactory(AudioBackendFactory factory);
