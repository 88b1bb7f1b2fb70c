/*
 * Checks how a window switches between bordered, borderless and full screen, on a hidden SDL
 * window that the fixture makes and destroys itself. The Window object gets its handle and its 400
 * by 300 size by hand; the test then calls ToggleBorder, MakeFullscreen and ToggleBorder again,
 * and compares the flag, SDL's own state and the recorded sizes. Full screen also changes the
 * client size in the Application singleton, which outlives the fixture, so that size is saved and
 * written back.
 */
#include "Engine/Core/Application.h"
#include "Engine/Platform/Window.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace
{
// A window of its own, so the test program's GL window keeps its size.
class WindowGLTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        mWindow.mHandle = SDL_CreateWindow("fullscreen test", 0, 0, 400, 300, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
        ASSERT_NE(mWindow.mHandle, nullptr) << SDL_GetError();
        mWindow.mWidth = 400;
        mWindow.mHeight = 300;
    }
    void TearDown() override
    {
        // GoogleTest runs TearDown even after a failed ASSERT in SetUp, so the handle may still be
        // null here.
        if (mWindow.mHandle)
            SDL_DestroyWindow(mWindow.mHandle);
        Application::Instance().mClientWidth = mSavedWidth;
        Application::Instance().mClientHeight = mSavedHeight;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    Window mWindow;
    // Member initialisers run before SetUp and the test body, so these hold the size from before
    // full screen changes it.
    const float mSavedWidth = Application::Instance().mClientWidth;
    const float mSavedHeight = Application::Instance().mClientHeight;
};

// After the windowed button (flag false), the full-screen button covers the display
// borderless and leaves the flag alone, so the next windowed press still gives a border.
TEST_F(WindowGLTest, FullscreenCoversTheDisplayAndKeepsTheFlag)
{
    SDL_Rect display{};
    ASSERT_EQ(SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(mWindow.mHandle), &display), 0);
    // On a display 400 wide the width checks below would pass without a resize.
    ASSERT_NE(display.w, 400);
    mWindow.ToggleBorder();
    ASSERT_FALSE(mWindow.mBorderToggle);

    mWindow.MakeFullscreen();
    EXPECT_FALSE(mWindow.mBorderToggle) << "full screen does not touch the flag";
    EXPECT_NE(SDL_GetWindowFlags(mWindow.mHandle) & SDL_WINDOW_BORDERLESS, 0u);
    EXPECT_EQ(mWindow.mWidth, static_cast<float>(display.w));
    EXPECT_EQ(mWindow.mHeight, static_cast<float>(display.h));
    EXPECT_EQ(Application::Instance().mClientWidth, static_cast<float>(display.w));
    EXPECT_EQ(Application::Instance().mClientHeight, static_cast<float>(display.h));
    int width = 0, height = 0;
    SDL_GetWindowSize(mWindow.mHandle, &width, &height);
    EXPECT_EQ(width, display.w);
    EXPECT_EQ(height, display.h);

    mWindow.ToggleBorder();
    EXPECT_TRUE(mWindow.mBorderToggle);
    EXPECT_EQ(SDL_GetWindowFlags(mWindow.mHandle) & SDL_WINDOW_BORDERLESS, 0u) << "the windowed press gives a border";
}
}
