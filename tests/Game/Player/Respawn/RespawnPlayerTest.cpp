/*
 * Checks what a respawn puts back: the catch counters, the player's place, motion and input, and
 * the camouflage. The tests first spoil that state on a running course, then call the respawn
 * directly, without a death before it. Most results are read straight after the call; the idle
 * state and the sprites' opacity are read after one more step.
 */
#include "Game/Player/Respawn/RespawnPlayer.h"

#include "Engine/Messaging/EventDispatcher.h"
#include "Engine/Messaging/Events.h"
#include "Engine/Physics/RigidBody.h"
#include "Game/LevelObjects/Collectibles.h"
#include "Game/Player/Head/CamouflageActive.h"
#include "Game/Player/Head/CamouflageComponent.h"
#include "Game/Player/Respawn/Checkpoint.h"
#include "Game/Player/States/PlayerStateMachine.h"

#include "Support/TongueFixture.h"

#include <memory>
#include <ostream>

namespace
{
class RespawnPlayerTest : public TongueFixture
{
protected:
    void SetUp() override
    {
        TongueFixture::SetUp();
        StartTongueCourse();
    }
};

// Counters before and after one respawn. The level's count goes back to the snapshot and the
// game's count loses the same number: with a snapshot of 1 and counts of 3 and 3, two catches are
// lost and both end at 1.
struct RollbackCase
{
    int mSnapshot;
    int mCollected;
    int mGameCollected;
    int mCollectedAfter;
    int mGameCollectedAfter;
};

void PrintTo(const RollbackCase& c, std::ostream* os)
{
    *os << "snapshot " << c.mSnapshot << ", collected " << c.mCollected << " of " << c.mGameCollected;
}

class RespawnRollbackTest : public RespawnPlayerTest, public ::testing::WithParamInterface<RollbackCase>
{
};

TEST_P(RespawnRollbackTest, CatchesSinceTheCheckpointAreTakenFromBothCounters)
{
    const RollbackCase c = GetParam();
    // Set here and not before the course starts, since starting it puts gCollectedCount back to 0.
    gCheckpointCollectedCount = c.mSnapshot;
    gCollectedCount = c.mCollected;
    gGameCollectedCount = c.mGameCollected;
    RespawnPlayer();
    EXPECT_EQ(gCollectedCount, c.mCollectedAfter);
    EXPECT_EQ(gGameCollectedCount, c.mGameCollectedAfter);
}

INSTANTIATE_TEST_SUITE_P(Counters, RespawnRollbackTest,
                         ::testing::Values(RollbackCase{0, 0, 0, 0, 0}, RollbackCase{0, 2, 5, 0, 3},
                                           RollbackCase{2, 2, 7, 2, 7}, RollbackCase{1, 3, 3, 1, 1}));

TEST_F(RespawnPlayerTest, ResetsThePlayerAtTheCheckpointAndTellsEveryone)
{
    struct Listener
    {
        int mCount = 0;
        void OnRespawn(OnPlayerRespawn*) { ++mCount; }
    } listener;
    GameObject* steam = Object("steam");
    // The handler is registered with a weak pointer to this token, so the token is kept until the
    // end of the test. Its value does not matter.
    auto alive = std::make_shared<int>(0);
    steam->mEvents.RegisterHandler(&listener, &Listener::OnRespawn, std::weak_ptr<const void>(alive));
    EventDispatcher::Instance().Subscribe(&steam->mEvents, Messaging::KeyOf<OnPlayerRespawn>());

    PlayerStateMachine::LastCheckpointPosition = {700.0f, 90.0f};
    Machine()->mInputLocked = true;
    Body()->mVelocity = {50.0f, 60.0f};
    Body()->mAffectedByGravity = false;
    Place({-200.0f, 500.0f});
    // Given again after the move, so the zero speed expected below is the respawn's work whatever
    // placing the player does to it.
    Body()->mVelocity = {50.0f, 60.0f};
    RespawnPlayer();
    EXPECT_FALSE(Machine()->mInputLocked);
    EXPECT_EQ(Position(), (Vec2{700.0f, 90.0f}));
    EXPECT_EQ(Body()->mVelocity, (Vec2{0.0f, 0.0f}));
    EXPECT_TRUE(Body()->mAffectedByGravity);
    // Read before any step: the event arrives during the call itself.
    EXPECT_EQ(listener.mCount, 1);
    Step();
    EXPECT_EQ(StateName(), "Idle_State");
}

TEST_F(RespawnPlayerTest, EndsTheCamouflage)
{
    auto* camouflage = Player()->GetComponent<CamouflageComponent>();
    camouflage->mActive = true;
    Step();
    ASSERT_TRUE(CamouflageActive);
    ASSERT_FLOAT_EQ(AlphaOf("player"), 0.5f);
    RespawnPlayer();
    EXPECT_FALSE(CamouflageActive);
    EXPECT_FALSE(camouflage->mActive);
    // A step is run before looking again, because a component left active would switch the
    // camouflage back on in its update.
    Step();
    EXPECT_FALSE(CamouflageActive);
    EXPECT_EQ(AlphaOf("player"), 1.0f);
    EXPECT_EQ(AlphaOf("PlayerHead"), 1.0f);
}

TEST_F(RespawnPlayerTest, ANewLevelStartsWithoutTheLastLevelsSnapshot)
{
    // Left over from a checkpoint in the previous level, with the whole game's catches.
    gCheckpointCollectedCount = 4;
    gGameCollectedCount = 4;
    StartTongueCourse();
    ASSERT_EQ(gCollectedCount, 0);
    // A snapshot of 4 that outlived the level change would put the level's count at 4, though
    // nothing has been caught in it.
    RespawnPlayer();
    EXPECT_EQ(gCollectedCount, 0);
    EXPECT_EQ(gGameCollectedCount, 4) << "earlier levels' catches stay";
}
}
