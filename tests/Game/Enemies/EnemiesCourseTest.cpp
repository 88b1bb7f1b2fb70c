// A scripted run past one of each enemy: visible, each one gets the player by
// its own rules and resets on the respawn as it should; camouflaged, only the
// wolf does.
#include "Game/Enemies/BunnyStateMachine.h"
#include "Game/Enemies/EnemyFixture.h"
#include "Game/Enemies/SheepStateMachine.h"
#include "Game/Enemies/SlothStateMachine.h"
#include "Game/Enemies/WolfStateMachine.h"

#include <gtest/gtest.h>

namespace
{
// Frames per second, so that limits can be written in seconds.
constexpr int kSecond = 60;
}

class EnemiesCourseTest : public EnemyFixture, public ::testing::WithParamInterface<bool>
{
protected:
    void SetUp() override
    {
        EnemyFixture::SetUp();
        Start("enemies.level");
        mSheep = MachineOn<SheepStateMachine>("sheep");
        mWolf = MachineOn<WolfStateMachine>("wolf");
        mSloth = MachineOn<SlothStateMachine>("sloth");
        mBunny = MachineOn<BunnyStateMachine>("bunny");
        ASSERT_TRUE(mSheep && mWolf && mSloth && mBunny);
        // Read once the level has started, since this is the place a respawn brings the player
        // back to.
        mStart = PlayerStateMachine::LastCheckpointPosition;
        Place(mStart);
    }

    void Hide(bool camouflaged)
    {
        SetCamouflage(camouflaged);
        // One frame passes with the new camouflage before the player is put near an enemy.
        Step();
    }

    // A killed player lies 3 s in the damage state, then respawns at the start.
    void ExpectKilledThenRespawned()
    {
        // The kill has to be awaited first: a player who is not yet hurt would satisfy the second
        // wait at once. That wait allows 4 s for the 3 s in the damage state.
        ASSERT_TRUE(RunUntil([&] { return PlayerKilled(); }, 6 * kSecond));
        ASSERT_TRUE(RunUntil([&] { return StateName() != "Damage_State"; }, 4 * kSecond));
        EXPECT_NEAR(Position().x, mStart.x, 1.0f);
    }

    SheepStateMachine* mSheep = nullptr;
    WolfStateMachine* mWolf = nullptr;
    SlothStateMachine* mSloth = nullptr;
    BunnyStateMachine* mBunny = nullptr;
    Vec2 mStart;
};

TEST_P(EnemiesCourseTest, SheepNoticesAttacksAndKills)
{
    const bool camouflaged = GetParam();
    Hide(camouflaged);
    // 400 units to the left of the sheep at -3000, inside its 450-unit range and on the side it
    // faces.
    Place({-3000.0f - 400.0f, 90.0f});
    if (camouflaged)
    {
        // 54 frames, while the sheep's own test expects a visible player to be noticed within 5.
        Steps(kSecond * 9 / 10);
        EXPECT_EQ(CurrentName(mSheep), "Sheep_Idle_State");
        EXPECT_FALSE(PlayerDamaged());
        return;
    }
    ExpectKilledThenRespawned();
    EXPECT_EQ(CurrentName(mSheep), "Sheep_Idle_State");
    EXPECT_NEAR(FindObjectByName("sheep")->mTransform->mPosition.x, -3000.0f, 1e-3f);
}

TEST_P(EnemiesCourseTest, WolfRespawnsThePlayerAfterTheCatchAndKeepsItsState)
{
    Hide(GetParam());
    // Patrolling away from home, so a reset of its state or its place would show.
    GameObject* wolf = FindObjectByName("wolf");
    wolf->mTransform->mPosition.x += 200.0f;
    mWolf->ChangeState<EnemiesStates::Wolf_Patrol_State>();
    Step();
    ASSERT_EQ(CurrentName(mWolf), "Wolf_Patrol_State");
    // The catch works by touch and ignores camouflage, so both parameters share the whole test.
    Place(PositionOf(wolf));
    ASSERT_TRUE(RunUntil([&] { return PlayCount("WOLF CATCH.wav") == 1; }, 3));
    const Vec2 caughtAt = PositionOf(wolf);
    ASSERT_TRUE(RunUntil([&] { return std::abs(Position().x - mStart.x) < 1.0f; }, kSecond));
    // The wolf's catch sends the player back without going through the damage state, unlike the
    // other three enemies.
    EXPECT_FALSE(PlayerDamaged());
    EXPECT_EQ(PositionOf(wolf), caughtAt) << "the respawn does not move the wolf home";
    Step();
    EXPECT_EQ(CurrentName(mWolf), "Wolf_Patrol_State") << "nor reset its state";
    EXPECT_GT(std::abs(PositionOf(wolf).x - caughtAt.x), 0.0f) << "it patrols on from where it stood";
}

TEST_P(EnemiesCourseTest, SlothConeKillsThenItSleepsAgain)
{
    const bool camouflaged = GetParam();
    Hide(camouflaged);
    // The cone is live in this state, so the player is moved into it only after the state is
    // reached.
    ASSERT_NE(FramesUntil(mSloth, "Sloth_Warning_State", 5 * kSecond), -1);
    GameObject* cone = mSloth->mVisionObject.Get();
    Place({cone->mTransform->mPosition.x, 90.0f});
    if (camouflaged)
    {
        // The half-awake phase lasts about 4.48 s, so after one more second the sloth should still
        // be in it.
        Steps(kSecond);
        EXPECT_EQ(CurrentName(mSloth), "Sloth_Warning_State");
        EXPECT_FALSE(PlayerDamaged());
        return;
    }
    ExpectKilledThenRespawned();
    EXPECT_EQ(CurrentName(mSloth), "Sloth_Idle_State");
    EXPECT_EQ(cone->mMode, 3);
}

TEST_P(EnemiesCourseTest, BunnyWatchesAHopAttacksAndGoesHome)
{
    const bool camouflaged = GetParam();
    Hide(camouflaged);
    // The player arrives at the start of a hop, so the bunny has the whole hop to watch.
    ASSERT_NE(FramesUntil(mBunny, "BunnyJumpBegin", 5 * kSecond), -1);
    // 200 units to the right of the bunny's home at 6000, the same offset as kNear in the bunny's
    // own tests.
    Place({6200.0f, 90.0f});
    if (camouflaged)
    {
        ASSERT_NE(FramesUntil(mBunny, "BunnyJumpEnd", 3 * kSecond), -1);
        // The short limit also rules out a detour: an unanswered warning would hold the bunny for
        // about 2.4 s before its next hop.
        ASSERT_NE(FramesUntil(mBunny, "BunnyJumpBegin", kSecond), -1);
        EXPECT_FALSE(PlayerDamaged());
        return;
    }
    ASSERT_NE(FramesUntil(mBunny, "BunnyDetected", 3 * kSecond), -1);
    ExpectKilledThenRespawned();
    EXPECT_EQ(CurrentName(mBunny), "BunnyJumpBegin");
    EXPECT_NEAR(FindObjectByName("bunny")->mTransform->mPosition.x, 6000.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Player, EnemiesCourseTest, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "Camouflaged" : "Visible"); });
