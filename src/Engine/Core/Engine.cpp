#include "Engine/Core/Engine.h"

#include "Engine/Audio/SoundSystem.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/FrameRateController.h"
#include "Engine/Core/Globals.h"
#include "Engine/Core/Log.h"
#include "Engine/Graphics/GraphicsSystem.h"
#include "Engine/Levels/LevelManager.h"
#include "Engine/Levels/ResourceManager.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/CollisionSystem.h"

#include <memory>

void StartUp(const StartUpOptions& options)
{
    if (options.hooks.registerAllComponents)
        options.hooks.registerAllComponents();
    if (options.headless)
        Application::Instance().mRunning = true;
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
    FRC::FrameRateController::Instance().Initialize();
    LogMessage("Gantry Engine initialized correctly");
}

bool RunFrame()
{
    FRC::FrameRateController& frc = FRC::FrameRateController::Instance();
    GameObjectManager& objects = GameObjectManager::Instance();
    LevelManager& levels = LevelManager::Instance();

    frc.StartFrame();
    if (levels.mCurrentLevel)
        levels.mCurrentLevel->Update();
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
