#include "Support/Playthrough.h"

#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Transform2D.h"
#include "Game/Player/Tongue/TongueAim.h"
#include "Game/Player/Tongue/TongueComponent.h"

#include <gtest/gtest.h>

namespace
{
// The propulsion point over the Meadow's fish pond, shot at from where a
// player stops before the water: on the bank from where its page ends to
// the edge, and on the small platform in the pond.
struct Spot
{
    const char* name;
    float x;
};

class PondRingTest : public PlaythroughFixture, public ::testing::WithParamInterface<Spot>
{
};

TEST_P(PondRingTest, IsReachedFromWhereAPlayerStandsBeforeThePond)
{
    StartLevel("Meadow.level", "Data/Levels/");
    const float x = GetParam().x;
    // The small platform in the pond has its top at 600; the ground at 800.
    const bool onPlatform = x > 3500.0f;
    Place({x, onPlatform ? 690.0f : 890.0f});
    Steps(20);
    // The page about propulsion, read.
    Play(PlaythroughScript::Parse("1 Enter - -\n10 - - -"));
    ASSERT_NEAR(Position().x, x, 2.0f) << "not standing";
    const Vec2 ring = PositionOf("propulsion point");
    EXPECT_TRUE(TongueReachesAt(ring)) << "the cursor would not show it";
    Click(ring);
    ASSERT_TRUE(RunUntil([&] { return StateName() == "Propulsed_State"; }, 20)) << "the shot missed it";
    // The pull carries the player over the water onto the far bank.
    EXPECT_TRUE(RunUntil([&] { return StateName() == "Idle_State"; }, 180));
    EXPECT_GT(Position().x, 4500.0f) << "fell into the pond";
}

INSTANTIATE_TEST_SUITE_P(Spots, PondRingTest,
                         ::testing::Values(Spot{"WhereItsPageEnds", 3290.0f}, Spot{"TwoStepsBack", 3360.0f},
                                           Spot{"AStepBack", 3420.0f}, Spot{"AtTheEdge", 3490.0f},
                                           Spot{"OnThePondPlatform", 3650.0f}),
                         [](const auto& info) { return std::string(info.param.name); });
}
