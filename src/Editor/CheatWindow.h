// The cheat window: "Cheat Mode", drawn over the game while gShowDebugEditor
// is set (the T key). A rainbow title bar, two checkpoint buttons for the
// player and two cheat switches whose effects live in the tongue input and
// the pipes. The switches are program-wide and outlive the window, levels and
// respawns; the window never pauses the game. Below them, for the level
// designer, the running level's file name and where the player stands.
//
// SetUpDebugEditor installs DrawCheatWindow as gDrawCheatWindow. The button
// actions are separate so that they run without a GL context.
//
// Usage: gDrawCheatWindow = &DrawCheatWindow;
#pragma once

#include <string>

extern bool RainbowMode;
// 0 to 255; one step per frame while the window is expanded.
extern float RainbowHue;

void DrawCheatWindow();

// Advances the hue by one, wrapping to 0 past 255.
void AdvanceRainbowHue();
// The checkpoint buttons; nothing happens without an object named "player".
void CreateCheckpointAtPlayer();
void GoToLastCheckpoint();
// "Level: Tutorial.level"; "Player: 1520, 384" or "Player: none".
std::string LevelLine();
std::string PlayerLine();
