#include "Engine/Audio/SoundSystem.h"

float gMasterVolume = 1.0f;
float gSavedVolume = 1.0f;

bool StartSound(int) { return false; }

void ShutdownSound() {}

bool SoundSystemExists() { return false; }

void UpdateSound() {}

void StopAllSounds() {}

void ResetListener() {}

void ClearSounds() {}
