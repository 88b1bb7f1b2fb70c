// The sound system: the audio back-end, the table of loaded sounds (WAV files
// of "Data/Sounds/", by file name), the fixed pool of voices with its free and
// active lists, the listener (the object "mainCamera") and the master volume.
//
// Every frame UpdateSound clamps gMasterVolume to [0, 1], moves the listener
// to the main camera, recomputes each playing voice's volume and returns
// finished voices to the free list. A non-positional voice plays at
// master x mGain x mVolume; a positional one at min(mVolume, f) x master,
// where f falls from full inside 500 units to silence beyond 3000
// (f = ((d - 3000) / -2500)^2). Every play starts a voice at mVolume and
// mGain 1; callers set their own after it.
//
// If the back-end cannot start (no audio device) the system stays absent:
// every operation does nothing, play calls return null, the game is silent.
// A missing or unloadable file and an exhausted pool also give null, silently.
//
// Usage: StartSound(100); SoundVoice* v = PlaySound("LANDING.wav"); ... UpdateSound(); ... StopAllSounds(); ShutdownSound();
#pragma once

#include "Engine/Audio/AudioBackend.h"
#include "Engine/Audio/SoundVoice.h"
#include "Engine/Core/Singleton.h"
#include "Engine/Core/Vector.h"
#include "Engine/Objects/WeakRef.h"

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

class GameObject;

extern float gMasterVolume;
// The master volume kept while the window is minimised.
extern float gSavedVolume;

inline constexpr float kSoundFullVolumeDistance = 500.0f;
inline constexpr float kSoundSilentDistance = 3000.0f;

// One loaded file.
struct Sound
{
    AudioSoundHandle mSound = 0;
    std::string mPath;
};

class SoundSystem : public ISingleton<SoundSystem>
{
public:
    // Null while the system is absent.
    std::unique_ptr<AudioBackend> mSystem;
    std::map<std::string, Sound> mSounds;
    // Grows only, so that voice pointers held by callers never dangle.
    std::deque<SoundVoice> mVoices;
    std::vector<SoundVoice*> mFreeVoices;
    std::vector<SoundVoice*> mActiveVoices;
    WeakRef<GameObject> mListener;
    Vec2 mListenerPosition{0.0f, 0.0f};

private:
    friend class ISingleton<SoundSystem>;
    SoundSystem() = default;
};

// Starts the back-end with voiceCount channels and as many voices, all free.
bool StartSound(int voiceCount);
// Releases the back-end (and every sound it loaded) and empties the lists.
void ShutdownSound();
bool SoundSystemExists();
// Loads on first use; null for a name not in the sound folder or a file that fails to load.
Sound* GetSound(const std::string& name);
// A one-shot, not positional.
SoundVoice* PlaySound(const std::string& name);
// An endless loop; positional at the source's position when a source is given.
SoundVoice* PlayLoopedSound(const std::string& name, GameObject* source, bool startPaused);
// Stops the voice and puts it back at the end of the free list.
void ReleaseVoice(SoundVoice* voice);
void StopAllSounds();
void UpdateSound();
// Forgets the cached listener object and puts the listener at (0, 0).
void ResetListener();
// Forgets every loaded sound (the resource rescan).
void ClearSounds();
