// quib: the game. Everything lives in the library; this only picks the
// platform back-ends, opens the window and runs the loop.
//
// Usage: quib                 play
//        quib --frames N      run N frames, print the level and its object count, quit
//                             (message boxes go to standard error: nothing waits for a click)
//        quib --level FILE    start at that level file (any path) instead of the logo
//        quib --help | --version
// The options are a table in Game/GameCommandLine.h.
#include "Editor/DebugUi.h"
#include "Editor/EditMode.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Engine.h"
#include "Engine/Core/Log.h"
#include "Engine/Levels/LevelManager.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Platform/MessageBox.h"
#include "Engine/Platform/ProgramDirectory.h"
#include "Engine/Platform/QuitSignals.h"
#include "Game/ComponentRegistry.h"
#include "Game/GameCommandLine.h"

#include <cstdio>
#include <filesystem>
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
}

int main(int argc, char** argv)
{
    GameCommandLine line;
    if (const int status = ReadGameCommandLine(argc, argv, line); status >= 0)
        return status;
    const long frameLimit = line.mFrames;
    // The level's path is the caller's, so it is made absolute before the content directory becomes current.
    std::error_code pathError;
    const std::filesystem::path levelPath =
        line.mLevel.empty() ? std::filesystem::path() : std::filesystem::absolute(line.mLevel, pathError);
    SetWorkingDirectoryToProgram();
    static SdlMessageBoxes windowBoxes;
    static StderrMessageBoxes textBoxes;
    SetMessageBoxBackend(frameLimit > 0 ? static_cast<MessageBoxBackend*>(&textBoxes) : &windowBoxes);
    InstallQuitSignals();

    StartUpOptions options;
    options.hooks.registerAllComponents = &RegisterAllComponents;
    options.hooks.setUpDebugEditor = &SetUpDebugEditor;
    options.hooks.levelEditorFrame = &LevelEditorFrame;
    if (!levelPath.empty())
    {
        options.firstLevel = levelPath.filename().string();
        options.firstLevelDirectory = levelPath.parent_path().string() + "/";
    }
    options.userFiles = true;
    if (!StartUp(options))
        return 1;
    long frame = 1;
    while (RunGameFrame() && !QuitRequested() && (frameLimit == 0 || frame < frameLimit))
        ++frame;
    if (frameLimit > 0)
    {
        const Level* level = LevelManager::Instance().mCurrentLevel;
        const std::string summary = "quib: " + std::to_string(frameLimit) + " frames, level " +
                                    (level ? level->mName : std::string("none")) + ", " +
                                    std::to_string(GameObjectManager::Instance().mObjects.size()) + " objects";
        std::printf("%s\n", summary.c_str());
        LogMessage(summary);
    }
    ShutDown();
    ReleaseGLContextAndWindow();
    return 0;
}
