// The collect counters: live collectible components, the level's and the
// whole game's totals, and what has been collected. After each level load
// (the level hook, GameLevelHooks.h) the level's total becomes the number of
// live collectibles, a level change also adds them to the game's total, and
// the collected count starts again at 0; collectibles and the HUD own the
// rest. The credits clear the game-wide counts and keep what they were in the
// finished run's counts, for the credits to show.
//
// Usage: CountLevelCollectibles(LevelLoad::Change);   // after a level change's load
#pragma once

#include "Engine/Levels/LevelHooks.h"

extern int gLiveCollectibles;
extern int gLevelCollectibleTotal;
extern int gGameCollectibleTotal;
extern int gCollectedCount;
extern int gGameCollectedCount;
extern int gFinishedRunCollected;
extern int gFinishedRunTotal;

// A rebuilt level is the same level: its collectibles are not counted into the game's total again.
void CountLevelCollectibles(LevelLoad load);
