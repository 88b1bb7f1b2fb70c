/*
 * Feeds hand-made SDL events to WindowProc and checks the effect on the volume, the client size
 * and the running flag, with no real window involved. The handler keeps state between events, such
 * as the volume to bring back and whether a size change has been seen, so the fixture resets it
 * before each test. Separate tests cover the Window flags and size, and the cursor's hot spot and
 * look.
 */
#include "Engine/Core/WindowEvents.h"

#include "Engine/Audio/SoundSystem.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Globals.h"
#include "Engine/Platform/Cursor.h"
#include "Engine/Platform/Window.h"
#include "Support/EngineFixture.h"

#include <SDL.h>

namespace
{
class WindowEventsTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        gMasterVolume = gSavedVolume = 1.0f;
        // Makes the next size change count as the first again, whatever earlier tests sent.
        ResetWindowEvents();
    }
    void TearDown() override
    {
        gMasterVolume = gSavedVolume = 1.0f;
        // A test may have pointed this at a Window on its own stack, which is gone by now.
        Application::Instance().mWindow = nullptr;
        Application::Instance().mClientWidth = 1280;
        Application::Instance().mClientHeight = 720;
        EngineFixture::TearDown();
    }
    // For a size change, SDL carries the new width in data1 and the height in data2.
    static SDL_Event WindowEvent(Uint8 kind, int a = 0, int b = 0)
    {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = kind;
        e.window.data1 = a;
        e.window.data2 = b;
        return e;
    }
};

TEST_F(WindowEventsTest, MinimiseMutesAndRestoreBringsBackTheVolumeOfThatMoment)
{
    gMasterVolume = 0.6f;
    WindowProc(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_TRUE(gWindowMinimized);
    EXPECT_EQ(gMasterVolume, 0.0f);
    // The volume is already 0 here. Were it saved a second time, restoring would bring back 0
    // instead of 0.6.
    WindowProc(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
    WindowProc(WindowEvent(SDL_WINDOWEVENT_RESTORED));
    EXPECT_FALSE(gWindowMinimized);
    EXPECT_FLOAT_EQ(gMasterVolume, 0.6f);
}

TEST_F(WindowEventsTest, AResizeDoesNotResetTheVolume)
{
    gMasterVolume = 0.3f;
    WindowProc(WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 800, 600));
    EXPECT_FLOAT_EQ(gMasterVolume, 0.3f);
}

TEST_F(WindowEventsTest, TheFirstSizeChangeIsIgnoredLaterOnesSetTheClientSize)
{
    Window window;
    Application::Instance().mWindow = &window;
    WindowProc(WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 800, 600));
    EXPECT_EQ(Application::Instance().mClientWidth, 1280);
    // The same size is sent again, so it is the order of the events and not their content that
    // decides which one counts.
    WindowProc(WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 800, 600));
    EXPECT_EQ(Application::Instance().mClientWidth, 800);
    EXPECT_EQ(Application::Instance().mClientHeight, 600);
}

TEST_F(WindowEventsTest, QuitEndsTheLoop)
{
    Application::Instance().mRunning = true;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    WindowProc(quit);
    EXPECT_FALSE(Application::Instance().mRunning);
}

TEST(WindowTest, ToggleBorderFlipsTheFlagAndSetSizeTruncates)
{
    Window window;
    EXPECT_TRUE(window.mBorderToggle);
    window.ToggleBorder();
    EXPECT_FALSE(window.mBorderToggle);
    window.ToggleBorder();
    EXPECT_TRUE(window.mBorderToggle);
    // Rounding to the nearest would give 801 for the width; cutting off the fraction gives 800.
    window.SetSize(800.7f, 600.2f);
    EXPECT_EQ(window.mWidth, 800.0f);
    EXPECT_EQ(window.mHeight, 600.0f);
}

TEST(CursorTest, HotSpotComesFromTheCursorFileAndOtherFilesAreRefused)
{
    // Starting at -1 shows that a successful read really wrote both values.
    int x = -1, y = -1;
    ASSERT_TRUE(ReadCursorHotSpot(std::string(QUIB_SOURCE_DIR) + "/Data/Textures/cursor.cur", x, y));
    EXPECT_GE(x, 0);
    EXPECT_GE(y, 0);
    EXPECT_FALSE(ReadCursorHotSpot(std::string(QUIB_SOURCE_DIR) + "/Data/Textures/Default.png", x, y));
    EXPECT_FALSE(ReadCursorHotSpot("no such file.cur", x, y));
}

TEST(CursorTest, TheLookFollowsItsSourceAndIsPlainWithoutOne)
{
    // The source is a global function pointer, so it is put back at the end for later tests.
    CursorLook (*saved)() = gCursorLookSource;
    gCursorLookSource = [] { return CursorLook::Reachable; };
    RefreshCursorLook();
    EXPECT_EQ(ShownCursorLook(), CursorLook::Reachable);
    // With no source set, a refresh must return to the plain look instead of keeping the last one
    // shown.
    gCursorLookSource = nullptr;
    RefreshCursorLook();
    EXPECT_EQ(ShownCursorLook(), CursorLook::Plain);
    gCursorLookSource = saved;
}
}
