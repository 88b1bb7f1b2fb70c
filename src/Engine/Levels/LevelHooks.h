// LevelHooks: what the game adds to every level without the engine knowing
// it: its collision groups with their relations, registered at each level
// set-up, and its bookkeeping after a level's objects are loaded (the collect
// totals). The game installs them once at start-up; with none installed a
// level has only the engine's groups ("default" and the camera's).
//
// SetUpLevelCollisionGroups is the first step of every level set-up, after
// the previous level cleared the registry: "default", then the game's
// groups, then the camera's (Camera.h), so the bits follow that fixed order.
//
// Usage: SetLevelHooks({&RegisterGameCollisionGroups, &CountLevelCollectibles});
//        SetUpLevelCollisionGroups();
#pragma once

enum class LevelLoad
{
    // A level change (the first level at start-up included).
    Change,
    // The running level rebuilt in place from the level editor's edits.
    Rebuild,
};

struct LevelHooks
{
    // Registers groups after "default" and writes their relations.
    void (*registerCollisionGroups)() = nullptr;
    // Right after a level's objects were loaded.
    void (*levelLoaded)(LevelLoad load) = nullptr;
};

void SetLevelHooks(const LevelHooks& hooks);
const LevelHooks& GetLevelHooks();

void SetUpLevelCollisionGroups();
// The levelLoaded hook, when there is one.
void RunLevelLoadedHook(LevelLoad load);
