// The debug UI's wiring: a Dear ImGui context whose platform half is ours
// (display size from Application, time from the high-resolution counter,
// mouse and keys from Input, a Windows virtual-key key map) and whose drawing
// half is ImGui's OpenGL 3 back-end. The renderer runs DebugUiFrame after the
// layers and before the swap; it shows the cheat window while
// gShowDebugEditor is set. Without a GL context nothing is set up. ImGui's
// window layout (imgui.ini) is kept in the per-user directory, written
// atomically when ImGui asks.
//
// Usage: options.hooks.setUpDebugEditor = &SetUpDebugEditor;
#pragma once

#include <string>

// Builds the debug window's contents; set by the cheat window's unit.
extern void (*gDrawCheatWindow)();

void SetUpDebugEditor();
// New frame, the cheat window when shown, render.
void DebugUiFrame();
// Feeds ImGui's IO from Application and Input for one frame of dt seconds.
void FeedDebugUiInput(float dt);
// Where the layout is kept; "" without a per-user directory.
const std::string& DebugUiIniPath();
