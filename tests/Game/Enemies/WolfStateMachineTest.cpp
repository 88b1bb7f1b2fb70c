/*
 * Runs a wolf loaded from wolf.level through its states: idle, leap, confused pause, walk home and
 * patrol, plus the catch when the player touches it. Tests that need a leap swap the wolf's target
 * for a decoy, then advance whole frames until the wanted state's name shows up; a result of -1
 * from that wait counts as failure. Positions, facing and frame counts are read between steps, so
 * a change to speeds, timers or the order of updates shows here. Other tests skip the natural
 * route and force a state or hand the wolf a collision event directly.
 */
#include "Game/Enemies/WolfStateMachine.h"

#include "Engine/Graphics/GraphicsComponents/AnimComp.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/RigidBody.h"
#include "Game/Enemies/EnemyFixture.h"
#include "Game/Enemies/EnemyPattern.h"
#include "Support/RecordingComponents.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <vector>

using namespace EnemiesStates;

class WolfTest : public EnemyFixture
{
protected:
    void SetUp() override
    {
        EnemyFixture::SetUp();
        Start("wolf.level");
        mWolf = MachineOn<WolfStateMachine>("wolf");
        // A fatal failure in SetUp makes the framework skip the test body, so no test goes on with
        // a null wolf.
        ASSERT_NE(mWolf, nullptr);
        mWolfObject = FindObjectByName("wolf");
    }

    // Something to leap at that has no collider, so the leap meets nothing on the way.
    GameObject* Decoy(Vec2 at)
    {
        // Only the wolf's target changes; the real player stays where the level put it. The
        // position is set before the wolf gets the pointer, so it never aims at the decoy's
        // default place.
        GameObject* decoy = GameObjectManager::Instance().CreateObject("decoy", true);
        decoy->mTransform->mPosition = at;
        mWolf->mPlayer = decoy;
        return decoy;
    }

    Vec2 WolfAt() const { return PositionOf(mWolfObject); }

    WolfStateMachine* mWolf = nullptr;
    GameObject* mWolfObject = nullptr;
};

TEST_F(WolfTest, StartsIdleAtItsSpawnFacingRight)
{
    EXPECT_EQ(CurrentName(mWolf), "Wolf_Idle_State");
    EXPECT_EQ(mWolf->m_name, "WolfStateMachine");
    EXPECT_EQ(mWolf->mDirection, 1);
    EXPECT_FLOAT_EQ(WolfAt().x, 0.0f);
    EXPECT_FLOAT_EQ(mWolf->mInitialPos.y, 95.0f);
}

// One placement of the player relative to the wolf. A positive dx is to its right, which is in
// front, since the wolf starts facing right.
struct WolfSightCase
{
    const char* name;
    float dx;
    bool camouflaged;
    bool seen;
};

class WolfSightTest : public WolfTest, public ::testing::WithParamInterface<WolfSightCase>
{
};

TEST_P(WolfSightTest, SeesCloseInFrontWhateverTheCamouflage)
{
    const WolfSightCase& c = GetParam();
    // The sight check is called directly, with no step in between, so neither the wolf nor the
    // player can move off the exact distance under test.
    PlayerTransform()->mPosition = {WolfAt().x + c.dx, WolfAt().y};
    CamouflageActive = c.camouflaged;
    EXPECT_EQ(mWolf->CanSeePlayer(mWolfObject), c.seen);
}

