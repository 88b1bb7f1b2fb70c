/*
 * Fills a LevelHooks with the collision group registration and the collectible count and hands it
 * to SetLevelHooks.
 */
#include "Game/GameLevelHooks.h"

#include "Engine/Levels/LevelHooks.h"
#include "Game/GameCollisionGroups.h"
#include "Game/LevelObjects/Collectibles.h"

void InstallGameLevelHooks()
{
    LevelHooks hooks;
    hooks.registerCollisionGroups = &RegisterGameCollisionGroups;
    hooks.levelLoaded = &CountLevelCollectibles;
    SetLevelHooks(hooks);
}
