// The spine of the program: the one-time start-up, the function that runs one
// frame with its fixed order of steps, and the shutdown.
//
// The order of RunFrame is a requirement: collision events arrive before any
// component's Update; the frame is drawn before a requested level change
// happens; killed renderables leave the layers before their objects are
// destroyed. Headless start-up (tests, tools) skips only the window and the
// GL context; everything else runs the same.
//
// Game speed does not follow the frame rate: the simulation part of a frame
// (collision step and contact roll-over, UpdateAll, then collider upkeep,
// LateUpdateAll and the removal of dead renderables and objects) runs as
// many fixed steps of 1/60 s as the frame's time needs, up to four
// (FrameRateController.h); at 60 frames per second that is one step, as
// always. Only the last step is drawn and updates the sound. A step that
// asks for a level change is the last: it is drawn (unless the request came
// in its late update) and the change follows. Input is read once per frame;
// after the first step its triggers count as holds, so one press acts once.
//
// Two keys serve the designer, right after the T toggle: F5 reloads the
// current level from disk (the change happens at the end of the frame, as
// any level change), F12 saves the frame as a PNG (Screenshot.h).
//
// A player's run (userFiles) keeps its files in the per-user directory: the
// log file (quib.log, with the SDL version, the GL renderer, the content
// directory, the controllers and the settings), and the settings, applied
// before the sound starts and once the window exists. Tests and tools leave
// them alone. Without a display or an OpenGL 3.3 core context StartUp says so
// once and returns false; the program then exits.
//
// The engine never includes game or editor code: the program passes its
// component registration, debug-window set-up and level editor as hooks.
//
// Usage: StartUp(options); while (RunGameFrame()) {} ShutDown();
#pragma once

#include "Engine/Platform/VirtualKeys.h"

#include <string>

struct GameHooks
{
    void (*registerAllComponents)() = nullptr;
    void (*setUpDebugEditor)() = nullptr;
    // Once a frame, after input: the level editor's turn. While it returns
    // true the level is held: no level update, collision step, Update or
    // LateUpdate runs; the frame is still drawn and dead objects still go.
    bool (*levelEditorFrame)() = nullptr;
};

struct StartUpOptions
{
    bool headless = false;
    GameHooks hooks;
    // Empty: start without loading a level.
    std::string firstLevel = "OrvantaLogo.level";
    std::string firstLevelDirectory = "Data/Levels/";
    // The log file and the settings in the per-user directory.
    bool userFiles = false;
};

constexpr int kReloadLevelKey = VirtualKey::kF1 + 4;  // F5
constexpr int kScreenshotKey = VirtualKey::kF1 + 11;  // F12

// The hooks by which the engine's lower layers reach the higher ones (the
// mouse to the cameras, colliders to their outlines, the content rescan to
// the sound and the renderer). StartUp calls it first; tests that start the
// engine in parts call it themselves. Calling it again changes nothing.
void ConnectEngineLayers();
// False when the window or its GL context cannot be had (after one message).
bool StartUp(const StartUpOptions& options);
// Deletes the context and destroys the window, so the driver's threads
// (Mesa's software rasteriser runs several per context) are gone before the
// process exits: the leak checker stops every thread at exit and must not
// find one still drawing. Safe to call without a context.
void ReleaseGLContextAndWindow();
// The levelEditorFrame hook on its own, for tests that start the engine in parts.
void SetLevelEditorHook(bool (*hook)());
bool RunFrame();
// The game's clear colour (kClearColor) in place again: a level change's black
// frame leaves black behind.
void RestoreClearColour();
// RunFrame as the game's loop runs it, then RestoreClearColour, so the black
// lasts one frame.
bool RunGameFrame();
// F5 and F12; part of RunFrame.
void HandleDesignerKeys();
void ShutDown();
