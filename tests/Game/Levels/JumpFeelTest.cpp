#include "Support/Playthrough.h"

#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Transform2D.h"
#include "Game/Player/States/PlayerStateMachine.h"
#include "Game/StateMachine/State.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// The player body every play level gives Quib: a standing jump clears about
// one and a half body heights (180) and tops out snappily, a run-up jump
// crosses about three body widths (105).
constexpr float kBodyHeight = 180.0f;
constexpr float kBodyWidth = 105.0f;

class JumpFeelTest : public PlaythroughFixture, public ::testing::WithParamInterface<const char*>
{
protected:
    Vec2 PlayerAt() const { return FindObjectByName("player")->mTransform->mPosition; }
    void Run(const std::string& text)
    {
        const PlaythroughScript script = PlaythroughScript::Parse(text);
        ASSERT_EQ(script.mError, "");
        Play(script);
    }
};

TEST_P(JumpFeelTest, JumpClearsOneAndAHalfBodiesAndARunUpThreeWidths)
{
    StartLevel(GetParam(), "Data/Levels/");
    // Past a page that may show at the start, then at rest.
    Run("10 - - -\n1 Enter - -\n60 - - -");
    const Vec2 start = PlayerAt();
    float top = start.y;
    int topFrame = 0;
    Run("1 W - -");
    for (int frame = 1; frame < 120; ++frame)
    {
        Run("1 - - -");
        if (PlayerAt().y > top)
        {
            top = PlayerAt().y;
            topFrame = frame;
        }
    }
    EXPECT_NEAR(PlayerAt().y, start.y, 1.0f) << "not back on the ground";
    EXPECT_NEAR((top - start.y) / kBodyHeight, 1.5f, 0.15f);
    // Four frames of take-off on the ground, then about 0.4 s up.
    EXPECT_LE(topFrame, 32) << "floaty";
    EXPECT_GE(topFrame, 18) << "twitchy";

    Run("40 D - -\n1 D+W - -");
    const float ground = PlayerAt().y;
    float takeoff = 0.0f;
    float landing = 0.0f;
    for (int frame = 1; frame < 200 && landing == 0.0f; ++frame)
    {
        Run("1 D - -");
        const Vec2 at = PlayerAt();
        if (takeoff == 0.0f && at.y > ground + 1.0f)
            takeoff = at.x;
        else if (takeoff != 0.0f && at.y <= ground + 1.0f)
            landing = at.x;
    }
    ASSERT_NE(landing, 0.0f) << "never landed";
    EXPECT_NEAR((landing - takeoff) / kBodyWidth, 3.0f, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(PlayLevels, JumpFeelTest, ::testing::Values("Tutorial.level", "Meadow.level", "Grove.level", "Forest.level"),
                         [](const auto& info) {
                             std::string name = info.param;
                             return name.substr(0, name.find('.'));
                         });

// A touch of a "Floor" collider counts as standing, so the side of a step
// used to catch a jump in mid-air: the player landed on the pond's wall and
// jumped again from it. The wall's side now only stops the player.
class PondWallTest : public PlaythroughFixture
{
};

TEST_F(PondWallTest, JumpsAtThePondWallLandOnlyOnItsFloor)
{
    StartLevel("Meadow.level", "Data/Levels/");
    GameObject* player = FindObjectByName("player");
    ASSERT_NE(player, nullptr);
    auto* machine = player->GetComponent<PlayerStateMachine>();
    // Standing on the pond's floor (its top is y 400), a step from its right wall.
    player->mTransform->mPosition = {4400.0f, 490.0f};
    Play(PlaythroughScript::Parse("20 - - -"));
    const float floor = player->mTransform->mPosition.y;
    std::string firstMidAir;
    for (int frame = 0; frame < 150; ++frame)
    {
        Play(PlaythroughScript::Parse("1 D+W - -"));
        const std::string state = machine->mCurrentState ? machine->mCurrentState->mName : "";
        const float height = player->mTransform->mPosition.y - floor;
        const bool standing = state == "Landing_Jump_State" || state == "Idle_State" || state == "MoveRight_State";
        if (standing && height > 2.0f && firstMidAir.empty())
            firstMidAir = state + " at " + std::to_string(height) + " above the floor, frame " + std::to_string(frame);
    }
    EXPECT_EQ(firstMidAir, "");
    EXPECT_LT(player->mTransform->mPosition.y, 800.0f) << "climbed out of the pond";
}
}
