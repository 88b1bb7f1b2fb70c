// The real window's full screen: the start-up switch, F11 and Alt+Enter, and
// the options menu's buttons, through SDL (a display without a window manager
// included, where only the window's own geometry shows the change).
#include "Engine/Core/Application.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/WindowEvents.h"
#include "Engine/Platform/Window.h"
#include "Game/UI/MenuButtons.h"
#include "Support/GLFixture.h"

#include <SDL.h>

namespace
{
// Drives the application's own window, which other tests go on using, so each test has to hand it
// back windowed and at the fixture's size.
class WindowModeGLTest : public GLFixture
{
protected:
    void SetUp() override
    {
        GLFixture::SetUp();
        mWindow = Application::Instance().mWindow;
        // The display query on the next line needs a live handle, hence a fatal check.
        ASSERT_TRUE(mWindow && mWindow->mHandle);
        ASSERT_EQ(SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(mWindow->mHandle), &mDisplay), 0);
        Input::Instance().Initialize();
    }
    void TearDown() override
    {
        // Full screen ends before the resize, so that the fixture's size is given to a window and
        // not to one that covers the display.
        mWindow->LeaveFullscreen();
        ResizeWindow(kWidth, kHeight);
        // A test may end with a key still down, as the plain Enter test does, so input is set up
        // again for the next one.
        Input::Instance().Initialize();
        GLFixture::TearDown();
    }

