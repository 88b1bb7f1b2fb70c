#include "Support/Playthrough.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Input.h"
#include "Engine/Graphics/GraphicsComponents/Camera.h"
#include "Engine/Graphics/GraphicsComponents/CameraSources.h"
#include "Engine/Graphics/GraphicsSystem.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Transform2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace
{
// The play camera as a player aiming sees it: the cursor rests on one spot of
// the window (up and to the right of the player), so its world point moves
// with the view, and the frames come at the window's 1280 x 720.
class AimingCameraTest : public PlaythroughFixture, public ::testing::WithParamInterface<const char*>
{
protected:
    void SetUp() override
    {
        PlaythroughFixture::SetUp();
        Application::Instance().mClientWidth = 1280;
        Application::Instance().mClientHeight = 720;
    }

    void StartWithTheCursorResting()
    {
        StartLevel(GetParam(), "Data/Levels/");
        Run("10 - - -\n1 Enter - -\n60 - - -");
        Graphics::gCameraSources.mCursorWorldPosition = nullptr;
        Input::Instance().mCursor = {900.0f, 200.0f};
        Run("120 - - -");
    }

    const Graphics::Camera& Camera() const { return *GraphicsSystem::Instance().GetLayerCamera(1); }
    // World units to window pixels at 1280 x 720.
    float Pixels(float units) const { return units * 720.0f / Camera().mViewSize.y; }
    Vec2 PlayerAt() const { return FindObjectByName("player")->mTransform->mPosition; }

    void Run(const std::string& text)
    {
        const PlaythroughScript script = PlaythroughScript::Parse(text);
        ASSERT_EQ(script.mError, "");
        Play(script);
    }
};

TEST_P(AimingCameraTest, AStandingJumpHardlyMovesTheView)
{
    StartWithTheCursorResting();
    const float start = Camera().mPosition.y;
    const float ground = PlayerAt().y;
    float low = start;
    float high = start;
    float top = ground;
    Run("1 W - -");
    for (int frame = 0; frame < 120; ++frame)
    {
        Run("1 - - -");
        low = std::min(low, Camera().mPosition.y);
        high = std::max(high, Camera().mPosition.y);
        top = std::max(top, PlayerAt().y);
    }
    ASSERT_GT(top - ground, 150.0f) << "no jump";
    EXPECT_LE(Pixels(high - start), 4.0f) << "rises with the jump";
    EXPECT_LE(Pixels(start - low), 4.0f) << "drops with the jump";
}

TEST_P(AimingCameraTest, TheViewSettlesWithinAFewFramesOfThePlayerStopping)
{
    StartWithTheCursorResting();
    Run("60 D - -");
    // The player slides a little after the key is let go; the view may go
    // along, but once the player stands it stops within a few frames.
    constexpr int kFrames = 90;
    Vec2 view[kFrames];
    float player[kFrames];
    for (int frame = 0; frame < kFrames; ++frame)
    {
        Run("1 - - -");
        view[frame] = Camera().mPosition;
        player[frame] = PlayerAt().x;
    }
    int playerStill = 0;
    int viewStill = 0;
    for (int frame = kFrames - 1; frame > 0 && playerStill == 0; --frame)
        if (player[frame - 1] != player[kFrames - 1])
            playerStill = frame;
    for (int frame = kFrames - 1; frame > 0 && viewStill == 0; --frame)
        if (Pixels(std::fabs(view[frame - 1].x - view[kFrames - 1].x)) > 1.0f ||
            Pixels(std::fabs(view[frame - 1].y - view[kFrames - 1].y)) > 1.0f)
            viewStill = frame;
    ASSERT_LT(playerStill, kFrames / 2) << "the player never stops";
    EXPECT_LE(viewStill - playerStill, 3) << "the view drifts on after the player stands: the player is still from frame "
                                          << playerStill << ", the view from frame " << viewStill;
}

INSTANTIATE_TEST_SUITE_P(PlayLevels, AimingCameraTest, ::testing::Values("Tutorial.level", "Meadow.level"),
                         [](const auto& info) {
                             std::string name = info.param;
                             return name.substr(0, name.find('.'));
                         });
}
