// The soak: the whole game, headless, for a long run of frames (200,000 unless
// QUIB_SOAK_FRAMES says otherwise) under seeded random keys, clicks and cursor
// moves. It cycles through every shipped level, kills the player, respawns it
// and pauses on its own schedule besides whatever the random input does, and
// lets the game change levels when it asks to. After the first full cycle and
// after the last one every level is loaded afresh and counted, the first one
// last, whose load is also measured for memory: the game's
// memory may not grow by more than 5 % (resident memory; under ASan the live
// heap, with resident memory held to 15 %), and each level's counts of
// objects, components, subscriptions, colliders and renderables must be the same.
// Resident memory is read once freed memory has been handed back to the
// system, so allocator caches do not count as growth.
//
// A shorter windowed run (3,000 frames unless QUIB_WINDOW_SOAK_FRAMES says
// otherwise) plays the same way in a real window with textures and drawing,
// F5 reloads, F12 screenshots, resizes and minimising, and holds resident
// memory, open descriptors, threads and live GL objects steady.
//
// Slow on purpose: its own executable and the ctest label "soak", run by
// scripts/test in both builds.

#include "Engine/Audio/AudioBackend.h"
#include "Engine/Core/Engine.h"
#include "Engine/Core/Globals.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/Application.h"
#include "Engine/Graphics/GraphicsSystem.h"
#include "Engine/Graphics/Screenshot.h"
#include "Engine/Graphics/TextureCache.h"
#include "Engine/Graphics/RenderLayer.h"
#include "Engine/Levels/LevelManager.h"
#include "Engine/Messaging/EventDispatcher.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/CollisionSystem.h"
#include "Engine/Physics/Transform2D.h"
#include "Engine/Platform/Window.h"
#include "Game/Player/States/DamageState.h"
#include "Game/Player/States/PlayerStateMachine.h"
#include "Game/Player/Respawn/RespawnPlayer.h"
#include "Support/GLFixture.h"
#include "Support/Playthrough.h"

#include <GL/glew.h>
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <malloc.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define QUIB_SOAK_HEAP 1
// From the sanitizer runtime; g++ ships no header for them.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
extern "C" void __sanitizer_purge_allocator();
// A small quarantine, so that resident memory settles within the first cycle
// instead of growing until the default 256 MB of freed blocks are held.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=16"; }
#endif

namespace
{
// Plays nothing and records nothing, so the run's own bookkeeping stays flat:
// one-shots end at the next update, loops play until stopped.
class SilentAudio : public AudioBackend
{
public:
    AudioResult Create() override { return AudioResult::kOk; }
    AudioResult Init(int) override { return AudioResult::kOk; }
    AudioResult CreateSound(const std::string&, AudioSoundHandle* sound) override
    {
        *sound = ++mLastSound;
        return AudioResult::kOk;
    }
    AudioResult PlaySound(AudioSoundHandle, bool, AudioChannelHandle* channel) override
    {
        *channel = ++mLastChannel;
        mLooping[*channel] = true;
        return AudioResult::kOk;
    }
    AudioResult SetPaused(AudioChannelHandle channel, bool) override { return Known(channel); }
    AudioResult SetLoopCount(AudioChannelHandle channel, int loopCount) override
    {
        auto found = mLooping.find(channel);
        if (found == mLooping.end())
            return AudioResult::kInvalidHandle;
        found->second = loopCount != 0;
        return AudioResult::kOk;
    }
    AudioResult SetVolume(AudioChannelHandle channel, float) override { return Known(channel); }
    AudioResult IsPlaying(AudioChannelHandle channel, bool* playing) override
    {
        *playing = mLooping.count(channel) != 0;
        return Known(channel);
    }
    AudioResult Stop(AudioChannelHandle channel) override
    {
        return mLooping.erase(channel) ? AudioResult::kOk : AudioResult::kInvalidHandle;
    }
    AudioResult Update() override
    {
        std::erase_if(mLooping, [](const auto& entry) { return !entry.second; });
        return AudioResult::kOk;
    }
    AudioResult Release() override
    {
        mLooping.clear();
        return AudioResult::kOk;
    }

private:
    AudioResult Known(AudioChannelHandle channel) const
    {
        return mLooping.count(channel) ? AudioResult::kOk : AudioResult::kInvalidHandle;
    }
    AudioSoundHandle mLastSound = 0;
    AudioChannelHandle mLastChannel = 0;
    std::map<AudioChannelHandle, bool> mLooping;
};

long ResidentKb()
{
    long pages = 0, resident = 0;
    if (std::ifstream statm("/proc/self/statm"); statm >> pages >> resident)
        return resident * (sysconf(_SC_PAGESIZE) / 1024);
    return 0;
}

// Hands freed memory back to the system (the sanitizer's quarantine and
// caches, or malloc's free lists), so what stays resident is what is held.
void ReleaseFreedMemory()
{
#ifdef QUIB_SOAK_HEAP
    __sanitizer_purge_allocator();
#else
    malloc_trim(0);
#endif
}

struct Census
{
    // Before and after freed memory is handed back; the second is compared.
    long mRawResidentKb = 0;
    long mResidentKb = 0;
    long mHeapKb = -1;
    size_t mObjects = 0;
    size_t mComponents = 0;
    size_t mSubscriptions = 0;
    size_t mColliders = 0;
    size_t mRenderables = 0;