    // The window's size as the window system has it, after its events.
    SDL_Point Size() const
    {
        // The window system may report a size change only through events, so they are handled
        // before the size is read.
        PumpWindowEvents();
        SDL_Point size{};
        SDL_GetWindowSize(mWindow->mHandle, &size.x, &size.y);
        return size;
    }
    bool CoversTheDisplay() const
    {
        const SDL_Point size = Size();
        const Uint32 flags = SDL_GetWindowFlags(mWindow->mHandle);
        // SDL_WINDOW_FULLSCREEN_DESKTOP is made of more than one bit and shares one with
        // SDL_WINDOW_FULLSCREEN. Comparing the masked value with the whole constant keeps
        // exclusive full screen from passing, which a test for non-zero would let through.
        return mWindow->IsFullscreen() && size.x == mDisplay.w && size.y == mDisplay.h &&
               Application::Instance().mClientWidth == mDisplay.w &&
               (flags & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    bool Bordered() const { return !(SDL_GetWindowFlags(mWindow->mHandle) & SDL_WINDOW_BORDERLESS); }
    // Only queues the event; nothing reacts until frames run. The event starts zeroed, so its
    // repeat count is 0 and it stands for a fresh press.
    static void PushKey(SDL_Keycode key, Uint16 mod, Uint32 type = SDL_KEYDOWN)
    {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = key;
        event.key.keysym.mod = mod;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }

    Window* mWindow = nullptr;
    SDL_Rect mDisplay{};
};

TEST_F(WindowModeGLTest, TheWindowedButtonsFirstClickAfterTheStartUpSwitchShowsAWindow)
{
    // This is the size that leaving full screen has to bring back, so it differs from the
    // display's.
    ASSERT_TRUE(ResizeWindow(640, 360));
    mWindow->MakeFullscreen();  // as at start-up
    ASSERT_TRUE(CoversTheDisplay());
    EXPECT_FALSE(Bordered());

    WindowedButton windowed;
    // In full screen the click only brings the window back: the border flag is still true
    // afterwards. Had the same click toggled the border too, the window would come back
    // borderless.
    windowed.OnClick();
    EXPECT_FALSE(mWindow->IsFullscreen());
    EXPECT_EQ(Size().x, 640);
    EXPECT_EQ(Size().y, 360);
    EXPECT_EQ(Application::Instance().mClientWidth, 640.0f);
    EXPECT_TRUE(Bordered());
    EXPECT_TRUE(mWindow->mBorderToggle);
    // Windowed, the button toggles the border.
    windowed.OnClick();
    EXPECT_FALSE(Bordered());
    EXPECT_FALSE(mWindow->mBorderToggle);
    windowed.OnClick();
    EXPECT_TRUE(Bordered());

    FScreenButton fullScreen;
    fullScreen.OnClick();
    EXPECT_TRUE(CoversTheDisplay());
    ResolutionButton resolution;
    // Index 3 stands for 800 by 600, as the checks below show. The click starts in full screen, so
    // it has to leave that mode as well as set the size.
    resolution.resolution = 3;
    resolution.OnClick();
    EXPECT_FALSE(mWindow->IsFullscreen()) << "a resolution is for a window";
    EXPECT_EQ(Size().x, 800);
    EXPECT_EQ(Size().y, 600);
}

struct ToggleKeyCase
{
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // or underscores.
    const char* mName;
    SDL_Keycode mKey;
    Uint16 mMod;
};

class FullscreenKeyGLTest : public WindowModeGLTest, public ::testing::WithParamInterface<ToggleKeyCase>
{
};

TEST_P(FullscreenKeyGLTest, TheKeyTogglesFullScreenAndReachesNoGame)
{
    ASSERT_TRUE(ResizeWindow(640, 360));
    PushKey(GetParam().mKey, GetParam().mMod);
    RunFrames(2);
    EXPECT_TRUE(CoversTheDisplay());
    EXPECT_FALSE(Input::Instance().IsPressed(13)) << "Alt+Enter is no Enter for the game";
    EXPECT_FALSE(Input::Instance().IsEntryTriggered(122));
    // The release comes before the second press, so the two presses arrive as separate strokes and
    // the second one switches back.
    PushKey(GetParam().mKey, GetParam().mMod, SDL_KEYUP);
    PushKey(GetParam().mKey, GetParam().mMod);
    RunFrames(2);
    EXPECT_FALSE(mWindow->IsFullscreen());
    EXPECT_EQ(Size().x, 640);
    EXPECT_EQ(Size().y, 360);
    EXPECT_EQ(Application::Instance().mClientHeight, 360.0f);
}

INSTANTIATE_TEST_SUITE_P(, FullscreenKeyGLTest,
                         ::testing::Values(ToggleKeyCase{"F11", SDLK_F11, KMOD_NONE},
                                           ToggleKeyCase{"AltEnter", SDLK_RETURN, KMOD_LALT},
                                           ToggleKeyCase{"AltKeypadEnter", SDLK_KP_ENTER, KMOD_RALT}),
                         [](const auto& info) { return std::string(info.param.mName); });

TEST_F(WindowModeGLTest, PlainEnterAndKeyRepeatsLeaveTheWindowAlone)
{
    PushKey(SDLK_RETURN, KMOD_NONE);
    RunFrames(2);
    EXPECT_FALSE(mWindow->IsFullscreen());
    EXPECT_TRUE(Input::Instance().IsPressed(13));
    // Built by hand and given straight to the check, without the queue. It is F11 going down,
    // which would toggle if repeat were 0; a held key must not flip the mode over and over.
    SDL_Event repeat{};
    repeat.type = SDL_KEYDOWN;
    repeat.key.keysym.sym = SDLK_F11;
    repeat.key.repeat = 1;
    EXPECT_FALSE(IsFullscreenToggle(repeat));
}

TEST_F(WindowModeGLTest, TheIconComesFromTheGamesArtAndAMissingOneIsALogLine)
{
    EXPECT_TRUE(SetWindowIcon(mWindow->mHandle));
    // With the log emptied first, the file name found below can only come from the failing call.
    ClearLog();
    EXPECT_FALSE(SetWindowIcon(mWindow->mHandle, "Data/no-such-icon.png"));
    EXPECT_NE(GetLogText().find("Data/no-such-icon.png"), std::string::npos) << GetLogText();
}
}
