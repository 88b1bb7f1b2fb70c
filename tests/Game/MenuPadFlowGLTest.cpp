// With a window on a virtual display: a controller made of events pushed onto
// SDL's queue walks the menu into the tutorial and walks Quib right; F12 from
// the keyboard saves what the window shows.
#include "Engine/Core/Application.h"
#include "Engine/Core/Engine.h"
#include "Engine/Core/Globals.h"
#include "Engine/Graphics/Screenshot.h"
#include "Engine/Levels/LevelManager.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Transform2D.h"
#include "Game/UI/Button.h"
#include "Game/UI/ButtonFocus.h"
#include "Support/GLFixture.h"
#include "Support/VirtualController.h"

#include <SDL.h>

#include <filesystem>

namespace
{
class MenuPadFlowGLTest : public GLFixture
{
protected:
    // The button focus and the screenshot directory are global state that outlives the fixture, so
    // both are put back here, before the base class tears down, to keep them out of the next test.
    void TearDown() override
    {
        ClearButtonFocus();
        SetScreenshotDirectory("");
        GLFixture::TearDown();
    }

    static std::string Current() { return LevelManager::Instance().mCurrentLevel->mName; }

    // The press and the release each get a frame of their own, so the game sees the button down in
    // one frame and up in the next.
    void Tap(SDL_GameControllerButton button)
    {
        mPad.Press(button);
        RunFrames(1);
        mPad.Release(button);
        RunFrames(1);
    }

    static bool IsFocused(const char* name)
    {
        Button* focused = FocusedButton();
        return focused && focused->mOwner->mName == name;
    }

    // The SdlQueue route sends the pad's events through SDL's own queue, the same one the F12
    // event below is pushed onto.
    VirtualController mPad{0, VirtualController::Route::SdlQueue};
};

TEST_F(MenuPadFlowGLTest, QueuedControllerEventsWalkTheMenuIntoTheTutorial)
{
    LoadFixtureLevel("none.level");
    LevelManager::Instance().RequestLevelChange("OrvantaLogo.level", "Data/Levels/");
    LevelManager::Instance().ProcessLevelChange();
    mPad.Plug();
    RunFrames(5);
    Tap(SDL_CONTROLLER_BUTTON_A);
    ASSERT_EQ(Current(), "menu tesk.level");
    RunFrames(2);
    Tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    // At most four taps to the right look for the button, stopping as soon as it has the focus;
    // the assertion after the loop catches a search that ran out.
    for (int i = 0; i < 4 && !IsFocused("play_button"); ++i)
        Tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    ASSERT_TRUE(IsFocused("play_button"));
    Tap(SDL_CONTROLLER_BUTTON_A);
    ASSERT_EQ(Current(), "Tutorial.level");

    // Past the first page, then a walk to the right.
    RunFrames(10);
    Tap(SDL_CONTROLLER_BUTTON_A);
    RunFrames(5);
    GameObject* player = FindObjectByName("player");
    ASSERT_TRUE(player && player->mTransform);
    // The position is read before the press, so the check after 30 frames needs an average of more
    // than 3.3 units a frame (100 / 30).
    const float start = player->mTransform->mPosition.x;
    mPad.Press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    RunFrames(30);
    mPad.Release(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    RunFrames(1);
    EXPECT_GT(player->mTransform->mPosition.x, start + 100.0f);

    const std::string dir = (std::filesystem::temp_directory_path() / "quib-tests" / "pad-shots").string();
    // Emptying the directory first means a picture left by an earlier run can't satisfy the file
    // checks at the end.
    std::filesystem::remove_all(dir);
    SetScreenshotDirectory(dir);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_F12;
    SDL_PushEvent(&key);
    RunFrames(2);
    // The same event is reused with only its type changed, so the release still carries F12.
    key.type = SDL_KEYUP;
    SDL_PushEvent(&key);
    RunFrames(1);
    ASSERT_FALSE(LastScreenshotPath().empty());
    EXPECT_EQ(std::filesystem::path(LastScreenshotPath()).parent_path(), std::filesystem::path(dir));
    EXPECT_GT(std::filesystem::file_size(LastScreenshotPath()), 1000u);
}
}