    static Census Take()
    {
        Census census;
        census.mRawResidentKb = ResidentKb();
        ReleaseFreedMemory();
        census.mResidentKb = ResidentKb();
#ifdef QUIB_SOAK_HEAP
        census.mHeapKb = static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024);
#endif
        for (const auto& object : GameObjectManager::Instance().mObjects)
        {
            ++census.mObjects;
            census.mComponents += object->mComponents.size();
        }
        for (const auto& [type, maps] : EventDispatcher::Instance().mSubscriptions)
            census.mSubscriptions += maps.size();
        const CollisionSystem& collisions = CollisionSystem::Instance();
        census.mColliders = collisions.mStaticColliders.size() + collisions.mDynamicColliders.size();
        for (const auto& layer : GraphicsSystem::Instance().mLayers)
            census.mRenderables += layer->mRenderables.size();
        return census;
    }

    std::string Describe() const
    {
        std::ostringstream out;
        out << "resident " << mResidentKb << " KB (" << mRawResidentKb << " KB before freed memory is released)";
        if (mHeapKb >= 0)
            out << ", live heap " << mHeapKb << " KB";
        out << ", " << mObjects << " objects, " << mComponents << " components, " << mSubscriptions
            << " subscriptions, " << mColliders << " colliders, " << mRenderables << " renderables";
        return out.str();
    }
};

int RequestedFrames()
{
    const char* text = std::getenv("QUIB_SOAK_FRAMES");
    const int frames = text ? std::atoi(text) : 0;
    return frames > 0 ? frames : 200'000;
}

std::vector<std::string> ShippedLevels()
{
    std::vector<std::string> levels;
    for (const auto& entry : std::filesystem::directory_iterator("Data/Levels"))
        if (entry.path().extension() == ".level")
            levels.push_back(entry.path().filename().string());
    std::sort(levels.begin(), levels.end());
    return levels;
}

class GameSoak : public PlaythroughFixture
{
protected:
    void SetUp() override
    {
        PlaythroughFixture::SetUp();
        SetAudioBackendFactory([] { return std::unique_ptr<AudioBackend>(std::make_unique<SilentAudio>()); });
    }

    void TearDown() override
    {
        Input& input = Input::Instance();
        for (int key : kKeys)
            input.HandleMessage(InputMessage::KeyUp, key);
        input.HandleMessage(InputMessage::LeftUp, 0);
        input.HandleMessage(InputMessage::RightUp, 0);
        gGamePaused = false;
        PlaythroughFixture::TearDown();
    }

    // One frame of random input: keys flip, buttons flip, the cursor wanders
    // around the player in the world and over the whole client area.
    void Scramble()
    {
        Input& input = Input::Instance();
        std::uniform_int_distribution<int> percent(0, 99);
        for (int key : kKeys)
        {
            const bool rare = key == 27 || key == 'T';
            if (percent(mRandom) < (rare ? 1 : 6))
            {
                const bool down = !mHeld[key];
                mHeld[key] = down;
                input.HandleMessage(down ? InputMessage::KeyDown : InputMessage::KeyUp, key);
            }
        }
        if (percent(mRandom) < 4)
        {
            mLeft = !mLeft;
            input.HandleMessage(mLeft ? InputMessage::LeftDown : InputMessage::LeftUp, 0);
        }
        if (percent(mRandom) < 1)
        {
            mRight = !mRight;
            input.HandleMessage(mRight ? InputMessage::RightDown : InputMessage::RightUp, 0);
        }
        if (percent(mRandom) < 10)
        {
            std::uniform_real_distribution<float> offset(-1200.0f, 1200.0f);
            GameObject* player = FindObjectByName("player");
            const Vec2 around = player && player->mTransform ? player->mTransform->mPosition : Vec2{0.0f, 0.0f};
            sCursor = around + Vec2{offset(mRandom), offset(mRandom)};
            std::uniform_real_distribution<float> x(0.0f, 1280.0f), y(0.0f, 720.0f);
            input.mCursor = {x(mRandom), y(mRandom)};
        }
    }

