// The few sound operations the player's states use, in one place: preloading,
// a paused looping voice at the player's volume, pausing it, and one-shots.
// Every operation tolerates a missing sound system or voice (null).
//
// Usage: mSound = StartPausedLoop("CAMINARBLOQUE.wav"); SetVoicePaused(mSound, false);
#pragma once

#include <string>

class SoundVoice;

inline constexpr float kPlayerVoiceVolume = 0.6f;

void PreloadPlayerSound(const std::string& name);
// A non-positional endless loop, started paused, at kPlayerVoiceVolume.
SoundVoice* StartPausedLoop(const std::string& name);
void SetVoicePaused(SoundVoice* voice, bool paused);
SoundVoice* PlayOnce(const std::string& name);
