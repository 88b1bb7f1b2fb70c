// quib: the game. Everything lives in the library; this only picks the
// platform back-ends, opens the window and runs the loop.
//
// Usage: quib                 play
//        quib --frames N      run N frames, print the level and its object count, quit
//                             (message boxes go to standard error: nothing waits for a click)
//        quib --level FILE    start at that level file (any path) instead of the logo
#include "Editor/DebugUi.h"
#include "Editor/EditMode.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Engine.h"
#include "Engine/Core/Globals.h"
#include "Engine/Graphics/GraphicsSystem.h"
#include "Engine/Levels/LevelManager.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Platform/MessageBox.h"
#include "Engine/Platform/ProgramDirectory.h"
#include "Game/ComponentRegistry.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

namespace
{
volatile std::sig_atomic_t gQuitRequested = 0;

void OnQuitSignal(int) { gQuitRequested = 1; }

class StderrMessageBoxes : public MessageBoxBackend
{
public:
    void Show(const std::string& text, const std::string& caption, MessageBoxIcon) override
    {
        std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    }
};

// 0 for "play"; -1 when the arguments make no sense. --level FILE may come with it.
long FrameLimit(int argc, char** argv, std::string& level)
{
    long frames = 0;
    for (int i = 1; i < argc; ++i)
    {
        if (i + 1 < argc && std::strcmp(argv[i], "--level") == 0 && level.empty())
        {
            level = argv[++i];
            continue;
        }
        if (i + 1 >= argc || std::strcmp(argv[i], "--frames") != 0 || frames != 0)
            return -1;
        char* end = nullptr;
        frames = std::strtol(argv[++i], &end, 10);
        if (!end || *end != '\0' || frames <= 0 || frames > 1'000'000)
            return -1;
    }
    return frames;
}
}

int main(int argc, char** argv)
{
    std::string level;
    const long frameLimit = FrameLimit(argc, argv, level);
    if (frameLimit < 0)
    {
        std::fprintf(stderr, "usage: quib [--frames N] [--level FILE]   (N from 1 to 1000000)\n");
        return 2;
    }
    // The level's path is the caller's, so it is made absolute before the content directory becomes current.
    std::error_code pathError;
    const std::filesystem::path levelPath =
        level.empty() ? std::filesystem::path() : std::filesystem::absolute(level, pathError);
    if (!level.empty() && !std::filesystem::is_regular_file(levelPath, pathError))
    {
        std::fprintf(stderr, "quib: no level file %s\n", level.c_str());
        return 2;
    }
    SetWorkingDirectoryToProgram();
    static SdlMessageBoxes windowBoxes;
    static StderrMessageBoxes textBoxes;
    SetMessageBoxBackend(frameLimit > 0 ? static_cast<MessageBoxBackend*>(&textBoxes) : &windowBoxes);
    std::signal(SIGINT, OnQuitSignal);
    std::signal(SIGTERM, OnQuitSignal);

    StartUpOptions options;
    options.hooks.registerAllComponents = &RegisterAllComponents;
    options.hooks.setUpDebugEditor = &SetUpDebugEditor;
    options.hooks.levelEditorFrame = &LevelEditorFrame;
    if (!levelPath.empty())
    {
        options.firstLevel = levelPath.filename().string();
        options.firstLevelDirectory = levelPath.parent_path().string() + "/";
    }
    StartUp(options);
    bool running = true;
    for (long frame = 1; running; ++frame)
    {
        running = RunFrame() && !gQuitRequested && (frameLimit == 0 || frame < frameLimit);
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
    return 0;
}
