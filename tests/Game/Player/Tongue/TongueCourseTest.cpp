/*
 * Plays one long session through the tongue's course to check that its parts work in sequence: a
 * pull, a catch, a checkpoint, a catch through a pipe, camouflage, an injury, a death and the
 * respawn. The steps depend on their order, because each one leaves counters, fly modes and the
 * saved position for the next. The last block compares what was gained before the checkpoint with
 * what came after it: the first is kept, the second is undone.
 */
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Transform2D.h"
#include "Game/LevelObjects/Collectibles.h"
#include "Game/Player/Head/CamouflageActive.h"
#include "Game/Player/Head/FlyComponent.h"
#include "Game/Player/Respawn/Checkpoint.h"
#include "Game/Player/States/DamageState.h"
#include "Game/Player/States/PlayerStateMachine.h"

#include "Support/TongueFixture.h"


namespace
{
class TongueCourseTest : public TongueFixture
{
protected:
    // Waits for an idle player without a tongue, then 25 more updates. At 0.016 s each that is 0.4
    // s, longer than the 0.35 s between shots, so the next click is sure to fire. A failed
    // assertion in here only leaves this helper, not the test that called it.
    void Rest()
    {
        ASSERT_TRUE(RunUntil([&] { return Tongue() == nullptr && StateName() == "Idle_State"; }, 400))
            << StateName() << " at " << Position().x << ", " << Position().y << (Tongue() ? " with a tongue" : "");
        Steps(25);
    }

    // The extra updates give the game time to react to the new place, for example to notice that
    // the player now touches the checkpoint.
    void GoTo(Vec2 position)
    {
        Place(position);
        Steps(3);
    }
};

TEST_F(TongueCourseTest, PropelCatchThroughAPipeCamouflageHurtDieAndRespawn)
{
    StartTongueCourse();

    Click(PositionOf("propulsion"));
    ASSERT_TRUE(RunUntil([&] { return StateName() == "Propulsed_State"; }, 10));
    ASSERT_TRUE(RunUntil([&] { return StateName() == "Falling_Jump_State"; }, 60));
    EXPECT_GT(Position().y, 300.0f) << "pulled up to the point";
    // The pull's speed outlasts it: this course has no ceiling to stop the flight.
    GoTo({0.0f, 90.0f});
    Rest();

    Click(PositionOf("near fly"));
    Rest();
    ASSERT_EQ(gCollectedCount, 1);
    GoTo(PositionOf("checkpoint"));
    ASSERT_EQ(gCheckpointCollectedCount, 1);
    EXPECT_EQ(PlayerStateMachine::LastCheckpointPosition, PositionOf("checkpoint"));

    GoTo({-1000.0f, 90.0f});
    Click({-1000.0f, 1000.0f});
    // The second tongue object exists only for part of the shot, so it has to be caught while it
    // is out, before Rest waits for everything to end.
    ASSERT_TRUE(RunUntil([&] { return FindObjectByName("FakeTongue") != nullptr; }, 10));
    Rest();
    EXPECT_EQ(Object("far fly")->mMode, 3) << Object("far fly")->mTransform->mPosition.x << " "
                                           << Object("far fly")->mTransform->mPosition.y;
    EXPECT_EQ(gCollectedCount, 2);
    EXPECT_EQ(gGameCollectedCount, 2);

    GoTo({0.0f, 90.0f});
    Click(PositionOf("camouflage fly"));
    Rest();
    EXPECT_TRUE(CamouflageActive);

    // ChangeState only files a request. The source set on the next line is therefore in place
    // before the state is entered at the following update.
    StateMachine* machine = Player()->GetComponent<StateMachine>();
    machine->ChangeState<PlayerSM::Damage_State>();
    machine->GetState<PlayerSM::Damage_State>()->mDamageSource = Object("steam");
    ASSERT_TRUE(RunUntil([&] { return StateName() == "Damage_State"; }, 3));
    ASSERT_TRUE(RunUntil([&] { return StateName() == "Idle_State"; }, 400));
    EXPECT_EQ(PlayCount("damage.wav"), 1);

    machine->ChangeState<PlayerSM::Damage_State>();
    // The same order applies here: with no hits left at the moment of entry, the state takes the
    // path that creates DeadPlayer.
    machine->GetState<PlayerSM::Damage_State>()->mHitsLeft = 0;
    ASSERT_TRUE(RunUntil([&] { return StateName() == "Damage_State"; }, 3));
    EXPECT_TRUE(FindObjectByName("DeadPlayer"));
    ASSERT_TRUE(RunUntil([&] { return StateName() == "Idle_State"; }, 400));
    Step();

    EXPECT_NEAR(Position().x, 900.0f, 0.01f) << "back at the checkpoint";
    // Two flies had been counted before the death. The near one was caught before the checkpoint
    // and stays, the far one came later and is taken back, leaving 1.
    EXPECT_EQ(gCollectedCount, 1) << "the pipe fly was caught after the checkpoint";
    EXPECT_EQ(gGameCollectedCount, 1);
    EXPECT_EQ(Object("near fly")->mMode, 3) << "caught before the checkpoint: stays collected";
    // The far fly is loose again and stands at its starting place, so it can be caught a second
    // time.
    EXPECT_EQ(Object("far fly")->mMode, 0);
    EXPECT_EQ(Object("far fly")->mTransform->mPosition, (Vec2{2200.0f, 600.0f}));
    EXPECT_FALSE(CamouflageActive);
    EXPECT_EQ(Object("camouflage fly")->mMode, 0) << "the stored camouflage fly is back";
    EXPECT_EQ(machine->GetState<PlayerSM::Damage_State>()->mHitsLeft, 1);
    EXPECT_EQ(AlphaOf("player"), 1.0f);
}
}
