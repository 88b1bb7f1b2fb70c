/*
 * Drives the player through the course with scripted keys and checks walking, braking, turning,
 * jumping out of a walk and losing one of two floors. The fixture starts the course, lets the
 * player settle and empties the visit log, so mVisited holds only what a test itself causes. The
 * tests then hold or release keys, advance frames and read the state name, the body's velocity or
 * the transform. Frame counts are exact in places, because one update sees a key change and the
 * next one switches the state.
 */
#include "Game/Player/States/PlayerGroundStates.h"

#include "Engine/Graphics/GraphicsComponents/AnimComp.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/Transform2D.h"

#include "Support/PlayerFixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{
class PlayerGroundStatesTest : public PlayerFixture
{
protected:
    void SetUp() override
    {
        PlayerFixture::SetUp();
        StartCourse();
        Steps(3);
        // Must come last: the Idle_State entered while settling would otherwise head every
        // expected sequence.
        ClearVisits();
    }

    bool Visited(const std::string& name) const
    {
        return std::find(mVisited.begin(), mVisited.end(), name) != mVisited.end();
    }

    Graphics::AnimComp* Anim() const { return Player()->GetComponent<Graphics::AnimComp>(); }
};

TEST_F(PlayerGroundStatesTest, AWinsOverDAndMoveLeftIgnoresD)
{
    Hold('A');
    Hold('D');
    Steps(20);
    // A single entry shows that D neither won at the start nor caused a switch in the 20 frames
    // after it.
    EXPECT_EQ(mVisited, (std::vector<std::string>{"MoveLeft_State"}));
    EXPECT_LT(Position().x, -50.0f);
    EXPECT_LT(Body()->mVelocity.x, 0.0f);
}

TEST_F(PlayerGroundStatesTest, WalkingSetsTheSpeedAtOnceAndStandingBrakesWithFriction)
{
    Hold('D');
    Steps(2);
    ASSERT_EQ(StateName(), "MoveRight_State");
    EXPECT_FLOAT_EQ(Body()->mVelocity.x, 300.0f);
    Step();
    // Each update clamps the last speed to the limit and adds the limit again.
    EXPECT_FLOAT_EQ(Body()->mVelocity.x, 600.0f);
    Release('D');
    Step();
    EXPECT_EQ(StateName(), "MoveRight_State") << "the release is seen by this update, the switch by the next";
    Step();
    ASSERT_EQ(StateName(), "Idle_State");
    EXPECT_FLOAT_EQ(Body()->mVelocity.x, 300.0f) << "less 20 of friction, then clamped to 300";
    // 300 less 14 updates of 20 leaves 20, and the next update comes to rest at exactly 0.
    Steps(14);
    EXPECT_FLOAT_EQ(Body()->mVelocity.x, 20.0f);
    Step();
    EXPECT_FLOAT_EQ(Body()->mVelocity.x, 0.0f);
}

struct TurnCase
{
    const char* mLabel;
    char mKey;
    // Velocity given to the body just before the walk state is entered; mSpeed is the one expected
    // right after.
    float mStartSpeed;
    float mSpeed;
};

class TurnBrakeTest : public PlayerGroundStatesTest, public ::testing::WithParamInterface<TurnCase>
{
};

// Walking against the current motion brakes by 15 on top of the walk's own push of 300.
TEST_P(TurnBrakeTest, WalkingAgainstTheMotionBrakesExtra)
{
    const TurnCase& c = GetParam();
    Hold(c.mKey);
    Body()->mVelocity.x = c.mStartSpeed;
    if (c.mKey == 'D')
        Enter<PlayerSM::MoveRight_State>();
    else
        Enter<PlayerSM::MoveLeft_State>();
    // Read without a Step, so the entry itself must have set the speed. Right against -100 gives
    // -100 + 15 + 300 = 215; right along 100 has no brake and gives 400.
    EXPECT_FLOAT_EQ(Body()->mVelocity.x, c.mSpeed);
}