// The range is exclusive: 149 is seen and 150 is not. At -50 the player is near enough but behind,
// and at 100 camouflage makes no difference.
INSTANTIATE_TEST_SUITE_P(Cases, WolfSightTest,
                         ::testing::Values(WolfSightCase{"JustInRange", 149.0f, false, true},
                                           WolfSightCase{"AtRange", 150.0f, false, false},
                                           WolfSightCase{"Behind", -50.0f, false, false},
                                           WolfSightCase{"Camouflaged", 100.0f, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WolfTest, LeapFollowsTheCurveInFixedStepsAndOvershoots)
{
    // Both ends of the leap are raised to 3000, so no floor cuts the curve short while it is
    // measured.
    mWolfObject->mTransform->mPosition = {0.0f, 3000.0f};
    Decoy({100.0f, 3000.0f});
    ASSERT_NE(FramesUntil(mWolf, "Wolf_JumpUp_State", 3), -1);
    // The entering frame placed the wolf at t = 0; each later frame adds 0.025.
    EXPECT_NEAR(WolfAt().x, 0.0f, 1e-3f);
    // Twenty steps of 0.025 bring t to 0.5, the middle of the curve: x is halfway to 100 and y is
    // at 3000 + 125.
    Steps(20);
    EXPECT_NEAR(WolfAt().x, 50.0f, 1e-2f);
    EXPECT_NEAR(WolfAt().y, 3125.0f, 1e-2f);
    Steps(20);
    EXPECT_NEAR(WolfAt().x, 100.0f, 1e-2f);
    EXPECT_NEAR(WolfAt().y, 3000.0f, 1e-2f);
    // Four more steps take t to 1.1. The curve is not clamped at 1, so the wolf passes the target
    // and sinks below its height, still in the leap.
    Steps(4);
    EXPECT_GT(WolfAt().x, 100.0f);
    EXPECT_LT(WolfAt().y, 3000.0f);
    EXPECT_EQ(CurrentName(mWolf), "Wolf_JumpUp_State");
}

TEST_F(WolfTest, LandsConfusedThenWalksBackAndPatrols)
{
    // 95 is the wolf's own spawn height, so this leap starts and aims at floor level and can end
    // in a landing.
    Decoy({120.0f, 95.0f});
    ASSERT_NE(FramesUntil(mWolf, "Wolf_JumpUp_State", 3), -1);
    ASSERT_NE(FramesUntil(mWolf, "Wolf_Disconcerted_State", 120), -1);
    EXPECT_GT(WolfAt().x, 120.0f);
    const int confused = FramesUntil(mWolf, "Wolf_JumpBack_State", 200);
    // Frames become seconds at 60 per second: about 120 frames for the two-second pause, give or
    // take two.
    EXPECT_NEAR(confused / 60.0f, 2.0f, 2.0f / 60.0f);
    // The wolf came down to the right of 120 and its home lies to the left, so it has to turn
    // round.
    EXPECT_EQ(mWolf->mDirection, -1);
    ASSERT_NE(FramesUntil(mWolf, "Wolf_Patrol_State", 200), -1);
    EXPECT_LE(std::abs(WolfAt().x - mWolf->mInitGen.x), 5.0f + 3.5f);
}

// One leap: where the wolf stands, which way it faces (1 right, -1 left) and where its target is.
struct WalkBackCase
{
    const char* name;
    float wolfX;
    int32_t facing;
    float playerX;
};

// The test framework picks this up by overload, so a failing case is printed by its name instead
// of as raw bytes.
void PrintTo(const WalkBackCase& c, std::ostream* out) { *out << c.name; }

class WolfWalkBackTest : public WolfTest, public ::testing::WithParamInterface<WalkBackCase>
{
};

// Wherever the leap lands, short of the spawn or past it, the wolf walks home facing the way it goes.
TEST_P(WolfWalkBackTest, WalksHomeFromWhereverTheLeapLands)
{
    const WalkBackCase& c = GetParam();
    mWolfObject->mTransform->mPosition.x = c.wolfX;
    if (c.facing != mWolf->mDirection)
    {
        // Sprite and mDirection are turned together; changing just one would leave them opposed
        // before the leap and upset the mScale.x check further down.
        Enemies::FlipSprite(mWolfObject->GetComponent<Graphics::AnimComp>());
        mWolf->mDirection = c.facing;
    }
    Decoy({c.playerX, 95.0f});
    ASSERT_NE(FramesUntil(mWolf, "Wolf_JumpUp_State", 3), -1);
    ASSERT_NE(FramesUntil(mWolf, "Wolf_Disconcerted_State", 120), -1);
    const float landed = WolfAt().x;
    // Multiplying by the facing makes one check serve both directions. Leaping left at 100 and
    // landing at, say, 90 gives -10 * -1 = 10, which is past the target.
    EXPECT_GT((landed - c.playerX) * static_cast<float>(c.facing), 0.0f) << "the leap overshoots the player";
    ASSERT_NE(FramesUntil(mWolf, "Wolf_JumpBack_State", 200), -1);
    const int32_t home = landed < mWolf->mInitGen.x ? 1 : -1;
    EXPECT_EQ(mWolf->mDirection, home);
    EXPECT_EQ(mWolfObject->mTransform->mScale.x > 0.0f, home > 0) << "facing the way it walks";
    // The time limit follows from the distance: 130 away at a speed of 2 per frame would allow 65
    // + 5 frames. A wolf walking the wrong way runs out of them.
    const int frames = static_cast<int>(std::fabs(landed - mWolf->mInitGen.x) / mWolf->mVelocity) + 5;
    ASSERT_NE(FramesUntil(mWolf, "Wolf_Patrol_State", frames), -1) << "never home; at " << WolfAt().x;
    EXPECT_LE(std::abs(WolfAt().x - mWolf->mInitGen.x), 5.0f + 3.5f);
}

// The first and last cases land on the side the wolf was leaping towards, beyond home, so it must
// turn; the middle two land before reaching home, so it keeps its direction.
INSTANTIATE_TEST_SUITE_P(Leaps, WolfWalkBackTest,
                         ::testing::Values(WalkBackCase{"AwayFromHome", 0.0f, 1, 120.0f},
                                           WalkBackCase{"TowardHomeFromTheRightFallingShort", 200.0f, -1, 100.0f},
                                           WalkBackCase{"TowardHomeFromTheLeftFallingShort", -200.0f, 1, -100.0f},
                                           WalkBackCase{"OverHomeToTheFarSide", 100.0f, -1, -20.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// Which side of the event the floor is on, the airborne flag forced on the leap, and whether the
// contact should end it.
struct LeapFloorCase
{
    const char* name;
    bool floorSecond;
    bool airborne;
    bool ends;
};

class WolfLeapFloorTest : public WolfTest, public ::testing::WithParamInterface<LeapFloorCase>
{
};

TEST_P(WolfLeapFloorTest, FloorContactEndsTheLeap)
{
    const LeapFloorCase& c = GetParam();
    mWolfObject->mTransform->mPosition = {0.0f, 3000.0f};
    Decoy({100.0f, 3000.0f});
    ASSERT_NE(FramesUntil(mWolf, "Wolf_JumpUp_State", 3), -1);
    // The flag is overwritten after the leap has begun, so the case decides it and not the frames
    // already run.
    mWolf->GetState<Wolf_JumpUp_State>()->mAirborne = c.airborne;
    Collider* wolf = mWolfObject->GetComponent<Collider>();
    Collider* floor = FindObjectByName("floor")->GetComponent<Collider>();
    OnCollisionStarted event;
    // The contact is made up and handed straight to the wolf. At a height of 3000 nothing else can
    // end the leap.
    event.mColliderA = c.floorSecond ? wolf : floor;
    event.mColliderB = c.floorSecond ? floor : wolf;
    mWolfObject->mEvents.Receive(&event);
    Step();
    EXPECT_EQ(CurrentName(mWolf), c.ends ? "Wolf_Disconcerted_State" : "Wolf_JumpUp_State");
}

// As second collider the floor ends the leap even with the airborne flag off; as first collider it
// does so only with the flag on.
INSTANTIATE_TEST_SUITE_P(Cases, WolfLeapFloorTest,
                         ::testing::Values(LeapFloorCase{"SecondOnTheGround", true, false, true},
                                           LeapFloorCase{"FirstOnTheGround", false, false, false},
                                           LeapFloorCase{"FirstInTheAir", false, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The state is an index into the switch at the top of the test, which brings the wolf there before
// the touch.
struct WolfTouchCase
{
    const char* name;
    int state;
};

void PrintTo(const WolfTouchCase& c, std::ostream* out) { *out << c.name; }

class WolfTouchTest : public WolfTest, public ::testing::WithParamInterface<WolfTouchCase>
{
};

// A catch is a moment: the snap sounds, player and wolf stand still for half
// a second, then the player respawns, once.
TEST_P(WolfTouchTest, TouchCatchesThenRespawnsThePlayerOnceAndLeavesTheWolfAlone)
{
    auto* respawns = GameObjectManager::Instance().CreateObject("listener", true)->AddComponent<RespawnListener>();
    switch (GetParam().state)
    {
    case 0: break;
    case 1: mWolf->ChangeState<Wolf_Patrol_State>(); break;
    case 2: mWolf->ChangeState<Wolf_Disconcerted_State>(); break;
    case 3:
        // Away from home, so the walk back lasts.
        mWolfObject->mTransform->mPosition.x = 200.0f;
        mWolf->ChangeState<Wolf_JumpBack_State>();
        break;
    case 4:
        // High above the floor, so the leap lasts.
        mWolfObject->mTransform->mPosition = {0.0f, 3000.0f};
        Decoy({100.0f, 3000.0f});
        mWolf->ChangeState<Wolf_JumpUp_State>();
        break;
    }
    // One frame in the chosen state before its name is noted, so that the later comparison is with
    // a state the wolf has really run in.
    Step();
    const std::string before = CurrentName(mWolf);
    // Camouflage does not help against a touch either.
    SetCamouflage(true);
    Place(WolfAt());
    Step();
    EXPECT_EQ(PlayCount("WOLF CATCH.wav"), 1);
    EXPECT_TRUE(mWolf->Catching());
    EXPECT_EQ(respawns->mCalls, 0) << "no silent cut to the checkpoint";
    const Vec2 caught = Position();
    const Vec2 wolfAt = WolfAt();
    // Counting starts at 1 because the frame of the touch has already run. The limit of 60 ends
    // the loop if no respawn ever comes.
    int frames = 1;
    while (respawns->mCalls == 0 && frames < 60)
    {
        EXPECT_EQ(Position(), caught) << "the player is held, frame " << frames;
        EXPECT_EQ(WolfAt(), wolfAt) << "the wolf stands over it, frame " << frames;
        Step();
        ++frames;
    }
    EXPECT_NEAR(frames, 30, 2) << "a beat of half a second";
    EXPECT_NEAR(Position().x, PlayerStateMachine::LastCheckpointPosition.x, 1.0f);
    EXPECT_EQ(CurrentName(mWolf), before) << "the catch leaves the wolf's state alone";
    // Another half second, as long as the first hold, gives a wrongly repeated catch time to show
    // as a second respawn or sound.
    Steps(30);
    EXPECT_EQ(respawns->mCalls, 1) << "one touch, one respawn";
    EXPECT_EQ(PlayCount("WOLF CATCH.wav"), 1);
    EXPECT_FALSE(mWolf->Catching());
    // The hold has to be undone completely: the player can be steered and falls again.
    EXPECT_FALSE(Machine()->mInputLocked);
    EXPECT_TRUE(Body()->mAffectedByGravity);
}

INSTANTIATE_TEST_SUITE_P(States, WolfTouchTest,
                         ::testing::Values(WolfTouchCase{"Idle", 0}, WolfTouchCase{"Patrol", 1},
                                           WolfTouchCase{"Disconcerted", 2}, WolfTouchCase{"JumpBack", 3},
                                           WolfTouchCase{"JumpUp", 4}),
                         [](const auto& info) { return std::string(info.param.name); });

// The patrol turns within 0.1 of either end of its span, mirrored each time, and walks
// back the other way; the sprite faces the way it walks.
TEST_F(WolfTest, PatrolTurnsAtBothEndsOfItsSpanMirroredEachTime)
{
    // The target is put 5000 below and the idle time raised to 1000, so that neither a leap nor a
    // return to idle breaks into the patrol.
    Decoy({0.0f, -5000.0f});
    mWolf->mTimeForIdle = 1000.0f;
    const float centre = mWolf->mInitGen.x;
    const float range = mWolf->mMaxMovingRange;
    mWolf->ChangeState<Wolf_Patrol_State>();
    Step();
    ASSERT_EQ(CurrentName(mWolf), "Wolf_Patrol_State");
    ASSERT_EQ(mWolf->mDirection, 1);
    ASSERT_GT(mWolfObject->mTransform->mScale.x, 0.0f);
    float lowest = WolfAt().x;
    float highest = WolfAt().x;
    std::vector<int32_t> turns;
    // Reaching both ends from the centre takes three times the range; the loop allows four and
    // stops early at the second turn.
    int32_t direction = mWolf->mDirection;
    // One span and a half: to the right end, back past the centre to the left end, and on.
    for (int frame = 0; frame < static_cast<int>(4.0f * range / mWolf->mVelocity) && turns.size() < 2; ++frame)
    {
        Step();
        lowest = std::min(lowest, WolfAt().x);
        highest = std::max(highest, WolfAt().x);
        EXPECT_EQ(mWolfObject->mTransform->mScale.x > 0.0f, mWolf->mDirection > 0) << "frame " << frame;
        if (mWolf->mDirection != direction)
        {
            direction = mWolf->mDirection;
            turns.push_back(direction);
            // The direction is already the new one, so -1 means the wolf has just left the right
            // end.
            const float end = direction < 0 ? centre + range : centre - range;
            // With range 100 around 0 and speed 2, a right turn is expected at 98 and accepted
            // from 95.9 to 100.1.
            EXPECT_NEAR(WolfAt().x, end + direction * mWolf->mVelocity, mWolf->mVelocity + 0.1f)
                << "turned at the end and stepped back";
        }
    }
    EXPECT_EQ(turns, (std::vector<int32_t>{-1, 1}));
    EXPECT_LE(highest, centre + range + mWolf->mVelocity);
    EXPECT_GE(lowest, centre - range - mWolf->mVelocity);
    EXPECT_EQ(CurrentName(mWolf), "Wolf_Patrol_State");
}
