// The collect counters: live collectible components, the level's and the
// whole game's totals, and what has been collected. The level change updates
// the totals; collectibles and the HUD own the rest. The credits clear the
// game-wide counts and keep what they were in the finished run's counts, for
// the credits to show.
#pragma once

extern int gLiveCollectibles;
extern int gLevelCollectibleTotal;
extern int gGameCollectibleTotal;
extern int gCollectedCount;
extern int gGameCollectedCount;
extern int gFinishedRunCollected;
extern int gFinishedRunTotal;
