// The shipped menu levels walked by input alone, the way a player goes through
// them: keys and clicks at the places the buttons are drawn, every level change
// checked, with the real level files from Data/Levels.
#include "Engine/Audio/AudioBackend.h"
#include "Engine/Audio/RecordingAudio.h"
#include "Engine/Audio/SoundSystem.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Engine.h"
#include "Engine/Core/Globals.h"
#include "Engine/Core/Input.h"
#include "Engine/Levels/LevelManager.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Transform2D.h"
#include "Game/ComponentRegistry.h"
#include "Game/HeadlessStart.h"
#include "Support/EngineFixture.h"

#include <algorithm>
#include <memory>
#include <string>

namespace
{
class MenuFlowTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        SetAudioBackendFactory([this] {
            auto audio = std::make_unique<RecordingAudio>();
            mAudio = audio.get();
            return std::unique_ptr<AudioBackend>(std::move(audio));
        });
        Application& app = Application::Instance();
        app.mClientWidth = 1280.0f;
        app.mClientHeight = 720.0f;
        gMasterVolume = 1.0f;
        Input::Instance().Initialize();
        StartUpHeadless("OrvantaLogo.level");
    }

    void TearDown() override
    {
        Input::Instance().Initialize();
        Input::Instance().mCursor = {0.0f, 0.0f};
        gMasterVolume = 1.0f;
        EngineFixture::TearDown();
    }

    static std::string Current() { return LevelManager::Instance().mCurrentLevel->mName; }

    // The menus' main camera stays at the origin showing 2560 x 1440 units in 1280 x 720 pixels.
    static Vec2 ToClient(Vec2 world) { return {640.0f + world.x * 0.5f, 360.0f - world.y * 0.5f}; }

    // Press and release at a world point; returns the level loaded by the end of the release frame.
    std::string ClickAt(Vec2 world)
    {
        Input& input = Input::Instance();
        input.mCursor = ToClient(world);
        input.HandleMessage(InputMessage::LeftDown, 0);
        RunFrames(1);
        input.HandleMessage(InputMessage::LeftUp, 0);
        RunFrames(1);
        return gLevelJustChanged ? Current() : "";
    }

    std::string TapKey(int key)
    {
        Input::Instance().HandleMessage(InputMessage::KeyDown, key);
        RunFrames(1);
        const std::string changed = gLevelJustChanged ? Current() : "";
        Input::Instance().HandleMessage(InputMessage::KeyUp, key);
        RunFrames(1);
        return changed;
    }

    // The position of the named object's transform, where a player sees its button.
    static Vec2 At(const char* name)
    {
        GameObject* object = GameObjectManager::Instance().FindObjectByName(name);
        EXPECT_TRUE(object && object->mTransform) << name << " is missing from " << Current();
        return object && object->mTransform ? object->mTransform->mPosition : Vec2{1e6f, 1e6f};
    }

    bool Plays(const std::string& music) const
    {
        for (const auto& [handle, channel] : mAudio->mChannels)
            if (channel.mPlaying && !channel.mStopped && channel.mPath.ends_with(music))
                return true;
        return false;
    }

    RecordingAudio* mAudio = nullptr;
};

TEST_F(MenuFlowTest, LogoMenuOptionsBackThenPlay)
{
    ASSERT_EQ(Current(), "OrvantaLogo.level");
    RunFrames(30);
    EXPECT_TRUE(Plays("MUSIC MENU.wav"));
    EXPECT_EQ(TapKey(13), "menu tesk.level");

    RunFrames(2);
    EXPECT_TRUE(Plays("MUSIC MENU.wav"));
    EXPECT_EQ(ClickAt(At("options_button")), "AAMenu.level");

    // The volume buttons act on the master volume; the sound system clamps it.
    RunFrames(2);
    EXPECT_EQ(ClickAt(At("volume_down")), "");
    EXPECT_NEAR(gMasterVolume, 0.9f, 1e-4f);
    EXPECT_EQ(ClickAt(At("volume_up")), "");
    EXPECT_EQ(ClickAt(At("volume_up")), "");
    EXPECT_FLOAT_EQ(gMasterVolume, 1.0f);
    // Without a window the display buttons do nothing, and stay on the page.
    for (const char* name : {"resolution_1366", "resolution_1280", "resolution_800", "FullScreen_button", "Windowed"})
        EXPECT_EQ(ClickAt(At(name)), "") << name;

    EXPECT_EQ(ClickAt(At("back_button")), "menu tesk.level");
    RunFrames(2);
    EXPECT_EQ(ClickAt(At("play_button")), "Tutorial.level");
}

TEST_F(MenuFlowTest, TheLogoLeavesOnItsOwnAfterFourSeconds)
{
    RunFrames(60 * 4 - 10);
    EXPECT_EQ(Current(), "OrvantaLogo.level");
    RunFrames(20);
    EXPECT_EQ(Current(), "menu tesk.level");
}

TEST_F(MenuFlowTest, CreditsScrollUpAndBackReturnsToTheMenu)
{
    EXPECT_EQ(TapKey(32), "menu tesk.level");
    RunFrames(2);
    EXPECT_EQ(ClickAt(At("credits_button")), "credits.level");
    RunFrames(2);
    EXPECT_TRUE(Plays("MUSIC CREDITS.wav"));
    EXPECT_FALSE(Plays("MUSIC MENU.wav"));
    const float start = At("credits").y;
    RunFrames(60);
    EXPECT_GT(At("credits").y, start + 100.0f);
    EXPECT_EQ(ClickAt(At("back_button")), "menu tesk.level");
}

// "No" must close the dialog without pressing a menu button drawn under it,
// and "Yes" ends the program.
TEST_F(MenuFlowTest, ExitAsksFirstAndNoStaysInTheMenu)
{
    EXPECT_EQ(TapKey(13), "menu tesk.level");
    RunFrames(2);
    EXPECT_EQ(ClickAt(At("exit_object")), "");
    EXPECT_TRUE(gGamePaused);
    ASSERT_NE(GameObjectManager::Instance().FindObjectByName("yes_button"), nullptr);
    // Play lies under the dialog's panel: the open dialog takes the click.
    EXPECT_EQ(ClickAt(At("play_button")), "");
    EXPECT_EQ(ClickAt(At("options_button")), "");

    EXPECT_EQ(ClickAt(At("no_button")), "");
    RunFrames(1);
    EXPECT_FALSE(gGamePaused);
    EXPECT_EQ(GameObjectManager::Instance().FindObjectByName("yes_button"), nullptr);
    EXPECT_EQ(Current(), "menu tesk.level");
    EXPECT_EQ(ClickAt(At("options_button")), "AAMenu.level") << "closed, the menu answers again";
    EXPECT_EQ(ClickAt(At("back_button")), "menu tesk.level");
    RunFrames(2);

    Application::Instance().mRunning = true;
    EXPECT_EQ(ClickAt(At("exit_object")), "");
    EXPECT_EQ(ClickAt(At("yes_button")), "");
    EXPECT_FALSE(Application::Instance().mRunning);
    EXPECT_EQ(Current(), "menu tesk.level");
}
}
