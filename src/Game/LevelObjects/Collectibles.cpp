/*
 * Turns the live count into the level's total after a load, so the level's collectibles must have
 * been counted by then.
 */
#include "Game/LevelObjects/Collectibles.h"

int gLiveCollectibles = 0;
int gLevelCollectibleTotal = 0;
int gGameCollectibleTotal = 0;
int gCollectedCount = 0;
int gGameCollectedCount = 0;
int gFinishedRunCollected = 0;
int gFinishedRunTotal = 0;

void CountLevelCollectibles(LevelLoad load)
{
    gLevelCollectibleTotal = gLiveCollectibles;
    if (load == LevelLoad::Change)
        gGameCollectibleTotal += gLiveCollectibles;
    gCollectedCount = 0;
}
