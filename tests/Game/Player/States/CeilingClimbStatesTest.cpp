/*
 * Follows the player along a ceiling: grabbing it, hanging still, moving to its edge and letting
 * go. The set-up places the player against the underside and runs the two steps that lead to
 * hanging, so the tests begin there. They then hold and release keys and compare the states
 * visited, the position and the paused flag of the climbing sound.
 */
#include "Game/Player/States/CeilingClimbStates.h"

#include "Engine/Audio/SoundVoice.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/Transform2D.h"

#include "Support/PlayerFixture.h"

#include <string>
#include <vector>

namespace
{
// The course's ceiling spans x 200..1250 with its underside at y 900.
class CeilingClimbStatesTest : public PlayerFixture
{
protected:
    void SetUp() override
    {
        PlayerFixture::SetUp();
        StartCourse();
        Steps(3);
        // A standing player is 180 high, so its top is at 815 + 90 = 905, which is 5 units into
        // the ceiling.
        Place({700.0f, 815.0f});
        ClearVisits();
        Step();
        Step();
    }
};

TEST_F(CeilingClimbStatesTest, HangsMovesToTheEdgeStopsThereAndLetsGoOnS)
{
    EXPECT_EQ(mVisited, (std::vector<std::string>{"HorizontalClimb_State", "Idle_HorizontalClimb_State"}));
    EXPECT_FALSE(Body()->mAffectedByGravity);
    EXPECT_EQ(PlayerTransform()->mScale, (Vec2{195, 195}));
    // Compared exactly further down: with gravity off, hanging must not drift at all.
    const float hangY = Position().y;
    Steps(20);
    EXPECT_EQ(Position().y, hangY) << "hanging still";

    SoundVoice* loop = Machine()->GetState<PlayerSM::HorizontalClimb_State>()->mSound;
    ASSERT_NE(loop, nullptr);
    EXPECT_TRUE(loop->mPaused);
    Hold('A');
    Steps(3);
    EXPECT_EQ(StateName(), "HorizontalClimb_State");
    EXPECT_FALSE(loop->mPaused) << "the loop plays while moving along";
    EXPECT_EQ(PlayerTransform()->mScale, (Vec2{-240, 240})) << "facing the way it moves";
    ASSERT_TRUE(RunUntil([&] { return StateName() == "Idle_HorizontalClimb_State"; }, 300));
    EXPECT_TRUE(loop->mPaused);
    const float edgeX = Position().x;
    // A quarter of the 240 width is 60, so the player stops once its centre is left of 260, and no
    // further left than 254.
    EXPECT_LT(edgeX - 240.0f * 0.25f, 200.0f) << "the leading quarter passed the edge";
    EXPECT_GE(edgeX - 240.0f * 0.25f, 200.0f - 6.0f) << "by less than one step";
    Steps(10);
    EXPECT_EQ(Position().x, edgeX) << "A at the edge holds still";
    EXPECT_EQ(StateName(), "Idle_HorizontalClimb_State");

    Release('A');
    Hold('S');
    Step();
    // The step before this only asks for the letting-go state. It is entered after the list is
    // cleared, so it still shows up in the list below.
    ClearVisits();
    Steps(5);
    EXPECT_EQ(StateName(), "AnticipationLeave_HorizontalClimb_State");
    Step();
    Release('S');
    EXPECT_EQ(mVisited, (std::vector<std::string>{"AnticipationLeave_HorizontalClimb_State", "Falling_Jump_State"}))
        << "the fifth update of letting go asks for the drop";
    EXPECT_TRUE(Body()->mAffectedByGravity);
    ASSERT_TRUE(RunUntil([&] { return StateName() == "Idle_State"; }, 300));
    EXPECT_NEAR(Position().y, 90.0f, 0.5f);
}

TEST_F(CeilingClimbStatesTest, AAndDTogetherHang)
{
    Hold('D');
    Steps(3);
    ASSERT_EQ(StateName(), "HorizontalClimb_State");
    Hold('A');
    // Two steps have passed since the second key went down, so the move to hanging is over before
    // the position is noted.
    Steps(2);
    const float x = Position().x;
    Steps(10);
    EXPECT_EQ(StateName(), "Idle_HorizontalClimb_State");
    EXPECT_EQ(Position().x, x);
}
}