    void KillPlayer()
    {
        GameObject* player = FindObjectByName("player");
        auto* machine = player ? player->GetComponent<PlayerStateMachine>() : nullptr;
        if (!machine)
            return;
        machine->ChangeState<PlayerSM::Damage_State>();
        if (auto* damage = machine->GetState<PlayerSM::Damage_State>())
            damage->mHitsLeft = 0;
        ++mDeaths;
    }

    void TapEscape()
    {
        Input::Instance().HandleMessage(InputMessage::KeyDown, 27);
        mEscapeRelease = 2;
        mHeld[27] = true;
    }

    // Lets go of everything and loads the first level again: a fresh load, so
    // the counts are the level's own and comparable between cycles.
    Census Settle(const std::string& level)
    {
        Input& input = Input::Instance();
        for (int key : kKeys)
            input.HandleMessage(InputMessage::KeyUp, key);
        mHeld.clear();
        mEscapeRelease = 0;
        input.HandleMessage(InputMessage::LeftUp, 0);
        input.HandleMessage(InputMessage::RightUp, 0);
        mLeft = mRight = false;
        RequestLevelChange(level, "Data/Levels/");
        Frame();
        return Census::Take();
    }

    void Frame()
    {
        if (mEscapeRelease > 0 && --mEscapeRelease == 0)
        {
            Input::Instance().HandleMessage(InputMessage::KeyUp, 27);
            mHeld[27] = false;
        }
        const bool wasPaused = gGamePaused;
        RunFrame();
        if (gGamePaused && !wasPaused)
            ++mPauses;
        mPausedFor = gGamePaused ? mPausedFor + 1 : 0;
        // A pause the random input cannot leave is left by Escape.
        if (mPausedFor > 240 && mEscapeRelease == 0)
            TapEscape();
        const std::string& current = LevelManager::Instance().mCurrentLevel->mName;
        if (current != mLastLevel)
        {
            ++mLevelChanges;
            mLastLevel = current;
        }
    }

    static constexpr int kKeys[] = {'A', 'D', 'W', 'S', 'T', 32, 13, 27};
    std::mt19937 mRandom{20261221};
    std::map<int, bool> mHeld;
    bool mLeft = false;
    bool mRight = false;
    int mEscapeRelease = 0;
    int mPausedFor = 0;
    int mDeaths = 0;
    int mPauses = 0;
    int mLevelChanges = 0;
    std::string mLastLevel;
};

