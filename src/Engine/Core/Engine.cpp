#include "Engine/Core/Engine.h"

#include "Engine/Audio/SoundSystem.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/FrameRateController.h"
#include "Engine/Core/Gamepad.h"
#include "Engine/Core/Globals.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Settings.h"
#include "Engine/Core/Version.h"
#include "Engine/Core/WindowEvents.h"
#include "Engine/Graphics/GraphicsComponents/LineRenderer.h"
#include "Engine/Graphics/GraphicsSystem.h"
#include "Engine/Graphics/LevelCameras.h"
#include "Engine/Graphics/Screenshot.h"
#include "Engine/Graphics/TextureCache.h"
#include "Engine/Levels/LevelLoader.h"
#include "Engine/Levels/LevelManager.h"
#include "Engine/Levels/LevelTextures.h"
#include "Engine/Levels/ResourceManager.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/CollisionSystem.h"
#include "Engine/Platform/GLContext.h"
#include "Engine/Platform/MessageBox.h"
#include "Engine/Platform/UserDirectory.h"
#include "Engine/Platform/Window.h"

#include <SDL.h>

#include <filesystem>
#include <memory>

namespace
{
bool (*gLevelEditorFrame)() = nullptr;

constexpr int kSoundVoices = 100;

// The first lines of a player's log: what a bug report needs to know.
void OpenUserLog()
{
    const std::string directory = UserDirectory();
    std::string error;
    if (directory.empty() || !OpenLogFile(directory + "quib.log", &error))
        LogMessage("No log file: " + (directory.empty() ? std::string("no per-user directory") : error));
    SDL_version compiled, linked;
    SDL_VERSION(&compiled);
    SDL_GetVersion(&linked);
    std::error_code ignored;
    LogMessage(std::string("Quib ") + kQuibVersion + "; SDL " + std::to_string(linked.major) + "." +
               std::to_string(linked.minor) + "." + std::to_string(linked.patch) + " (built with " +
               std::to_string(compiled.major) + "." + std::to_string(compiled.minor) + "." +
               std::to_string(compiled.patch) + ")");
    LogMessage("Content directory: " + std::filesystem::current_path(ignored).string());
    LogMessage("Per-user directory: " + (directory.empty() ? std::string("none") : directory));
}

void LogControllers()
{
    if (!SDL_WasInit(SDL_INIT_JOYSTICK))
        return;
    const int count = SDL_NumJoysticks();
    LogMessage("Controllers found: " + std::to_string(count < 0 ? 0 : count));
    for (int i = 0; i < count; ++i)
    {
        const char* name = SDL_IsGameController(i) ? SDL_GameControllerNameForIndex(i) : SDL_JoystickNameForIndex(i);
        LogMessage("  " + std::to_string(i) + ": " + (name ? name : "unnamed") +
                   (SDL_IsGameController(i) ? "" : " (a joystick without a controller mapping)"));
    }
}
}

void SetLevelEditorHook(bool (*hook)()) { gLevelEditorFrame = hook; }

void ReleaseGLContextAndWindow()
{
    GraphicsSystem& graphics = GraphicsSystem::Instance();
    Application& app = Application::Instance();
    if (graphics.mGLContext)
    {
        SDL_GL_MakeCurrent(graphics.mDeviceContext, nullptr);
        SDL_GL_DeleteContext(graphics.mGLContext);
    }
    graphics.SetContext(nullptr, nullptr);
    if (app.mWindow && app.mWindow->mHandle)
    {
        SDL_DestroyWindow(app.mWindow->mHandle);
        app.mWindow->mHandle = nullptr;
    }
    // The display stays open: closing it unloads the driver, and the leak
    // checker then finds the driver's own allocations unreachable.
}

void ConnectEngineLayers()
{
    ConnectMouseToCameras();
    ConnectColliderOutlines();
    ResourceManager::Instance().mBeforeRescan = [] {
        GraphicsSystem::Instance().ShowBlackFrame();
        if (SoundSystemExists())
            ShutdownSound();
        StartSound(kSoundVoices);
        ClearTextures();
        ClearSounds();
    };
}

