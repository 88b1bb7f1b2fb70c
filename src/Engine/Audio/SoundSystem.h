// The sound system: a pool of voices, the master volume and the listener.
// If it cannot start the game runs silently and every operation does nothing.
//
// Usage: StartSound(100); ... UpdateSound(); ... StopAllSounds(); ShutdownSound();
#pragma once

extern float gMasterVolume;
// The master volume kept while the window is minimised.
extern float gSavedVolume;

bool StartSound(int voiceCount);
void ShutdownSound();
bool SoundSystemExists();
void UpdateSound();
void StopAllSounds();
// Forgets the cached listener object and puts the listener at (0, 0).
void ResetListener();
// Forgets every loaded sound (the resource rescan).
void ClearSounds();
