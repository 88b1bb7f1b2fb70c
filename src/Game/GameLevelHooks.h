// InstallGameLevelHooks: hands the engine the game's part of every level, its
// collision groups (GameCollisionGroups.h) and the collect totals after each
// load (Collectibles.h). RegisterAllComponents calls it, so every start of
// the game (the program, headless starts, tools, test fixtures) has them.
//
// Usage: InstallGameLevelHooks();
#pragma once

void InstallGameLevelHooks();