bool StartUp(const StartUpOptions& options)
{
    ConnectEngineLayers();
    gLevelEditorFrame = options.hooks.levelEditorFrame;
    if (options.userFiles)
    {
        OpenUserLog();
        UserSettings::Instance().Load(UserDirectory().empty() ? "" : UserDirectory() + "settings.json");
        UserSettings::Instance().ApplyVolume();
    }
    if (options.hooks.registerAllComponents)
        options.hooks.registerAllComponents();
    if (options.headless)
        Application::Instance().mRunning = true;
    else
    {
        if (!CreateAppWindow(1280.0f, 720.0f))
            return false;
        Window* window = Application::Instance().mWindow;
        void* context = CreateGLContext(window ? window->mHandle : nullptr);
        if (!context)
            return false;
        GraphicsSystem::Instance().SetContext(window->mHandle, context);
        if (options.userFiles)
            UserSettings::Instance().ApplyToWindow(*window);
    }
    GraphicsSystem::Instance().StartUp();
    RegisterCollisionGroup("default");
    // The rescan below starts the sound system; starting it here as well only cost time.
    if (gLegacyLoading)
        StartSound(kSoundVoices);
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
        // Without its first level the game is a black window; it must say why.
        if (const std::string& why = LevelLoadFailure(); !why.empty())
        {
            LogMessage("The first level could not be loaded: " + why);
            ShowMessageBox("The first level could not be loaded.\n\n" + why, "Quib", MessageBoxIcon::Error);
        }
    }
    if (options.hooks.setUpDebugEditor)
        options.hooks.setUpDebugEditor();
    Input::Instance().Initialize();
    FRC::FrameRateController::Instance().Initialize();
    CountGamepads();
    LogControllers();
    LogMessage("Gantry Engine initialized correctly");
    return true;
}

void HandleDesignerKeys()
{
    const Input& input = Input::Instance();
    if (input.IsEntryTriggered(kReloadLevelKey))
        LevelManager::Instance().ReloadCurrentLevel();
    if (input.IsEntryTriggered(kScreenshotKey))
        RequestScreenshot();
}

namespace
{
// One fixed step of the simulation, in the frame's order. The frame's last
// step, or the one that asks for a level change, is drawn and is followed by
// the level change; earlier steps only destroy their dead. Returns whether
// the frame's steps end here.
bool RunSimulationStep(bool lastStep)
{
    GameObjectManager& objects = GameObjectManager::Instance();
    LevelManager& levels = LevelManager::Instance();
    CollisionSystem& collisions = CollisionSystem::Instance();
    if (!gWindowMinimized)
    {
        if (!gGamePaused)
        {
            collisions.Step();
            collisions.RollOverContacts();
        }
        objects.UpdateAll();
        // No further step runs on a level that is about to be left.
        lastStep = lastStep || levels.mPending;
        if (lastStep)
            GraphicsSystem::Instance().RenderFrame();
    }
    lastStep = lastStep || levels.mPending;
    if (lastStep)
        UpdateSound();
    collisions.MaintainLists();
    objects.LateUpdateAll();
    GraphicsSystem::Instance().RemoveDeadRenderables();
    if (lastStep)
        return true;
    if (levels.mPending)
    {
        // Asked for in a late update: the old level is left without another picture.
        UpdateSound();
        return true;
    }
    objects.RemoveDead();
    return false;
}

// A frame while the level editor holds the level: drawn, nothing simulated.
void RunHeldStep()
{
    if (!gWindowMinimized)
        GraphicsSystem::Instance().RenderFrame();
    UpdateSound();
    GraphicsSystem::Instance().RemoveDeadRenderables();
}
}

bool RunFrame()
{
    FRC::FrameRateController& frc = FRC::FrameRateController::Instance();
    GameObjectManager& objects = GameObjectManager::Instance();
    LevelManager& levels = LevelManager::Instance();
    Input& input = Input::Instance();

    frc.StartFrame();
    const int steps = frc.TakeSimulationSteps();
    PollGamepads();
    input.Update();
    PumpWindowEvents();
    const bool held = gLevelEditorFrame && gLevelEditorFrame();
    if (levels.mCurrentLevel && !held)
        levels.mCurrentLevel->Update();
    if (input.IsTriggered('T'))
        gShowDebugEditor = !gShowDebugEditor;
    HandleDesignerKeys();
    if (held)
        RunHeldStep();
    else
        for (int step = 1; !RunSimulationStep(step == steps); ++step)
            // A press acts once per frame, however many steps the frame runs.
            input.SpendTriggers();
    levels.ProcessLevelChange();
    // Loading took real time, not game time.
    if (gLevelJustChanged)
        frc.ForgetFrame();
    objects.RemoveDead();
    frc.EndFrame();
    return Application::Instance().mRunning;
}

void RestoreClearColour() { GraphicsSystem::Instance().SetClearColor(kClearColor); }

bool RunGameFrame()
{
    const bool running = RunFrame();
    RestoreClearColour();
    return running;
}

void ShutDown()
{
    StopAllSounds();
    if (SoundSystemExists())
        ShutdownSound();
}
