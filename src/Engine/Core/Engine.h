// The spine of the program: the one-time start-up, the function that runs one
// frame with its fixed order of steps, and the shutdown.
//
// The order of RunFrame is a requirement: collision events arrive before any
// component's Update; the frame is drawn before a requested level change
// happens; killed renderables leave the layers before their objects are
// destroyed. Headless start-up (tests, tools) skips only the window and the
// GL context; everything else runs the same.
//
// Two keys serve the designer, right after the T toggle: F5 reloads the
// current level from disk (the change happens at the end of the frame, as
// any level change), F12 saves the frame as a PNG (Screenshot.h).
//
// The engine never includes game code: the program passes its component
// registration and debug-window set-up as hooks.
//
// Usage: StartUp(options); while (RunFrame()) {} ShutDown();
#pragma once

#include <string>

struct GameHooks
{
    void (*registerAllComponents)() = nullptr;
    void (*setUpDebugEditor)() = nullptr;
};

struct StartUpOptions
{
    bool headless = false;
    GameHooks hooks;
    // Empty: start without loading a level.
    std::string firstLevel = "OrvantaLogo.level";
    std::string firstLevelDirectory = "Data/Levels/";
};

// Key-table entries of F5 and F12.
constexpr int kReloadLevelKey = 116;
constexpr int kScreenshotKey = 123;

void StartUp(const StartUpOptions& options);
bool RunFrame();
// F5 and F12; part of RunFrame.
void HandleDesignerKeys();
void ShutDown();
// StartUp, the loop (setting the clear colour after every frame), ShutDown; returns 0.
int RunGame(const StartUpOptions& options);
