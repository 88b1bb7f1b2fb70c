// The whole course in one scripted run: walk right, jump onto the platform,
// climb the wall, cross the ceiling, drop and land, with the states visited
// in the order the transition rules predict.
#include "Engine/Physics/RigidBody.h"
#include "Game/Player/States/PlayerAirStates.h"
#include "Game/Player/States/PlayerStateMachine.h"

#include "Support/PlayerFixture.h"

#include <string>
#include <vector>

namespace
{
class PlayerCourseTest : public PlayerFixture
{
protected:
    bool In(const char* state) const { return StateName() == state; }
};

TEST_F(PlayerCourseTest, WalkJumpClimbCrossDropAndLand)
{
    StartCourse();
    Steps(3);

    Hold('D');
    ASSERT_TRUE(RunUntil([&] { return Position().x > 250.0f; }, 120)) << "walks right";
    Hold('W');
    ASSERT_TRUE(RunUntil([&] { return In("Elevating_Jump_State"); }, 10));
    Release('W');
    Release('D');
    ASSERT_TRUE(RunUntil([&] { return Position().x > 700.0f; }, 200)) << "flies towards the platform";
    // Check the flight: a tap of A snaps the speed against the motion, a tap of D back to a slow drift.
    Hold('A');
    Step();
    Release('A');
    Hold('D');
    Step();
    Release('D');
    EXPECT_FLOAT_EQ(Body()->mVelocity.x, 60.0f);
    ASSERT_TRUE(RunUntil([&] { return In("Idle_State"); }, 300));
    EXPECT_NEAR(Position().y, 190.0f, 0.5f) << "standing on the platform";

    Hold('D');
    ASSERT_TRUE(RunUntil([&] { return In("Idle_VerticalClimb_State"); }, 200)) << "walks onto the wall";
    Release('D');
    Hold('W');
    ASSERT_TRUE(RunUntil([&] { return In("Idle_HorizontalClimb_State"); }, 400)) << "climbs up under the ceiling";
    EXPECT_GT(Position().y, 700.0f);
    Release('W');
    Hold('A');
    Steps(2);
    ASSERT_TRUE(RunUntil([&] { return In("Idle_HorizontalClimb_State"); }, 400)) << "crosses to the ceiling's edge";
    EXPECT_LT(Position().x, 300.0f);
    Release('A');
    Hold('S');
    ASSERT_TRUE(RunUntil([&] { return In("Falling_Jump_State"); }, 20)) << "lets go";
    Release('S');
    ASSERT_TRUE(RunUntil([&] { return In("Idle_State"); }, 300)) << "lands";
    EXPECT_NEAR(Position().y, 90.0f, 0.5f) << "on the floor";
    Steps(10);

    const std::vector<std::string> expected = {
        "Idle_State",
        "MoveRight_State",
        "Elevating_Jump_State",
        "Falling_Jump_State",
        "Landing_Jump_State",
        "Idle_State",
        "MoveRight_State",
        "VerticalClimb_State",
        "Idle_VerticalClimb_State",
        "VerticalClimb_State",
        "HorizontalClimb_State",
        "Idle_HorizontalClimb_State",
        "HorizontalClimb_State",
        "Idle_HorizontalClimb_State",
        "AnticipationLeave_HorizontalClimb_State",
        "Falling_Jump_State",
        "Landing_Jump_State",
        "Idle_State",
    };
    EXPECT_EQ(mVisited, expected);
    EXPECT_EQ(Machine()->mPreviousState, Machine()->GetState<PlayerSM::Landing_Jump_State>());
    EXPECT_EQ(PlayCount("LANDING.wav"), 2);
}
}
