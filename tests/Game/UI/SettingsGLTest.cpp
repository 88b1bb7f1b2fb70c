/*
 * Clicks the menu's window buttons on a real window, then acts out a restart to check that the
 * choice was saved and is applied again. The settings live in a singleton that SetUp loads from a
 * temporary path and TearDown resets, along with restoring the window's mode and size. Saved()
 * reads the file back, so the checks see what was written and not just what is in memory.
 */
#include "Engine/Core/Application.h"
#include "Engine/Core/Settings.h"
#include "Engine/Platform/Window.h"
#include "Game/UI/MenuButtons.h"
#include "Support/GLFixture.h"

#include <SDL.h>

namespace
{
class SettingsGLTest : public GLFixture
{
protected:
    void SetUp() override
    {
        GLFixture::SetUp();
        mWindow = Application::Instance().mWindow;
        ASSERT_NE(mWindow, nullptr);
        mModeBefore = CurrentWindowMode(*mWindow);
        mPath = WriteTempFile("unused", "") + "settings.json";
        UserSettings::Instance().Load(mPath);
    }

    void TearDown() override
    {
        // Tries at most two toggles, so a mode that cannot be reached again does not hang the test
        // run.
        for (int i = 0; i < 2 && CurrentWindowMode(*mWindow) != mModeBefore; ++i)
            mWindow->ToggleBorder();
        ResizeWindow(kWidth, kHeight);
        UserSettings::Instance().mPath.clear();
        UserSettings::Instance().mValues = SettingsValues();
        GLFixture::TearDown();
    }

    SettingsValues Saved() const
    {
        // Load() overwrites the singleton's values, so they are set aside and put back afterwards.
        UserSettings& settings = UserSettings::Instance();
        const SettingsValues held = settings.mValues;
        settings.Load(mPath);
        const SettingsValues saved = settings.mValues;
        settings.mValues = held;
        return saved;
    }

    Window* mWindow = nullptr;
    WindowMode mModeBefore = WindowMode::FullScreen;
    std::string mPath;
};

TEST_F(SettingsGLTest, TheMenusChoiceOfWindowComesBackAtTheNextStart)
{
    mWindow->MakeFullscreen();
    ASSERT_EQ(CurrentWindowMode(*mWindow), WindowMode::FullScreen);
    WindowedButton windowed;
    for (int i = 0; i < 2 && CurrentWindowMode(*mWindow) != WindowMode::Windowed; ++i)
        windowed.OnClick();
    ResolutionButton small;
    small.resolution = 3;
    small.OnClick();
    EXPECT_EQ(Saved(), (SettingsValues{1.0f, WindowMode::Windowed, 800, 600}));

    // The next start opens full screen, as the window is made, then applies the file.
    mWindow->MakeFullscreen();
    UserSettings::Instance().Load(mPath);
    UserSettings::Instance().ApplyToWindow(*mWindow);
    EXPECT_EQ(CurrentWindowMode(*mWindow), WindowMode::Windowed);
    int width = 0, height = 0;
    SDL_GetWindowSize(mWindow->mHandle, &width, &height);
    const Application& app = Application::Instance();
    EXPECT_EQ(app.mClientWidth, static_cast<float>(width)) << "the drawn size follows at once";
    EXPECT_EQ(app.mClientHeight, static_cast<float>(height));
    // Together the bounds accept a width from 701 to 800, since borders may take part of the 800
    // chosen.
    EXPECT_LE(width, 800);
    EXPECT_LE(height, 600);
    EXPECT_GT(width, 700) << "the chosen outer size, less what a border takes";

    FScreenButton fullScreen;
    fullScreen.OnClick();
    // Full screen is stored with size 0 x 0, replacing the earlier 800 x 600.
    EXPECT_EQ(Saved(), (SettingsValues{1.0f, WindowMode::FullScreen, 0, 0}));
}
}
