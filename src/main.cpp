// quib: the game. Everything lives in the library; this only picks the
// platform back-ends, opens the window and runs the loop.
#include "Editor/DebugUi.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Engine.h"
#include "Engine/Core/Globals.h"
#include "Engine/Graphics/GraphicsSystem.h"
#include "Engine/Platform/MessageBox.h"
#include "Engine/Platform/ProgramDirectory.h"
#include "Game/ComponentRegistry.h"

#include <csignal>

namespace
{
volatile std::sig_atomic_t gQuitRequested = 0;

void OnQuitSignal(int) { gQuitRequested = 1; }
}

int main()
{
    SetWorkingDirectoryToProgram();
    static SdlMessageBoxes messageBoxes;
    SetMessageBoxBackend(&messageBoxes);
    std::signal(SIGINT, OnQuitSignal);
    std::signal(SIGTERM, OnQuitSignal);

    StartUpOptions options;
    options.hooks.registerAllComponents = &RegisterAllComponents;
    options.hooks.setUpDebugEditor = &SetUpDebugEditor;
    StartUp(options);
    bool running = true;
    while (running)
    {
        running = RunFrame() && !gQuitRequested;
        // A black frame set by a level change lasts only until here.
        GraphicsSystem::Instance().SetClearColor(kClearColor);
    }
    ShutDown();
    return 0;
}
