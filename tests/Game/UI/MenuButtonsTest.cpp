/*
 * Tests what the menu buttons do when clicked and what they write to JSON. Some clicks go through
 * the cursor and the input as a player's would; others call OnClick directly on a button that
 * belongs to no object. The effects are read from shared state: the master volume, the pending
 * level change, the application's running flag and its window.
 */
#include "Game/UI/MenuButtons.h"

#include "Engine/Audio/SoundSystem.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Input.h"
#include "Engine/Levels/LevelManager.h"
#include "Engine/Platform/Window.h"
#include "Support/UiFixture.h"

#include <json/value.h>

#include <string>
#include <vector>

namespace
{
class MenuButtonsTest : public UiFixture
{
protected:
    void TearDown() override
    {
        // The volume is a global that the volume tests change, so it is put back to full for
        // whatever runs next.
        gMasterVolume = 1.0f;
        UiFixture::TearDown();
    }
};

struct ResolutionCase
{
    int resolution;
    Vec2 size;
};

class ResolutionButtonTest : public MenuButtonsTest, public ::testing::WithParamInterface<ResolutionCase>
{
};

TEST_P(ResolutionButtonTest, SetsOneOfThreeOuterSizesAndLeavesTheClientSize)
{
    Window window;
    // The window starts at 1920 x 1080, which is also what the rows for 0, 4 and -1 expect.
    // Indexes 1 to 3 are the ones that must end at another size.
    window.mWidth = 1920.0f;
    window.mHeight = 1080.0f;
    Application::Instance().mWindow = &window;
    auto* button = MakeScreenButton<ResolutionButton>({0.0f, 0.0f}, {100.0f, 100.0f});
    button->resolution = GetParam().resolution;
    button->OnClick();
    EXPECT_FLOAT_EQ(window.mWidth, GetParam().size.x);
    EXPECT_FLOAT_EQ(window.mHeight, GetParam().size.y);
    EXPECT_FLOAT_EQ(Application::Instance().mClientWidth, 1280.0f);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ResolutionButtonTest,
                         ::testing::Values(ResolutionCase{0, {1920, 1080}}, ResolutionCase{1, {1366, 768}},
                                           ResolutionCase{2, {1280, 720}}, ResolutionCase{3, {800, 600}},
                                           ResolutionCase{4, {1920, 1080}}, ResolutionCase{-1, {1920, 1080}}));

struct VolumeCase
{
    float start;
    float change;
    float after;
};

class VolumeButtonTest : public MenuButtonsTest, public ::testing::WithParamInterface<VolumeCase>
{
};

TEST_P(VolumeButtonTest, TheSoundUpdateClampsWhatTheClickAdds)
{
    gMasterVolume = GetParam().start;
    auto* button = MakeScreenButton<VolumeButton>({0.0f, 0.0f}, {200.0f, 100.0f});
    button->volumeChange = GetParam().change;
    ClickAt(ToClient({0.0f, 0.0f}));
    EXPECT_NEAR(gMasterVolume, GetParam().after, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(Ends, VolumeButtonTest,
                         ::testing::Values(VolumeCase{0.05f, -0.1f, 0.0f}, VolumeCase{0.95f, 0.1f, 1.0f},
                                           VolumeCase{0.5f, 0.1f, 0.6f}));

TEST_F(MenuButtonsTest, LevelAndCloseButtonsRequestTheirChangeAndWindowButtonsNeedAWindow)
{
    auto* level = MakeScreenButton<ChangeLevelButton>({-400.0f, 0.0f}, {200.0f, 100.0f});
    level->levelName = "credits.level";
    // The cursor is put on the button first, and a frame runs between press and release, so the
    // button sees itself hovered and pressed before the release triggers it.
    MoveCursor(ToClient({-400.0f, 0.0f}));
    PressLeft();
    RunFrames(1);
    ReleaseLeft();
    // The release is broadcast by the input update; the change waits for the frame's end.
    Input::Instance().Update();
    EXPECT_TRUE(LevelManager::Instance().mPending);
    EXPECT_EQ(LevelManager::Instance().mNextName, "credits.level");
    EXPECT_EQ(LevelManager::Instance().mNextDirectory, "Data/Levels/");

    // Set to true first, so that the false below can only come from the click.
    Application::Instance().mRunning = true;
    CloseButton close;
    close.OnClick();
    EXPECT_FALSE(Application::Instance().mRunning);

    // With no window set, both clicks must do nothing rather than use the null pointer.
    FScreenButton fullScreen;
    WindowedButton windowed;
    fullScreen.OnClick();
    windowed.OnClick();
    EXPECT_EQ(Application::Instance().mWindow, nullptr);

    Window window;
    Application::Instance().mWindow = &window;
    // The first click turns the flag off and the second turns it on again, so the button toggles
    // and does not set a fixed value.
    windowed.OnClick();
    EXPECT_FALSE(window.mBorderToggle);
    windowed.OnClick();
    EXPECT_TRUE(window.mBorderToggle);
}

TEST_F(MenuButtonsTest, OnlyTheCloseButtonStopsWhilePausedAndOnlyTwoClassesWriteTheCommonProperties)
{
    struct Row
    {
        Button* button;
        const char* name;
        bool whenPaused;
        std::vector<std::string> keys;
    };
    // Plain local objects, so the table checks what the constructors set and what ToJson writes
    // without any level data.
    ChangeLevelButton level;
    CloseButton close;
    BoolButton boolButton;
    FScreenButton fullScreen;
    WindowedButton windowed;
    ResolutionButton resolution;
    VolumeButton volume;
    const std::vector<std::string> common{"m_name",        "levelName",      "originalScale",
                                          "expansionLimits", "expansionSpeed", "originalColor",
                                          "buttonHoveredColor", "buttonClickedColor"};
    // The level button writes the eight common keys plus musicName, nine in all.
    std::vector<std::string> levelKeys = common;
    levelKeys.push_back("musicName");
    const Row rows[] = {
        {&level, "ChangeLevelButton", true, levelKeys},
        {&close, "CloseButton", false, common},
        {&boolButton, "BoolButton", true, {}},
        {&fullScreen, "FScreenButton", true, {}},
        {&windowed, "WindowedButton", true, {}},
        {&resolution, "ResolutionButton", true, {"resolution"}},
        {&volume, "VolumeButton", true, {"volumeChange", "algunDiaEstoTerminara"}},
    };
    for (const Row& row : rows)
    {
        EXPECT_EQ(row.button->m_name, row.name);
        EXPECT_EQ(row.button->mUpdateWhenPaused, row.whenPaused) << row.name;
        Json::Value json;
        row.button->ToJson(json);
        std::vector<std::string> keys;
        // Keeps the expected keys that are really there, in the expected order, so a missing key
        // shows up as a difference between the two lists.
        for (const std::string& key : row.keys)
            if (json.isMember(key))
                keys.push_back(key);
        EXPECT_EQ(keys, row.keys) << row.name;
        // The size check catches the opposite case, a key written but not listed. Both checks
        // together fix the exact set. A button that writes nothing leaves the value null, which
        // counts as 0.
        EXPECT_EQ(json.isObject() ? json.size() : 0u, row.keys.size()) << row.name;
    }
    EXPECT_FLOAT_EQ(volume.volumeChange, 0.1f);
    EXPECT_EQ(level.originalColor, (Vec4{1.0f, 1.0f, 1.0f, 0.8f}));
}
}
