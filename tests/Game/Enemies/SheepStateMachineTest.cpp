/*
 * Puts one sheep enemy through idling, patrolling, noticing and attacking, and checks what moves
 * it from one to the next. Tests place the player at an offset from the sheep, or force a state,
 * and then step until a named state is current. Direction, camouflage and the idle timer are
 * written straight into the game's objects to isolate one rule at a time. Entering idle from the
 * attack starts a cooldown, so the order in which states are forced matters.
 */
#include "Game/Enemies/SheepStateMachine.h"

#include "Engine/Audio/SoundVoice.h"
#include "Engine/Graphics/GraphicsComponents/AnimComp.h"
#include "Game/Enemies/EnemyFixture.h"
#include "Game/Player/Respawn/RespawnPlayer.h"

#include <gtest/gtest.h>

using namespace EnemiesStates;

namespace
{
constexpr float kFps = 60.0f;
}

class SheepTest : public EnemyFixture
{
protected:
    void SetUp() override
    {
        EnemyFixture::SetUp();
        Start("sheep.level");
        mSheep = MachineOn<SheepStateMachine>("sheep");
        ASSERT_NE(mSheep, nullptr);
        mSheepObject = FindObjectByName("sheep");
    }

    template <typename T>
    void Force()
    {
        // The change is only requested here; the Step that follows enters the state.
        mSheep->ChangeState<T>();
        Step();
    }

    Vec2 SheepAt() const { return PositionOf(mSheepObject); }

    SheepStateMachine* mSheep = nullptr;
    GameObject* mSheepObject = nullptr;
};

TEST_F(SheepTest, StartsIdleAtItsSpawnFacingLeft)
{
    EXPECT_EQ(CurrentName(mSheep), "Sheep_Idle_State");
    EXPECT_EQ(mSheep->m_name, "SheepStateMachine");
    EXPECT_FLOAT_EQ(SheepAt().x, 0.0f);
    EXPECT_FLOAT_EQ(mSheep->mInitialPos.y, 100.0f);
    EXPECT_EQ(mSheep->mDirection, -1);
    ASSERT_NE(mSheep->mStepsSound, nullptr);
    // The footstep sound exists from the start and stays paused until the sheep patrols.
    EXPECT_TRUE(mSheep->mStepsSound->mPaused);
}

struct SightCase
{
    const char* name;
    Vec2 offset;
    int direction;
    bool camouflaged;
    bool seen;
};

class SheepSightTest : public SheepTest, public ::testing::WithParamInterface<SightCase>
{
};

TEST_P(SheepSightTest, SeesByDistanceFacingCamouflageAndHeight)
{
    const SightCase& c = GetParam();
    // Set directly, with no frame before the sight check, so the sheep cannot turn or react in
    // between.
    mSheep->mDirection = c.direction;
    // The player's y scale is 180, the sheep's 200: level ground puts the player 10 units "higher".
    PlayerTransform()->mPosition = {SheepAt().x + c.offset.x, SheepAt().y + c.offset.y};
    CamouflageActive = c.camouflaged;
    EXPECT_EQ(mSheep->CanSeePlayer(mSheepObject), c.seen);
}