INSTANTIATE_TEST_SUITE_P(Cases, TurnBrakeTest,
                         ::testing::Values(TurnCase{"RightAgainstLeftward", 'D', -100.0f, 215.0f},
                                           TurnCase{"LeftAgainstRightward", 'A', 100.0f, -215.0f},
                                           TurnCase{"RightAlongTheMotion", 'D', 100.0f, 400.0f},
                                           TurnCase{"LeftAlongTheMotion", 'A', -100.0f, -400.0f}),
                         [](const auto& info) { return std::string(info.param.mLabel); });

TEST_F(PlayerGroundStatesTest, PressingWAndReleasingAInTheSameFrameDoesNotJump)
{
    Hold('A');
    Steps(5);
    ASSERT_EQ(StateName(), "MoveLeft_State");
    Release('A');
    Hold('W');
    // This one update sees A up and W down together. W is up again before the next update makes
    // the switch to idle, so idle never finds it held.
    Step();
    Release('W');
    Steps(10);
    EXPECT_EQ(mVisited, (std::vector<std::string>{"MoveLeft_State", "Idle_State"}));
    EXPECT_NEAR(Position().y, 90.0f, 0.5f);
}

TEST_F(PlayerGroundStatesTest, WalkingWithWHeldJumps)
{
    Hold('D');
    Steps(3);
    Hold('W');
    Steps(3);
    EXPECT_EQ(mVisited, (std::vector<std::string>{"MoveRight_State", "Elevating_Jump_State"}));
}

TEST_F(PlayerGroundStatesTest, TheFirstStopAfterWalkingLeftFacesRightOnce)
{
    Transform2D* transform = PlayerTransform();
    // Short enough that the walk's facing window saw its last position.
    auto shortWalkLeftAndStop = [&](int frames) {
        Hold('A');
        Steps(frames);
        EXPECT_EQ(StateName(), "MoveLeft_State");
        EXPECT_LT(transform->mScale.x, 0.0f) << "walking left faces left";
        Release('A');
        Step();
        // Standing still, so that only the stop's own turn can change the facing.
        Body()->mVelocity.x = 0.0f;
        Step();
        EXPECT_EQ(StateName(), "Idle_State");
    };
    shortWalkLeftAndStop(2);
    EXPECT_GT(transform->mScale.x, 0.0f) << "the first stop turns right";
    EXPECT_FALSE(Anim()->mFlipped);
    // Remembers that the single turn to the right is used up, which is why the second stop below
    // stays facing left.
    EXPECT_TRUE(Machine()->GetState<PlayerSM::Idle_State>()->mTurnedRight);

    shortWalkLeftAndStop(3);
    EXPECT_LT(transform->mScale.x, 0.0f) << "later stops keep the facing";
    EXPECT_TRUE(Anim()->mFlipped);
}

TEST_F(PlayerGroundStatesTest, LeavingOneOfTwoFloorsFallsThenLandsOnTheOther)
{
    GameObject* second = GameObjectManager::Instance().CreateObject("second floor", true);
    // A centre at -50 and a height of 100 put its top at y 0, level with the feet of the 180 tall
    // player standing at 90.
    second->mTransform->mPosition = {0.0f, -50.0f};
    second->mTransform->mScale = {300.0f, 100.0f};
    auto* collider = second->AddComponent<Collider>();
    collider->SetCollisionGroup(GetCollisionGroup("Floor"));
    Steps(5);
    ASSERT_EQ(StateName(), "Idle_State");
    // Moved away rather than destroyed: its contact ends while the first floor still carries the
    // player, who passes through falling and landing without dropping.
    second->mTransform->mPosition = {0.0f, -5000.0f};
    Steps(10);
    EXPECT_EQ(mVisited, (std::vector<std::string>{"Falling_Jump_State", "Landing_Jump_State", "Idle_State"}));
    EXPECT_NEAR(Position().y, 90.0f, 0.5f) << "it never left the first floor";
}
}
