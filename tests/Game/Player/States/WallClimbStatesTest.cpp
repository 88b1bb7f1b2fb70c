/*
 * Checks the wall climb from the wall's right side: climbing to the top, resting there, climbing
 * down to the floor and pushing off. The fixture places the player on the floor right of the wall,
 * and a shared helper walks left until the climb begins. From there the tests change keys and
 * follow the state, the position, the picture and whether gravity acts on the body.
 */
#include "Game/Player/States/WallClimbStates.h"

#include "Engine/Graphics/GraphicsComponents/AnimComp.h"
#include "Engine/Graphics/TextureCache.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/Transform2D.h"

#include "Support/PlayerFixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{
// The course's wall spans x 1250..1350 and y 0..1000; its right face rises from the floor.
class WallClimbStatesTest : public PlayerFixture
{
protected:
    void SetUp() override
    {
        PlayerFixture::SetUp();
        StartCourse();
        Steps(3);
        // Out to the right of the face at x 1350, so holding A leads to the wall.
        Place({1600.0f, 90.0f});
        Steps(2);
        ClearVisits();
    }

    // A is still held on return, so a caller that wants it up must release it. A failed ASSERT in
    // here ends only this helper, not the calling test.
    void WalkLeftOntoTheWall()
    {
        Hold('A');
        ASSERT_TRUE(RunUntil([&] { return StateName() == "VerticalClimb_State"; }, 120));
    }

    Graphics::AnimComp* Anim() const { return Player()->GetComponent<Graphics::AnimComp>(); }
};

TEST_F(WallClimbStatesTest, ClimbsUpToTheTopThenDownOntoTheFloor)
{
    WalkLeftOntoTheWall();
    Release('A');
    Hold('W');
    Steps(2);
    EXPECT_FALSE(Body()->mAffectedByGravity);
    EXPECT_TRUE(Anim()->mFlipped) << "the wall is on the left";
    EXPECT_EQ(PlayerTransform()->mScale, (Vec2{-165, 235}));
    EXPECT_EQ(Anim()->mTexture, GetTexture("Wall Stick body.png"));
    float y = Position().y;
    Step();
    EXPECT_FLOAT_EQ(Position().y, y + 4.0f);

    ASSERT_TRUE(RunUntil([&] { return StateName() == "Idle_VerticalClimb_State"; }, 400));
    const float top = Position().y;
    // A quarter of the 235 tall picture is 58.75, so the centre must have passed y 941.25.
    EXPECT_GT(top + 235.0f * 0.25f, 1000.0f) << "stopped with its upper quarter past the top";
    Steps(10);
    EXPECT_EQ(StateName(), "Idle_VerticalClimb_State") << "W at the top rests";
    EXPECT_EQ(Position().y, top);

    Release('W');
    Hold('S');
    Steps(3);
    EXPECT_EQ(StateName(), "VerticalClimb_State");
    EXPECT_EQ(Anim()->mTexture, GetTexture("quib inverse WS body ss.png"));
    EXPECT_EQ(PlayerTransform()->mScale, (Vec2{-130, 200}));
    y = Position().y;
    Step();
    EXPECT_FLOAT_EQ(Position().y, y - 4.0f);

    const float wallSideX = Position().x;
    // Cleared in mid-climb, so the single Idle_State expected below shows that reaching the floor
    // involves no falling or landing state.
    ClearVisits();
    ASSERT_TRUE(RunUntil([&] { return StateName() == "Idle_State"; }, 400));
    EXPECT_EQ(mVisited, (std::vector<std::string>{"Idle_State"}));
    EXPECT_NEAR(Position().x, wallSideX + 10.0f, 0.01f) << "pushed away from the wall on touching the floor";
    EXPECT_FALSE(Machine()->mInAir);
    EXPECT_TRUE(Body()->mAffectedByGravity);
}

TEST_F(WallClimbStatesTest, OnlyANewPressAwayFromTheWallPushesOff)
{
    // D is already down when the climb begins; A, which wins, walks onto the wall.
    Hold('D');
    WalkLeftOntoTheWall();
    Steps(10);
    EXPECT_EQ(StateName(), "Idle_VerticalClimb_State") << "a key held from before does not push off";

    Release('A');
    // One update with A up makes the next Hold a new press, so its direction is the only reason it
    // does not push off.
    Step();
    Hold('A');
    Steps(3);
    EXPECT_EQ(StateName(), "Idle_VerticalClimb_State") << "A points at the wall";

    Release('D');
    // D has to be seen up for an update before pressing it can count as new.
    Step();
    ClearVisits();
    Hold('D');
    Steps(2);
    EXPECT_EQ(mVisited, (std::vector<std::string>{"Falling_Jump_State"}));
    EXPECT_TRUE(Body()->mAffectedByGravity);
}

TEST_F(WallClimbStatesTest, ANewPressAwayPushesOffWhileClimbingToo)
{
    WalkLeftOntoTheWall();
    Release('A');
    Hold('W');
    Steps(5);
    ASSERT_EQ(StateName(), "VerticalClimb_State");
    Release('W');
    Hold('D');
    Steps(2);
    EXPECT_EQ(StateName(), "Falling_Jump_State");
}
}