TEST_F(GameSoak, CyclesEveryShippedLevelWithoutGrowing)
{
    const std::vector<std::string> levels = ShippedLevels();
    ASSERT_GE(levels.size(), 2u) << "run from the source directory";
    const int requested = RequestedFrames();
    const int cycles = std::max(2, requested / 20'000);
    const int perLevel = (requested + cycles * static_cast<int>(levels.size()) - 1) / (cycles * static_cast<int>(levels.size()));

    StartLevel(levels[0], "Data/Levels/");
    Census baseline;
    // Every level's own counts after the first cycle, to compare with the end's.
    std::map<std::string, Census> levelBaselines;
    const auto settleEvery = [&](std::map<std::string, Census>& into) {
        // The first level last: its census also carries the memory figures.
        for (auto level = levels.rbegin(); level != levels.rend(); ++level)
            into[*level] = Settle(*level);
        return into[levels[0]];
    };
    int frames = 0;
    for (int cycle = 0; cycle < cycles; ++cycle)
    {
        for (const std::string& level : levels)
        {
            RequestLevelChange(level, "Data/Levels/");
            for (int frame = 0; frame < perLevel; ++frame, ++frames)
            {
                Scramble();
                if (frame % 700 == 350)
                    KillPlayer();
                if (frame % 900 == 600)
                    RespawnPlayer();
                if (frame % 1100 == 800 && mEscapeRelease == 0)
                    TapEscape();
                Frame();
            }
        }
        if (cycle == 0)
        {
            baseline = settleEvery(levelBaselines);
            std::printf("after the first cycle (%d frames): %s\n", frames, baseline.Describe().c_str());
        }
        else
        {
            std::printf("after cycle %d (%d frames): resident %ld KB\n", cycle + 1, frames, ResidentKb());
        }
        std::fflush(stdout);
    }
    std::map<std::string, Census> levelEnds;
    const Census end = settleEvery(levelEnds);
    std::printf("at the end (%d frames, %d cycles of %zu levels): %s\n", frames, cycles, levels.size(),
                end.Describe().c_str());
    std::printf("deaths forced %d, pauses %d, level changes %d, resident growth %.2f %%\n", mDeaths, mPauses,
                mLevelChanges, 100.0 * (end.mResidentKb - baseline.mResidentKb) / baseline.mResidentKb);
    std::fflush(stdout);

    EXPECT_GE(frames, requested);
    EXPECT_GT(mDeaths, 0);
    EXPECT_GT(mPauses, 0);
    EXPECT_GE(mLevelChanges, cycles * static_cast<int>(levels.size()));
    const std::string both = baseline.Describe() + "\n" + end.Describe();
    if (baseline.mHeapKb < 0)
    {
        EXPECT_LE(end.mResidentKb, baseline.mResidentKb * 105 / 100) << both;
    }
    else
    {
        // Under the sanitizer the live heap is the game's memory; resident
        // memory also holds the sanitizer's shadow of the highest heap so far,
        // which random play can raise a little long after the first cycle.
        EXPECT_LE(end.mHeapKb, baseline.mHeapKb * 105 / 100) << both;
        EXPECT_LE(end.mResidentKb, baseline.mResidentKb * 115 / 100) << both;
    }
    // A fresh load of the same file: nothing of the earlier levels may be left, in any level.
    size_t colliders = 0;
    for (const std::string& level : levels)
    {
        const Census& first = levelBaselines[level];
        const Census& last = levelEnds[level];
        const std::string counts = level + "\n" + first.Describe() + "\n" + last.Describe();
        EXPECT_EQ(last.mObjects, first.mObjects) << counts;
        EXPECT_EQ(last.mComponents, first.mComponents) << counts;
        EXPECT_EQ(last.mSubscriptions, first.mSubscriptions) << counts;
        EXPECT_EQ(last.mColliders, first.mColliders) << counts;
        EXPECT_EQ(last.mRenderables, first.mRenderables) << counts;
        colliders += last.mColliders;
    }
    EXPECT_GT(colliders, 0u) << "the play levels have colliders to count";
}

// What a windowed run could leak besides memory: descriptors, threads and GL objects.
struct WindowCensus
{
    long mResidentKb = 0;
    size_t mDescriptors = 0;
    long mThreads = 0;
    // Live GL texture and buffer objects; textures beyond those of the texture
    // table, which keeps each file's texture once loaded.
    GLuint mTextures = 0;
    long mUncachedTextures = 0;
    GLuint mBuffers = 0;

    static WindowCensus Take()
    {
        WindowCensus census;
        ReleaseFreedMemory();
        census.mResidentKb = ResidentKb();
        std::error_code error;
        for (auto entry = std::filesystem::directory_iterator("/proc/self/fd", error);
             !error && entry != std::filesystem::directory_iterator(); entry.increment(error))
            ++census.mDescriptors;
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);)
            if (line.rfind("Threads:", 0) == 0)
                census.mThreads = std::atol(line.c_str() + 8);
        GLuint probe = 0;
        glGenTextures(1, &probe);
        glDeleteTextures(1, &probe);
        for (GLuint name = 1; name < probe + 64; ++name)
            census.mTextures += glIsTexture(name) ? 1 : 0;
        glGenBuffers(1, &probe);
        glDeleteBuffers(1, &probe);
        for (GLuint name = 1; name < probe + 64; ++name)
            census.mBuffers += glIsBuffer(name) ? 1 : 0;
        census.mUncachedTextures = static_cast<long>(census.mTextures) - TextureLoadCount();
        return census;
    }

    std::string Describe() const
    {
        std::ostringstream out;
        out << "resident " << mResidentKb << " KB, " << mDescriptors << " descriptors, " << mThreads
            << " threads, " << mTextures << " textures (" << mUncachedTextures << " outside the texture table), "
            << mBuffers << " buffers";
        return out.str();
    }
};

