#include "Engine/Core/Engine.h"

#include "Engine/Audio/SoundSystem.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/FrameRateController.h"
#include "Engine/Core/Gamepad.h"
#include "Engine/Core/Globals.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/Log.h"
#include "Engine/Graphics/GraphicsSystem.h"
#include "Engine/Graphics/Screenshot.h"
#include "Engine/Levels/LevelManager.h"
#include "Engine/Levels/ResourceManager.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/CollisionSystem.h"
#include "Engine/Platform/GLContext.h"
#include "Engine/Platform/Window.h"
#include "Engine/Platform/WindowEvents.h"

#include <memory>

void StartUp(const StartUpOptions& options)
{
    if (options.hooks.registerAllComponents)
        options.hooks.registerAllComponents();
    if (options.headless)
        Application::Instance().mRunning = true;
    else
    {
        CreateAppWindow(1280.0f, 720.0f);
        Window* window = Application::Instance().mWindow;
        void* context = CreateGLContext(window ? window->mHandle : nullptr);
        GraphicsSystem::Instance().SetContext(context ? window->mHandle : nullptr, context);
    }
    GraphicsSystem::Instance().StartUp();
    RegisterCollisionGroup("default");
    StartSound(100);
    ResourceManager::Instance().UpdateResources();
    LevelManager& levels = LevelManager::Instance();
    if (!levels.mLevels.count("GenericLevel"))
        levels.AddLevel("GenericLevel", std::make_unique<LevelTest>());
    levels.mCurrentLevel = levels.mLevels["GenericLevel"].get();
    // Tools and tests may start without a level.
    if (!options.firstLevel.empty())
    {
        levels.RequestLevelChange(options.firstLevel, options.firstLevelDirectory);
        levels.ProcessLevelChange();
    }
    if (options.hooks.setUpDebugEditor)
        options.hooks.setUpDebugEditor();
    Input::Instance().Initialize();
    FRC::FrameRateController::Instance().Initialize();
    CountGamepads();
    LogMessage("Gantry Engine initialized correctly");
}

void HandleDesignerKeys()
{
    const Input& input = Input::Instance();
    if (input.IsEntryTriggered(kReloadLevelKey))
        LevelManager::Instance().ReloadCurrentLevel();
    if (input.IsEntryTriggered(kScreenshotKey))
        RequestScreenshot();
}

bool RunFrame()
{
    FRC::FrameRateController& frc = FRC::FrameRateController::Instance();
    GameObjectManager& objects = GameObjectManager::Instance();
    LevelManager& levels = LevelManager::Instance();

    frc.StartFrame();
    PollGamepads();
    Input::Instance().Update();
    PumpWindowEvents();
    if (levels.mCurrentLevel)
        levels.mCurrentLevel->Update();
    if (Input::Instance().IsTriggered('T'))
        gShowDebugEditor = !gShowDebugEditor;
    HandleDesignerKeys();
    if (!gWindowMinimized)
    {
        if (!gGamePaused)
        {
            CollisionSystem::Instance().Step();
            CollisionSystem::Instance().RollOverContacts();
        }
        objects.UpdateAll();
        GraphicsSystem::Instance().RenderFrame();
    }
    UpdateSound();
    CollisionSystem::Instance().MaintainLists();
    objects.LateUpdateAll();
    GraphicsSystem::Instance().RemoveDeadRenderables();
    levels.ProcessLevelChange();
    objects.RemoveDead();
    frc.EndFrame();
    return Application::Instance().mRunning;
}

void ShutDown()
{
    StopAllSounds();
    if (SoundSystemExists())
        ShutdownSound();
}

int RunGame(const StartUpOptions& options)
{
    StartUp(options);
    bool running = true;
    while (running)
    {
        running = RunFrame();
        // A black frame set by a level change lasts only until here.
        GraphicsSystem::Instance().SetClearColor(kClearColor);
    }
    ShutDown();
    return 0;
}
