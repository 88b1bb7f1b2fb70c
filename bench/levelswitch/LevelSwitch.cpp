// One process of the level-switch benchmark: the game's start-up in a real
// window, then one switch from the logo screen to a play level, then the
// first Escape of the run. Prints what each took, on the old loading path
// (textures decoded one by one on first request, the sound system started
// twice) or the new one (a level's textures decoded in parallel, the pause
// menu's with them, the sound system started once).
//
// Start-up is timed from the moment the caller passes (its clock before it
// started this process) to the end of the first frame, so the process's
// own start counts as it does for the bare window. A clock that ends the
// frame pacing at once keeps the 60 Hz wait out of every figure.
//
// Usage: quib_levelswitch old|new LEVEL|- STARTED_AT_SECONDS   (run from the repository root)
#include "Editor/DebugUi.h"
#include "Engine/Core/Engine.h"
#include "Engine/Core/Input.h"
#include "Engine/Graphics/TextureCache.h"
#include "Engine/Levels/LevelManager.h"
#include "Engine/Levels/LevelTextures.h"
#include "Engine/Platform/Clock.h"
#include "Game/ComponentRegistry.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <time.h>

namespace
{
double RealSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double Milliseconds(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

ManualClock gPacingOff(1'000'000, 20'000);
}

int main(int argc, char** argv)
{
    if (argc != 4 || (std::strcmp(argv[1], "old") != 0 && std::strcmp(argv[1], "new") != 0))
    {
        std::fprintf(stderr, "usage: quib_levelswitch old|new LEVEL|- STARTED_AT_SECONDS\n");
        return 2;
    }
    const double startedAt = std::atof(argv[3]);
    const std::string level = argv[2];
    gLegacyLoading = std::strcmp(argv[1], "old") == 0;
    SetClock(&gPacingOff);

    StartUpOptions options;
    options.hooks.registerAllComponents = &RegisterAllComponents;
    options.hooks.setUpDebugEditor = &SetUpDebugEditor;
    StartUp(options);
    RunFrame();
    std::printf("RESULT startup_ms %.2f\n", (RealSeconds() - startedAt) * 1e3);
    if (level != "-")
    {
        const int loadsBefore = TextureLoadCount();
        auto start = std::chrono::steady_clock::now();
        RequestLevelChange(level);
        // The logo frame is drawn, the change follows; then the level's first frame.
        RunFrame();
        RunFrame();
        std::printf("RESULT switch_ms %.2f\n", Milliseconds(start));
        std::printf("RESULT switch_textures %d\n", TextureLoadCount() - loadsBefore);
        // A few ordinary frames (the slowest of them is the baseline), then Escape: the frame
        // that opens the pause menu.
        double slowest = 0.0;
        for (int i = 0; i < 5; ++i)
        {
            const auto frameStart = std::chrono::steady_clock::now();
            RunFrame();
            slowest = std::max(slowest, Milliseconds(frameStart));
        }
        std::printf("RESULT frame_ms %.2f\n", slowest);
        Input& input = Input::Instance();
        input.HandleMessage(InputMessage::KeyDown, 27);
        start = std::chrono::steady_clock::now();
        const int loadsBeforeEscape = TextureLoadCount();
        RunFrame();
        std::printf("RESULT escape_ms %.2f\n", Milliseconds(start));
        std::printf("RESULT escape_textures %d\n", TextureLoadCount() - loadsBeforeEscape);
        input.HandleMessage(InputMessage::KeyUp, 27);
        RunFrame();
    }
    ShutDown();
    SetClock(nullptr);
    return 0;
}
