// The game's collision groups: the 22 gameplay groups every level has, after
// the engine's "default" and before the camera's, in a fixed order that gives
// each its bit, and the pairs of them that only overlap or ignore each other
// (every other pair collides). The level hooks register them at each level
// set-up (GameLevelHooks.h).
//
// Usage: SetLevelHooks({&RegisterGameCollisionGroups, ...});
#pragma once

void RegisterGameCollisionGroups();
