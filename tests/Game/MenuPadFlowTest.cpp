// The shipped menus walked with a controller alone: synthetic controller
// events, no key and no mouse, from the logo through the options and the exit
// dialog into the tutorial.
#include "Engine/Audio/SoundSystem.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Engine.h"
#include "Engine/Core/Globals.h"
#include "Engine/Core/Input.h"
#include "Engine/Levels/LevelManager.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Game/ComponentRegistry.h"
#include "Game/UI/Button.h"
#include "Game/UI/ButtonFocus.h"
#include "Support/EngineFixture.h"
#include "Support/VirtualController.h"

#include <string>

namespace
{
class MenuPadFlowTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        Application& app = Application::Instance();
        app.mClientWidth = 1280.0f;
        app.mClientHeight = 720.0f;
        gMasterVolume = 1.0f;
        Input::Instance().Initialize();
        // Far from every button, so only the focus hovers.
        Input::Instance().mCursor = {5000.0f, 5000.0f};
        StartUpOptions options;
        options.headless = true;
        options.hooks.registerAllComponents = &RegisterAllComponents;
        options.firstLevel = "OrvantaLogo.level";
        options.firstLevelDirectory = "Data/Levels/";
        StartUp(options);
        mPad.Plug();
    }

    void TearDown() override
    {
        mPad.Unplug();
        ClearButtonFocus();
        Input::Instance().Initialize();
        Input::Instance().mCursor = {0.0f, 0.0f};
        gMasterVolume = 1.0f;
        EngineFixture::TearDown();
    }

    static std::string Current() { return LevelManager::Instance().mCurrentLevel->mName; }

    // Press, a frame, release, a frame; the level loaded during them, or "".
    std::string Tap(SDL_GameControllerButton button)
    {
        mPad.Press(button);
        RunFrames(1);
        bool changed = gLevelJustChanged;
        mPad.Release(button);
        RunFrames(1);
        changed = changed || gLevelJustChanged;
        return changed ? Current() : "";
    }

    static bool IsFocused(const std::string& name)
    {
        Button* focused = FocusedButton();
        return focused && focused->mOwner->mName == name;
    }

    // Walks the focus along the rows with the d-pad, the way a player looks
    // for a button, until it is on the named object's button.
    bool FocusOn(const std::string& name)
    {
        if (!FocusedButton())
            Tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
        for (int row = 0; row < 6; ++row)
        {
            for (int step = 0; step < 4; ++step)
            {
                if (IsFocused(name))
                    return true;
                Tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
            }
            Tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
        }
        return IsFocused(name);
    }

    VirtualController mPad;
};

TEST_F(MenuPadFlowTest, LogoMenuOptionsExitDialogThenPlay)
{
    ASSERT_EQ(Current(), "OrvantaLogo.level");
    RunFrames(10);
    EXPECT_EQ(Tap(SDL_CONTROLLER_BUTTON_A), "menu tesk.level") << "South skips the logo";
    RunFrames(2);

    ASSERT_TRUE(FocusOn("options_button"));
    EXPECT_EQ(Tap(SDL_CONTROLLER_BUTTON_A), "AAMenu.level");
    RunFrames(2);
    ASSERT_TRUE(FocusOn("volume_down"));
    EXPECT_EQ(Tap(SDL_CONTROLLER_BUTTON_A), "");
    EXPECT_NEAR(gMasterVolume, 0.9f, 1e-4f);
    // Down from the top rows reaches the back button at the bottom.
    for (int i = 0; i < 4 && FocusedButton()->mOwner->mName != "back_button"; ++i)
        Tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    ASSERT_EQ(FocusedButton()->mOwner->mName, "back_button");
    EXPECT_EQ(Tap(SDL_CONTROLLER_BUTTON_A), "menu tesk.level");
    RunFrames(2);

    // The exit dialog takes the focus; its "no" closes it.
    ASSERT_TRUE(FocusOn("exit_object"));
    EXPECT_EQ(Tap(SDL_CONTROLLER_BUTTON_A), "");
    EXPECT_TRUE(gGamePaused);
    ASSERT_NE(FindObjectByName("no_button"), nullptr);
    ASSERT_TRUE(FocusOn("no_button")) << "only the dialog's buttons take the focus now";
    EXPECT_EQ(Tap(SDL_CONTROLLER_BUTTON_A), "");
    RunFrames(1);
    EXPECT_FALSE(gGamePaused);
    EXPECT_EQ(FindObjectByName("no_button"), nullptr);

    ASSERT_TRUE(FocusOn("play_button"));
    EXPECT_EQ(Tap(SDL_CONTROLLER_BUTTON_A), "Tutorial.level");
    // Start pauses the tutorial, as Escape does.
    RunFrames(5);
    EXPECT_FALSE(gGamePaused);
    Tap(SDL_CONTROLLER_BUTTON_START);
    EXPECT_TRUE(gGamePaused);
    // The pause menu's own buttons take the focus; "continue" plays on.
    ASSERT_TRUE(FocusOn("continue_button"));
    Tap(SDL_CONTROLLER_BUTTON_A);
    RunFrames(1);
    EXPECT_FALSE(gGamePaused);
    EXPECT_EQ(FocusedButton(), nullptr) << "no focus while the player plays";
}
}