int RequestedWindowFrames()
{
    const char* text = std::getenv("QUIB_WINDOW_SOAK_FRAMES");
    const int frames = text ? std::atoi(text) : 0;
    return frames > 0 ? frames : 3'000;
}

// The same random play in a real window on the virtual X server: textures
// drawn, F5 reloads, F12 screenshots, resizes and minimising, across every level.
TEST_F(GameSoak, WindowedEveryLevelWithoutGrowing)
{
    StartGLWindow(640, 360);
    ASSERT_TRUE(GraphicsSystem::Instance().mHasContext);
    const std::filesystem::path shots = std::filesystem::temp_directory_path() / "quib-soak-shots";
    std::filesystem::remove_all(shots);
    SetScreenshotDirectory(shots.string());
    const std::vector<std::string> levels = ShippedLevels();
    ASSERT_GE(levels.size(), 2u) << "run from the source directory";
    const int cycles = 3;
    const int perLevel = std::max(60, RequestedWindowFrames() / (cycles * static_cast<int>(levels.size())));
    const int sizes[][2] = {{640, 360}, {800, 600}, {1280, 720}, {500, 500}};
    Input& input = Input::Instance();
    Application& app = Application::Instance();

    StartLevel(levels[0], "Data/Levels/");
    WindowCensus baseline;
    int frames = 0, reloads = 0, screenshots = 0, resizes = 0, minimised = 0;
    for (int cycle = 0; cycle < cycles; ++cycle)
    {
        for (const std::string& level : levels)
        {
            RequestLevelChange(level, "Data/Levels/");
            for (int frame = 0; frame < perLevel; ++frame, ++frames)
            {
                Scramble();
                const int beat = frames % 600;
                if (beat == 100)
                    KillPlayer();
                if (beat == 200)
                {
                    input.HandleMessage(InputMessage::KeyDown, kReloadLevelKey);
                    ++reloads;
                }
                if (beat == 202)
                    input.HandleMessage(InputMessage::KeyUp, kReloadLevelKey);
                if (beat == 300)
                {
                    input.HandleMessage(InputMessage::KeyDown, kScreenshotKey);
                    ++screenshots;
                }
                if (beat == 302)
                    input.HandleMessage(InputMessage::KeyUp, kScreenshotKey);
                if (beat == 400 && app.mWindow)
                {
                    const auto& size = sizes[(frames / 600) % 4];
                    app.mWindow->SetSize(static_cast<float>(size[0]), static_cast<float>(size[1]));
                    ++resizes;
                }
                if (beat == 500 && app.mWindow)
                {
                    SDL_MinimizeWindow(app.mWindow->mHandle);
                    gWindowMinimized = true;
                    ++minimised;
                }
                if (beat == 530 && app.mWindow)
                {
                    SDL_RestoreWindow(app.mWindow->mHandle);
                    gWindowMinimized = false;
                }
                Frame();
            }
        }
        if (cycle == 0)
        {
            Settle(levels[0]);
            baseline = WindowCensus::Take();
            std::printf("windowed, after the first cycle (%d frames): %s\n", frames, baseline.Describe().c_str());
        }
    }
    gWindowMinimized = false;
    Settle(levels[0]);
    const WindowCensus end = WindowCensus::Take();
    std::printf("windowed, at the end (%d frames, %d reloads, %d screenshots, %d resizes, %d minimised): %s\n", frames,
                reloads, screenshots, resizes, minimised, end.Describe().c_str());
    std::fflush(stdout);
    SetScreenshotDirectory("");
    std::error_code ignored;
    const auto saved = std::distance(std::filesystem::directory_iterator(shots, ignored), std::filesystem::directory_iterator());
    std::filesystem::remove_all(shots, ignored);

    EXPECT_GT(saved, 0) << "screenshots were taken";
    const std::string both = baseline.Describe() + "\n" + end.Describe();
    EXPECT_LE(end.mResidentKb, baseline.mResidentKb * 110 / 100) << both;
    EXPECT_LE(end.mDescriptors, baseline.mDescriptors) << both;
    EXPECT_LE(end.mThreads, baseline.mThreads) << both;
    EXPECT_LE(end.mUncachedTextures, baseline.mUncachedTextures) << both;
    EXPECT_LE(end.mBuffers, baseline.mBuffers + 2) << both;
}
}
