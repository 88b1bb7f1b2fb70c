// quib: the game. Everything lives in the library; this only picks the
// platform back-ends and runs the loop.
#include "Engine/Core/Application.h"
#include "Engine/Core/Engine.h"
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
    options.headless = true;
    options.hooks.registerAllComponents = &RegisterAllComponents;
    StartUp(options);
    bool running = true;
    while (running)
    {
        running = RunFrame() && !gQuitRequested;
    }
    ShutDown();
    return 0;
}