// The range excludes 450 and a player at the same x counts as in front. On level ground the
// centres are 90 and 100, an offset of -10, so the height limit at -20 leaves 10 units below that:
// -20.0 is seen and -20.1 is not. Being 300 units above does not hide the player.
INSTANTIATE_TEST_SUITE_P(
    Cases, SheepSightTest,
    ::testing::Values(SightCase{"JustInsideLeft", {-449.9f, 0.0f}, -1, false, true},
                      SightCase{"ExactlyAtRangeLeft", {-450.0f, 0.0f}, -1, false, false},
                      SightCase{"Behind", {100.0f, 0.0f}, -1, false, false},
                      SightCase{"InFrontFacingRight", {449.0f, 0.0f}, 1, false, true},
                      SightCase{"LevelWithIt", {0.0f, 0.0f}, -1, false, true},
                      SightCase{"Camouflaged", {-100.0f, 0.0f}, -1, true, false},
                      SightCase{"FeetLowerThanTheSheeps", {-100.0f, -20.1f}, -1, false, false},
                      SightCase{"FeetJustLevel", {-100.0f, -20.0f}, -1, false, true},
                      SightCase{"Above", {-100.0f, 300.0f}, -1, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct TouchCase
{
    const char* name;
    int state;
};

class SheepTouchTest : public SheepTest, public ::testing::WithParamInterface<TouchCase>
{
};

TEST_P(SheepTouchTest, TouchStartsTheAttackAtOnce)
{
    switch (GetParam().state)
    {
    // Start has already left the sheep idle, with no attack behind it.
    case 0: break;
    case 1: Force<Sheep_Patrol_State>(); break;
    case 2:
        Force<Sheep_Detection_State>();
        break;
    case 3:
        // Idle after an attack: the cooldown is running.
        Force<Sheep_Detected_State>();
        // Idle has to be entered from the attack, as that is what starts the cooldown. The
        // assertion makes sure the case really tests a touch during it.
        Force<Sheep_Idle_State>();
        ASSERT_TRUE(mSheep->GetState<Sheep_Idle_State>()->mCooldownActive);
        break;
    }
    ClearVisits();
    Place(SheepAt());
    // Noticing alone takes more than 1.58 s, so reaching the attack within 3 frames shows that it
    // was cut short.
    ASSERT_NE(FramesUntil(mSheep, "Sheep_Detected_State", 3), -1);
    // The noticing animation is skipped.
    EXPECT_EQ(FindObjectByName("sheepQuestion")->GetComponent<Graphics::AnimComp>()->mAtlasName,
              "Exclamation animation.png");
}

INSTANTIATE_TEST_SUITE_P(States, SheepTouchTest,
                         ::testing::Values(TouchCase{"Idle", 0}, TouchCase{"Patrol", 1}, TouchCase{"Detection", 2},
                                           TouchCase{"IdleCooldown", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SheepTest, NoticesThenAttacksAndKillsOnTheLastAttackFrame)
{
    // Ahead of the sheep, which starts facing left, and within its 450-unit range but too far for
    // a touch.
    Place({SheepAt().x - 300.0f, 90.0f});
    const int noticing = FramesUntil(mSheep, "Sheep_Detection_State", 5);
    ASSERT_NE(noticing, -1);
    EXPECT_EQ(LiveObjectsNamed("sheepQuestion"), 1);
    // 1.58 s of noticing animation, the first 0.72 s of bubble, plus a frame per cell.
    const int attack = FramesUntil(mSheep, "Sheep_Detected_State", 200);
    ASSERT_NE(attack, -1);
    EXPECT_GT(attack / kFps, 1.58f);
    EXPECT_LT(attack / kFps, 2.2f);
    // Entering the attack does no harm yet; the kill comes later in the same attack.
    EXPECT_FALSE(PlayerDamaged());
    ASSERT_TRUE(RunUntil([&] { return PlayerKilled(); }, 120));
    EXPECT_EQ(Damage()->mHitsLeft, 0);
    Steps(2);
    // The bubble of the noticing phase is still the single one, so the attack must not leave a
    // second beside it.
    EXPECT_EQ(LiveObjectsNamed("sheepQuestion"), 1);
}

struct NoticeCase
{
    const char* name;
    bool camouflageWhileNoticing;
    const char* outcome;
};

class SheepNoticeTest : public SheepTest, public ::testing::WithParamInterface<NoticeCase>
{
};

TEST_P(SheepNoticeTest, LeavingWhileNoticingGivesUpUnlessCamouflaged)
{
    Place({SheepAt().x - 300.0f, 90.0f});
    ASSERT_NE(FramesUntil(mSheep, "Sheep_Detection_State", 5), -1);
    // Camouflage goes on before the player leaves, so the sheep never has a visible player out of
    // range in that case. It then carries on to the attack instead of giving up.
    SetCamouflage(GetParam().camouflageWhileNoticing);
    Place({SheepAt().x - 2000.0f, 90.0f});
    std::string outcome;
    // The condition stores the name as it checks it, so outcome ends up as the first state after
    // noticing, or as the noticing state itself if 200 frames pass.
    RunUntil([&] {
        outcome = CurrentName(mSheep);
        return outcome != "Sheep_Detection_State";
    }, 200);
    EXPECT_EQ(outcome, GetParam().outcome);
}

INSTANTIATE_TEST_SUITE_P(Cases, SheepNoticeTest,
                         ::testing::Values(NoticeCase{"Visible", false, "Sheep_Patrol_State"},
                                           NoticeCase{"Camouflaged", true, "Sheep_Detected_State"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SheepTest, PatrolWalksTowardsACamouflagedPlayerWithoutNoticing)
{
    Place({SheepAt().x - 400.0f, 90.0f});
    SetCamouflage(true);
    Force<Sheep_Patrol_State>();
    // Long enough that the sheep does not go idle by itself during the walk.
    mSheep->mTimeForIdle = 100.0f;
    // Close enough to be seen all the way, stopping short of a touch.
    for (int i = 0; i < 60; ++i)
    {
        Step();
        ASSERT_EQ(CurrentName(mSheep), "Sheep_Patrol_State") << "frame " << i;
    }
    // 60 frames at 3.5 units make 210, which passes -200 and still leaves nearly 190 units to the
    // player at -400.
    EXPECT_LT(SheepAt().x, -200.0f);
    SetCamouflage(false);
    EXPECT_NE(FramesUntil(mSheep, "Sheep_Detection_State", 3), -1);
}

TEST_F(SheepTest, PatrolTurnsAtTheSpanEdgesAndPlaysFootsteps)
{
    // Far outside the sheep's range, so the patrol is not broken off by noticing the player.
    Place({5000.0f, 90.0f});
    mSheep->mTimeForIdle = 1000.0f;
    Force<Sheep_Patrol_State>();
    EXPECT_FALSE(mSheep->mStepsSound->mPaused);
    float lowest = 0.0f;
    float highest = 0.0f;
    std::vector<float> turns;
    int direction = mSheep->mDirection;
    // Two full crossings of the 1700-unit span at 3.5 per frame.
    for (int i = 0; i < 1100; ++i)
    {
        const float before = SheepAt().x;
        Step();
        lowest = std::min(lowest, SheepAt().x);
        highest = std::max(highest, SheepAt().x);
        if (mSheep->mDirection != direction)
        {
            // The position before the step is the one at which the sheep decided to turn.
            turns.push_back(before);
            direction = mSheep->mDirection;
            // Facing +1 is drawn mirrored.
            EXPECT_EQ(mSheepObject->mTransform->mScale.x < 0.0f, direction == 1);
        }
    }
    // The sheep may step past an edge before it turns, hence one step of 3.5 on either side.
    EXPECT_GE(lowest, -850.0f - 3.5f);
    EXPECT_LE(highest, 850.0f + 3.5f);
    // From the middle the first edge is about 243 frames away (850 / 3.5) and a crossing takes
    // about 486, so turns fall near frames 243 and 729 and the third would come after 1100.
    ASSERT_GE(turns.size(), 2u);
    for (float x : turns)
        EXPECT_LT(std::abs(std::abs(x) - 850.0f), 3.6f) << x;
    Force<Sheep_Idle_State>();
    EXPECT_TRUE(mSheep->mStepsSound->mPaused);
    // Idle draws the sheep unmirrored again, whichever way it last walked.
    EXPECT_GT(mSheepObject->mTransform->mScale.x, 0.0f);
}

TEST_F(SheepTest, IgnoresThePlayerForFourSecondsAfterAnAttack)
{
    // Passing through the attack is what starts the cooldown. The player then stands in plain
    // sight, so the frames counted are the time the sheep ignores them.
    Force<Sheep_Detected_State>();
    Force<Sheep_Idle_State>();
    Place({SheepAt().x - 300.0f, 90.0f});
    const int frames = FramesUntil(mSheep, "Sheep_Detection_State", 400);
    ASSERT_NE(frames, -1);
    EXPECT_NEAR(frames / kFps, 4.0f, 2.5f / kFps);
}

TEST_F(SheepTest, RespawnDuringTheAttackResetsTheSheep)
{
    // Facing right, away from the default, so that the reset of direction and mirroring shows.
    mSheep->mDirection = 1;
    Force<Sheep_Detected_State>();
    ASSERT_LT(mSheepObject->mTransform->mScale.x, 0.0f);
    GameObject* bubble = FindObjectByName("sheepQuestion");
    ASSERT_NE(bubble, nullptr);
    // Placed to the left of the centre: the x scale is negative while mirrored.
    EXPECT_LT(PositionOf(bubble).x, SheepAt().x);
    // Moved off its spawn so that the return to mInitialPos can be told from never having left.
    mSheepObject->mTransform->mPosition.x = 321.0f;
    RespawnPlayer();
    Step();
    EXPECT_EQ(CurrentName(mSheep), "Sheep_Idle_State");
    EXPECT_EQ(SheepAt().x, mSheep->mInitialPos.x);
    EXPECT_EQ(mSheep->mDirection, -1);
    EXPECT_GT(mSheepObject->mTransform->mScale.x, 0.0f);
    EXPECT_FALSE(mSheepObject->GetComponent<Graphics::AnimComp>()->mFlipped);
    EXPECT_EQ(LiveObjectsNamed("sheepQuestion"), 0);
    // The respawn leads to idle from the attack, so the cooldown runs here as well.
    EXPECT_TRUE(mSheep->GetState<Sheep_Idle_State>()->mCooldownActive);
}
