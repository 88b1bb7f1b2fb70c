/*
 * Walks the player into the course's background area and checks the free climb inside it and the
 * return to standing outside it. Each test starts just to the right of the area and holds A until
 * the climb state begins. One then leaves by climbing out of the top, the other by being moved
 * away while in a jump state.
 */
#include "Game/Player/Climbing/ZClimbableObject.h"

#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/RigidBody.h"
#include "Game/Player/States/PlayerAirStates.h"
#include "Game/Player/States/ZClimbState.h"

#include "Support/PlayerFixture.h"

#include <string>
#include <vector>

namespace
{
// The course's background area spans x -900..-600 and y 0..600.
class ZClimbableObjectTest : public PlayerFixture
{
protected:
    void SetUp() override
    {
        PlayerFixture::SetUp();
        StartCourse();
        Steps(3);
        // The area's right edge is at x -600, so the player starts 150 units outside it and walks
        // in with A.
        Place({-450.0f, 90.0f});
        ClearVisits();
    }
};

TEST_F(ZClimbableObjectTest, ClimbsFreelyInsideAndStandsUpOnLeaving)
{
    EXPECT_TRUE(FindObjectByName("background")->GetComponent<Collider>()->isGhost) << "the area never blocks";
    Hold('A');
    ASSERT_TRUE(RunUntil([&] { return StateName() == "ZClimb_State"; }, 60));
    EXPECT_FALSE(Body()->mAffectedByGravity);
    EXPECT_EQ(Machine()->GetState<PlayerSM::ZClimb_State>()->mSurface.Get(), FindObjectByName("background"));
    Release('A');
    Steps(2);
    const Vec2 rest = Position();
    Steps(10);
    EXPECT_EQ(Position(), rest) << "no key, no motion, no fall";

    Hold('W');
    Hold('S');
    Step();
    EXPECT_FLOAT_EQ(Position().y, rest.y + 5.0f) << "W comes before S";
    Release('S');
    // At 5 units a step, going from y 90 to the top at 600 takes about 102 steps, so 200 leaves
    // room to get clear of the edge.
    ASSERT_TRUE(RunUntil([&] { return StateName() != "ZClimb_State"; }, 200));
    EXPECT_EQ(StateName(), "Idle_State");
    EXPECT_GT(Position().y, 600.0f) << "left through the top";
    EXPECT_TRUE(Body()->mAffectedByGravity);
}

TEST_F(ZClimbableObjectTest, LeavingWhileJumpingStillStandsUp)
{
    Hold('A');
    ASSERT_TRUE(RunUntil([&] { return StateName() == "ZClimb_State"; }, 60));
    Release('A');
    // The jump state is forced while the player is still inside; clearing the record afterwards
    // leaves only what the move out of the area causes.
    Enter<PlayerSM::Elevating_Jump_State>();
    ClearVisits();
    Place({0.0f, 2000.0f});
    Steps(2);
    EXPECT_EQ(mVisited, (std::vector<std::string>{"Idle_State"}));
}
}
