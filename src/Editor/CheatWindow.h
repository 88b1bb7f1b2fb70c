// The cheat window: "Cheat Mode", drawn over the game while gShowDebugEditor
// is set (the T key). A rainbow title bar, two checkpoint buttons for the
// player and two cheat switches whose effects live in the tongue input and
// the pipes. The switches are program-wide and outlive the window, levels and
// respawns; the window never pauses the game.
//
// SetUpDebugEditor installs DrawCheatWindow as gDrawCheatWindow. The button
// actions are separate so that they run without a GL context.
//
// Usage: gDrawCheatWindow = &DrawCheatWindow;
#pragma once

extern bool RainbowMode;
// 0 to 255; one step per frame while the window is expanded.
extern float RainbowHue;

void DrawCheatWindow();

// Advances the hue by one, wrapping to 0 past 255.
void AdvanceRainbowHue();
// The checkpoint buttons; nothing happens without an object named "player".
void CreateCheckpointAtPlayer();
void GoToLastCheckpoint();
