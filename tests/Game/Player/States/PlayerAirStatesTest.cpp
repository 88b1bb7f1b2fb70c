/*
 * Drives the player through jumping, falling and landing and checks when states change, how speed
 * and facing react to keys, and which sizes are drawn and collided with. Tests begin standing on
 * the course with an empty list of visited states. Some play a whole jump from the key press;
 * others enter a state directly high above the floor, with gravity off, so that only that state's
 * own updates show. The last test leaves the air and checks that the footstep sound runs only
 * while walking.
 */
#include "Game/Player/States/PlayerAirStates.h"

#include "Engine/Audio/RecordingAudio.h"
#include "Engine/Audio/SoundSystem.h"
#include "Engine/Audio/SoundVoice.h"
#include "Engine/Graphics/GraphicsComponents/AnimComp.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/Transform2D.h"
#include "Game/Player/States/PlayerGroundStates.h"

#include "Support/PlayerFixture.h"

#include <cmath>
#include <string>
#include <vector>

namespace
{
class PlayerAirStatesTest : public PlayerFixture
{
protected:
    void SetUp() override
    {
        PlayerFixture::SetUp();
        StartCourse();
        Steps(3);
        ClearVisits();
    }

    // High above the floor, falling with no gravity so that only the state moves it.
    void FallHighUp(float vx)
    {
        Place({-1500.0f, 3000.0f});
        Machine()->mInAir = true;
        Enter<PlayerSM::Falling_Jump_State>();
        // Both are set once the state has been entered, so nothing done on entering can change
        // them.
        Body()->mAffectedByGravity = false;
        Body()->mVelocity = {vx, 0.0f};
    }
};

TEST_F(PlayerAirStatesTest, TakeOffAfterFourUpdatesWithOnePulseThenFallAtTheApex)
{
    Hold('W');
    Step();
    // One step with the key down is enough: the jump goes on after the release.
    Release('W');
    for (int update = 1; update <= 4; ++update)
    {
        Step();
        SCOPED_TRACE(update);
        ASSERT_EQ(StateName(), "Elevating_Jump_State");
        EXPECT_FALSE(Machine()->mInAir);
        EXPECT_FLOAT_EQ(Body()->mAcceleration.y, 0.0f);
        EXPECT_NEAR(Position().y, 90.0f, 0.5f) << "still crouching on the floor";
    }
    Step();
    EXPECT_TRUE(Machine()->mInAir);
    // At 60 steps a second this one pulse adds about 110000 / 60 = 1833 units per second upwards,
    // before gravity is counted. A pulse repeated in later updates would add that much again, so
    // the next check wants zero.
    EXPECT_FLOAT_EQ(Body()->mAcceleration.y, 110000.0f) << "one pulse, integrated by the next step";
    Step();
    EXPECT_FLOAT_EQ(Body()->mAcceleration.y, 0.0f);
    EXPECT_GT(Body()->mVelocity.y, 0.0f);

    float apex = 0.0f;
    ASSERT_TRUE(RunUntil(
        [&] {
            // The condition is asked after each step, so it also serves to record the highest
            // point reached.
            apex = std::max(apex, Position().y);
            return StateName() != "Elevating_Jump_State";
        },
        300));
    EXPECT_EQ(StateName(), "Falling_Jump_State");
    EXPECT_LE(Body()->mVelocity.y, 0.0f);
    EXPECT_GT(apex, 300.0f);
    ASSERT_TRUE(RunUntil([&] { return StateName() == "Idle_State"; }, 300));
    EXPECT_EQ(mVisited, (std::vector<std::string>{"Elevating_Jump_State", "Falling_Jump_State",
                                                  "Landing_Jump_State", "Idle_State"}));
    EXPECT_NEAR(Position().y, 90.0f, 0.5f);
    EXPECT_EQ(PlayCount("LANDING.wav"), 1) << "leaving the fall plays the landing once";
}

// A fall that starts with one sideways speed, holds one key or none (0) for a number of updates,
// and should end with the given speed.
struct AirCase
{
    const char* mLabel;
    float mStartSpeed;
    char mKey;
    int mUpdates;
    float mSpeed;
};

class AirControlTest : public PlayerAirStatesTest, public ::testing::WithParamInterface<AirCase>
{
};

TEST_P(AirControlTest, SnapsAgainstTheMotionAndAddsUpToTheCap)
{
    const AirCase& c = GetParam();
    FallHighUp(c.mStartSpeed);
    if (c.mKey)
        Hold(c.mKey);
    Steps(c.mUpdates);
    EXPECT_EQ(StateName(), "Falling_Jump_State");
    // Pressing against the motion sets the speed to 60 the new way at once, and later updates add
    // 30: from -200 with D it goes 60, 90, 120. Adding stops when the speed has reached 500, which
    // is tested before the addition, so 480 becomes 510 and stays there, while 500 does not
    // change.
    EXPECT_FLOAT_EQ(Body()->mVelocity.x, c.mSpeed);
}

INSTANTIATE_TEST_SUITE_P(Cases, AirControlTest,
                         ::testing::Values(AirCase{"DAgainstLeftwardSnaps", -200, 'D', 1, 60},
                                           AirCase{"DThenAddsThirty", -200, 'D', 3, 120},
                                           AirCase{"DPassesTheCapOnce", 480, 'D', 2, 510},
                                           AirCase{"DAtTheCap", 500, 'D', 3, 500},
                                           AirCase{"AAgainstRightwardSnaps", 200, 'A', 1, -60},
                                           AirCase{"AToTheCap", -450, 'A', 4, -510},
                                           AirCase{"NoKeyKeepsTheSpeed", 123, 0, 5, 123}),
                         [](const auto& info) { return std::string(info.param.mLabel); });

// Facing follows the motion only in the first four updates of a state; after that a
// change of direction without a key leaves the sprite as it is.
TEST_F(PlayerAirStatesTest, TheFacingWindowClosesAfterFourUpdates)
{
    Graphics::AnimComp* anim = Player()->GetComponent<Graphics::AnimComp>();
    ASSERT_FALSE(anim->mFlipped);
    FallHighUp(-200.0f);
    // Three steps stay inside the window of four updates; the ten run after the speed is reversed
    // go well past it.
    Steps(3);
    ASSERT_TRUE(anim->mFlipped) << "drifting left inside the window turns the sprite";
    EXPECT_LT(PlayerTransform()->mScale.x, 0.0f);
    Body()->mVelocity.x = 200.0f;
    Steps(10);
    // Makes sure the direction really changed. The player drifts about 10 units left, then about
    // 33 right, so it ends to the right of where it started.
    EXPECT_GT(Position().x, -1500.0f) << "it drifts right now";
    EXPECT_TRUE(anim->mFlipped) << "the window closed after four updates";
    EXPECT_LT(PlayerTransform()->mScale.x, 0.0f);
}

// One state to enter, one way of facing, and the width the sprite should then be drawn at.
struct AirSizeCase
{
    const char* mLabel;
    bool mLanding;
    bool mFlipped;
    float mWidth;
};

class AirSizeTest : public PlayerAirStatesTest, public ::testing::WithParamInterface<AirSizeCase>
{
};

// The fall and the landing draw narrower than the walk, facing as the flip flag says,
// while the collision box keeps the standing width (105 by 180).
TEST_P(AirSizeTest, FallingAndLandingKeepTheColliderWidth)
{
    const AirSizeCase& c = GetParam();
    // Standing still high up, drawn at the walk's width, facing as the case says.
    Place({-1500.0f, 3000.0f});
    Body()->mAffectedByGravity = false;
    Machine()->mInAir = true;
    // Two steps in the air let the contact with the floor end before the state is chosen by hand.
    Steps(2);
    Enter<PlayerSM::Idle_State>();
    ASSERT_EQ(StateName(), "Idle_State");
    // A mirrored sprite has both a negative width and the flip flag, so the two are set to agree
    // before the state is entered.
    PlayerTransform()->mScale = {c.mFlipped ? -200.0f : 200.0f, 180.0f};
    Player()->GetComponent<Graphics::AnimComp>()->mFlipped = c.mFlipped;
    if (c.mLanding)
        Enter<PlayerSM::Landing_Jump_State>();
    else
        Enter<PlayerSM::Falling_Jump_State>();
    ASSERT_EQ(StateName(), c.mLanding ? "Landing_Jump_State" : "Falling_Jump_State");
    EXPECT_FLOAT_EQ(PlayerTransform()->mScale.x, c.mFlipped ? -c.mWidth : c.mWidth);
    EXPECT_FLOAT_EQ(PlayerTransform()->mScale.y, 180.0f);
    // The box is stored as a share of the drawn size, so it has to grow when the sprite gets
    // narrower: 105 / 110 is about 0.95 for the fall and 105 / 125 is 0.84 for the landing. The
    // product stays at 105.
    const Vec2 box = Player()->GetComponent<Collider>()->colliderTransform.mScale;
    EXPECT_FLOAT_EQ(std::fabs(PlayerTransform()->mScale.x * box.x), 105.0f);
    EXPECT_FLOAT_EQ(PlayerTransform()->mScale.y * box.y, 180.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, AirSizeTest,
                         ::testing::Values(AirSizeCase{"Falling", false, false, 110.0f},
                                           AirSizeCase{"FallingFlipped", false, true, 110.0f},
                                           AirSizeCase{"Landing", true, false, 125.0f},
                                           AirSizeCase{"LandingFlipped", true, true, 125.0f}),
                         [](const auto& info) { return std::string(info.param.mLabel); });

TEST_F(PlayerAirStatesTest, LandingLastsFiveUpdatesReadsNoKeyAndBrakes)
{
    Place({0.0f, 400.0f});
    Machine()->mInAir = true;
    Enter<PlayerSM::Falling_Jump_State>();
    ASSERT_TRUE(RunUntil([&] { return StateName() == "Landing_Jump_State"; }, 200));
    // The speed and the keys are set only now that the landing has begun, so the fall's own
    // handling of keys has no part in the result.
    Body()->mVelocity.x = 100.0f;
    Hold('A');
    Hold('W');
    // Counts the step that entered the landing, so five updates and the change to Idle_State come
    // to 6.
    int landingFrames = 1;
    while (StateName() == "Landing_Jump_State" && landingFrames < 50)
    {
        Step();
        ++landingFrames;
    }
    EXPECT_EQ(landingFrames, 6) << "five updates of landing, then Idle is entered";
    EXPECT_EQ(StateName(), "Idle_State");
    // The five updates take the speed through 80, 60, 40 and 20 to 0, so it stops just as the
    // landing ends.
    EXPECT_FLOAT_EQ(Body()->mVelocity.x, 0.0f) << "friction: 100 less 20 per update, 20 or less stops";
    Step();
    EXPECT_EQ(StateName(), "MoveLeft_State") << "the keys count again once standing";
}

TEST_F(PlayerAirStatesTest, AJumpEndedOtherwiseThanByFallingTakesOffAtOnceNextTime)
{
    Hold('W');
    Steps(3);
    ASSERT_EQ(StateName(), "Elevating_Jump_State");
    // Four more steps get past the crouch, so the jump is cut short in the air and not on the
    // floor.
    Steps(4);
    ASSERT_TRUE(Machine()->mInAir);
    // Pulled out of the jump before its apex, then back on the floor.
    Enter<PlayerSM::Idle_State>();
    Release('W');
    Place({0.0f, 90.0f});
    // Reset by hand, because a jump broken off this way goes through neither the fall nor the
    // landing.
    Machine()->mInAir = false;
    Steps(3);
    Hold('W');
    // One step asks for the jump and one updates it, far fewer than the crouch of a normal
    // take-off needs.
    Steps(2);
    ASSERT_EQ(StateName(), "Elevating_Jump_State");
    EXPECT_TRUE(Machine()->mInAir) << "the first update took off";
}

TEST_F(PlayerAirStatesTest, PropelledWithoutATongueFalls)
{
    ASSERT_EQ(FindObjectByName("Tongue"), nullptr);
    Enter<PlayerSM::Propulsed_State>();
    // The state is given up in its very first step, since there is no tongue to pull the player.
    Step();
    EXPECT_EQ(mVisited, (std::vector<std::string>{"Propulsed_State", "Falling_Jump_State"}));
    EXPECT_TRUE(Body()->mAffectedByGravity);
}

TEST_F(PlayerAirStatesTest, TheFootstepLoopPlaysExactlyWhileWalking)
{
    // Both voices exist before the first walk and are only paused, so a walk has to resume its own
    // and leave the other silent.
    SoundVoice* right = Machine()->GetState<PlayerSM::MoveRight_State>()->mSound;
    SoundVoice* left = Machine()->GetState<PlayerSM::MoveLeft_State>()->mSound;
    ASSERT_NE(right, nullptr);
    ASSERT_NE(left, nullptr);
    EXPECT_TRUE(right->mPaused);
    EXPECT_FLOAT_EQ(right->mVolume, 0.6f);
    Hold('D');
    Steps(3);
    EXPECT_FALSE(right->mPaused);
    EXPECT_TRUE(left->mPaused);
    // What the back-end plays at, with the master volume at 1.
    ASSERT_FLOAT_EQ(gMasterVolume, 1.0f);
    // Looks at the channel the audio back-end holds, not at the voice, to show that the pause and
    // the volume really get that far.
    const RecordingAudio::Channel* heard = mAudio->Find(right->mChannel);
    ASSERT_NE(heard, nullptr);
    EXPECT_FALSE(heard->mPaused);
    EXPECT_FLOAT_EQ(heard->mVolume, 0.6f) << "the footsteps' own volume reaches the channel";
    Release('D');
    Steps(3);
    EXPECT_TRUE(right->mPaused);
    EXPECT_EQ(PlayCount("CAMINARBLOQUE.wav"), 2) << "started once per walk direction, then only paused";
}
}
