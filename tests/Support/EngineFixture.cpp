/*
 * Puts the engine's shared state back to a known start around each test and runs frames on a clock
 * moved by hand. SetUp installs the clock and the audio factory before it connects layers,
 * registers components and resets; TearDown resets first and only then takes both away. The frame
 * helpers move mClock and leave the work to RunFrame. The file helpers find fixture levels and
 * keep each test's temporary files apart.
 */
#include "Support/EngineFixture.h"

#include "Engine/Audio/AudioBackend.h"
#include "Engine/Audio/RecordingAudio.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Engine.h"
#include "Engine/Core/FrameRateController.h"
#include "Engine/Core/Gamepad.h"
#include "Engine/Core/Globals.h"
#include "Engine/Levels/LevelManager.h"
#include "Engine/Levels/ResourceManager.h"
#include "Engine/Platform/MessageBox.h"
#include "Game/ComponentRegistry.h"
#include "Game/HeadlessStart.h"
#include "Game/LevelObjects/Collectibles.h"
#include "Support/WorldReset.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

void ResetEngine()
{
    ResetWorld();
    LevelManager& levels = LevelManager::Instance();
    // A level change asked for in one test must not carry over into the next.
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
    ConnectEngineLayers();
    RegisterAllComponents();
    ResetEngine();
}

void EngineFixture::TearDown()
{
    ResetEngine();
    SetAudioBackendFactory({});
    // The clock is a member of the fixture, so the engine has to let go of the pointer before the
    // fixture is destroyed.
    SetClock(nullptr);
}

void EngineFixture::StartHeadless(const std::string& firstLevel)
{
    StartUpHeadless(firstLevel, FixtureLevelDirectory());
}

void EngineFixture::RunFrames(int count)
{
    for (int i = 0; i < count; ++i)
        RunFrame();
}

void EngineFixture::StretchFrame(double seconds)
{
    // Time already spent in the frame counts: asked for 0.05 with 0.01 gone, the clock moves by
    // 0.04. A frame that is already longer is left as it is.
    const double spent = NowSeconds() - FRC::FrameRateController::Instance().mFrameStart;
    if (seconds > spent)
        mClock.Advance(seconds - spent);
}

void EngineFixture::RunFramesLasting(double seconds, int count)
{
    for (int i = 0; i < count; ++i)
    {
        StretchFrame(seconds);
        RunFrame();
    }
}

std::string FixtureLevelDirectory() { return std::string(QUIB_TEST_DIR) + "/Fixtures/Levels/"; }

std::string WriteTempFile(const std::string& fileName, const std::string& text)
{
    // Null outside a running test, so this must be called from within one.
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Per process too: two builds' test runs on one machine must not share a case's files.
    // Never destroyed, so the clean-up at exit can still read it.
    static const std::filesystem::path* root = [] {
        auto* path = new std::filesystem::path(std::filesystem::temp_directory_path() /
                                               ("quib-tests-" + std::to_string(getpid())));
        // atexit takes a plain function pointer, so the lambda captures nothing and reaches the
        // path through the static root.
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(*root, ignored);
        });
        return path;
    }();
    std::filesystem::path dir = *root / (std::string(info->test_suite_name()) + "." + info->name());
    std::filesystem::create_directories(dir);
    // The unnamed stream closes at the end of this statement, so the text is written out before
    // the caller opens the file.
    std::ofstream(dir / fileName, std::ios::binary) << text;
    return dir.string() + "/";
}

std::string ReadWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    // When the file did not open, this inserts nothing and the result stays empty.
    text << in.rdbuf();
    return text.str();
}
