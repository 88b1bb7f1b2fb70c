// quib: the game. Everything lives in the library; this only picks the
// platform back-ends, opens the window and runs the loop.
//
// Usage: quib                 play
//        quib --frames N      run N frames, print the level and its object count, quit
//                             (message boxes go to standard error: nothing waits for a click)
#include "Editor/DebugUi.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Engine.h"
#include "Engine/Core/Globals.h"
#include "Engine/Graphics/GraphicsSystem.h"
#include "Engine/Levels/LevelManager.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Platform/GLContext.h"
#include "Engine/Platform/MessageBox.h"
#include "Engine/Platform/ProgramDirectory.h"
#include "Engine/Platform/QuitSignals.h"
#include "Game/ComponentRegistry.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace
{
class StderrMessageBoxes : public MessageBoxBackend
{
public:
    void Show(const std::string& text, const std::string& caption, MessageBoxIcon) override
    {
        std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    }
};

// 0 for "play"; -1 when the arguments make no sense.
long FrameLimit(int argc, char** argv)
{
    if (argc == 1)
        return 0;
    if (argc != 3 || std::strcmp(argv[1], "--frames") != 0)
        return -1;
    char* end = nullptr;
    const long frames = std::strtol(argv[2], &end, 10);
    return end && *end == '\0' && frames > 0 && frames <= 1'000'000 ? frames : -1;
}
}

int main(int argc, char** argv)
{
    const long frameLimit = FrameLimit(argc, argv);
    if (frameLimit < 0)
    {
        std::fprintf(stderr, "usage: quib [--frames N]   (N from 1 to 1000000)\n");
        return 2;
    }
    SetWorkingDirectoryToProgram();
    static SdlMessageBoxes windowBoxes;
    static StderrMessageBoxes textBoxes;
    SetMessageBoxBackend(frameLimit > 0 ? static_cast<MessageBoxBackend*>(&textBoxes) : &windowBoxes);
    InstallQuitSignals();

    StartUpOptions options;
    options.hooks.registerAllComponents = &RegisterAllComponents;
    options.hooks.setUpDebugEditor = &SetUpDebugEditor;
    StartUp(options);
    bool running = true;
    for (long frame = 1; running; ++frame)
    {
        running = RunFrame() && !QuitRequested() && (frameLimit == 0 || frame < frameLimit);
        // A black frame set by a level change lasts only until here.
        GraphicsSystem::Instance().SetClearColor(kClearColor);
    }
    if (frameLimit > 0)
    {
        const Level* level = LevelManager::Instance().mCurrentLevel;
        std::printf("quib: %ld frames, level %s, %zu objects\n", frameLimit, level ? level->mName.c_str() : "none",
                    GameObjectManager::Instance().mObjects.size());
    }
    ShutDown();
    ReleaseGLContextAndWindow();
    return 0;
}
