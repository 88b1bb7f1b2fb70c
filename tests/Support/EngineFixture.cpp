#include "Support/EngineFixture.h"

#include "Engine/Audio/AudioBackend.h"
#include "Engine/Audio/RecordingAudio.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Engine.h"
#include "Engine/Core/FrameRateController.h"
#include "Engine/Core/Gamepad.h"
#include "Engine/Core/Globals.h"
#include "Engine/Levels/Collectibles.h"
#include "Engine/Levels/LevelManager.h"
#include "Engine/Levels/ResourceManager.h"
#include "Engine/Messaging/EventDispatcher.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/CollisionSystem.h"
#include "Engine/Platform/MessageBox.h"
#include "Game/ComponentRegistry.h"

#include <filesystem>
#include <fstream>

void ResetEngine()
{
    GameObjectManager& objects = GameObjectManager::Instance();
    objects.KillAll();
    objects.RemoveDead();
    EventDispatcher::Instance().ClearAll();
    CollisionSystem& collisions = CollisionSystem::Instance();
    collisions.ClearColliderLists();
    collisions.mContacts.clear();
    collisions.ClearPreviousContacts();
    ClearCollisionGroups();
    LevelManager& levels = LevelManager::Instance();
    levels.mPending = false;
    levels.mNextName = kNoLevelRequested;
    levels.mNextDirectory = "Data/Levels/";
    levels.mCurrentDirectory.clear();
    gLevelJustChanged = false;
    gGamePaused = false;
    gWindowMinimized = false;
    gShowDebugEditor = false;
    gLiveCollectibles = gLevelCollectibleTotal = gGameCollectibleTotal = gCollectedCount = gGameCollectedCount = 0;
    GetRecordedMessageBoxes().clear();
    Application::Instance().mRunning = false;
    ResetGamepads();
}

void EngineFixture::SetUp()
{
    SetClock(&mClock);
    // Unit tests never depend on the machine's audio device.
    SetAudioBackendFactory([] { return std::unique_ptr<AudioBackend>(std::make_unique<RecordingAudio>()); });
    RegisterAllComponents();
    ResetEngine();
}

void EngineFixture::TearDown()
{
    ResetEngine();
    SetAudioBackendFactory({});
    SetClock(nullptr);
}

void EngineFixture::StartHeadless(const std::string& firstLevel)
{
    StartUpOptions options;
    options.headless = true;
    options.hooks.registerAllComponents = &RegisterAllComponents;
    options.firstLevel = firstLevel;
    options.firstLevelDirectory = FixtureLevelDirectory();
    StartUp(options);
}

void EngineFixture::RunFrames(int count)
{
    for (int i = 0; i < count; ++i)
        RunFrame();
}

std::string FixtureLevelDirectory() { return std::string(QUIB_TEST_DIR) + "/Fixtures/Levels/"; }

std::string WriteTempFile(const std::string& fileName, const std::string& text)
{
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "quib-tests" /
                                (std::string(info->test_suite_name()) + "." + info->name());
    std::filesystem::create_directories(dir);
    std::ofstream(dir / fileName, std::ios::binary) << text;
    return dir.string() + "/";
}
