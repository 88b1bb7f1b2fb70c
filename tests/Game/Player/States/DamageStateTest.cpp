/*
 * Covers what a hit does to the player: a hurt that knocks it away, a death that leaves a corpse,
 * and the short protection from the hazard that has just hurt it. Hits are made by asking for the
 * damage state and then filling in its source or its remaining hits, or through the hazards' own
 * hit function. The state is entered in the next step, and the remaining hits then decide between
 * hurt and death. Landing or the damage timer ends the state, but only a respawn gives the hit
 * back.
 */
#include "Game/Player/States/DamageState.h"

#include "Engine/Graphics/GraphicsComponents/AnimComp.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/Transform2D.h"
#include "Game/LevelObjects/HazardHit.h"
#include "Game/Player/Head/HeadComponent.h"
#include "Game/Player/States/HitGrace.h"
#include "Game/UI/AlphaBlink.h"

#include "Support/RecordingComponents.h"
#include "Support/TongueFixture.h"

#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace
{
// Starts each test on the tongue course with an empty list of visited states, and adds helpers to
// hurt or kill the player and count corpses.
class DamageStateTest : public TongueFixture
{
protected:
    void SetUp() override
    {
        TongueFixture::SetUp();
        StartTongueCourse();
        ClearVisits();
    }

    // The way hazards do it: the request, then the source or the kill on the state.
    PlayerSM::Damage_State* Hurt(GameObject* source)
    {
        StateMachine* machine = Player()->GetComponent<StateMachine>();
        machine->ChangeState<PlayerSM::Damage_State>();
        auto* state = machine->GetState<PlayerSM::Damage_State>();
        // Set after the request and still in time, since the state is not entered before the next
        // step.
        state->mDamageSource = source;
        return state;
    }

    PlayerSM::Damage_State* Kill()
    {
        StateMachine* machine = Player()->GetComponent<StateMachine>();
        machine->ChangeState<PlayerSM::Damage_State>();
        auto* state = machine->GetState<PlayerSM::Damage_State>();
        // With no hits left when it is entered, the state takes the hit as a death.
        state->mHitsLeft = 0;
        return state;
    }

    int LiveCorpses() const
    {
        int count = 0;
        // Killed objects can stay in the list for a while, so only live ones are counted;
        // otherwise a replaced corpse could be counted beside the new one.
        for (const auto& object : GameObjectManager::Instance().mObjects)
            if (object->mAlive && object->mName == "DeadPlayer")
                ++count;
        return count;
    }

    HeadComponent* Head() const { return Player()->GetComponent<HeadComponent>(); }
};

TEST_F(DamageStateTest, AHurtKnocksAwayBlinksAndStandsOnLandingThenTheNextHurtKills)
{
    // A short hop, so the landing comes before the damage time runs out.
    Body()->mGravity = {0.0f, -2500.0f};
    PlayerSM::Damage_State* state = Hurt(Object("steam"));
    Step();
    ASSERT_EQ(StateName(), "Damage_State");
    EXPECT_FLOAT_EQ(Body()->mVelocity.x, 600.0f) << "the steam is on the left";
    EXPECT_GT(Body()->mVelocity.y, 900.0f);
    // The only hit is spent on entering the state, which is why the second hurt further down kills
    // without the test touching this count.
    EXPECT_EQ(state->mHitsLeft, 0);
    EXPECT_EQ(PlayCount("damage.wav"), 1);
    ASSERT_TRUE(Player()->GetComponent<AlphaBlink>());
    EXPECT_TRUE(Player()->GetComponent<AlphaBlink>()->mActive);
    EXPECT_TRUE(Head()->mMirrorPlayerAlpha);
    EXPECT_TRUE(Head()->mHideThrowHead);

    // Blinking: the body itself goes out and back in, and the head with it.
    std::set<float> bodyAlphas;
    // The sets keep just the different values seen. Finding exactly 0 and 1 shows that the
    // blinking switches fully on and off, with nothing in between.
    std::set<float> headAlphas;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (StateName() == "Damage_State")
            {
                bodyAlphas.insert(AlphaOf("player"));
                headAlphas.insert(AlphaOf("PlayerHead"));
            }
            return StateName() == "Idle_State";
        },
        120))
        << "lands and stands";
    EXPECT_EQ(bodyAlphas, (std::set<float>{0.0f, 1.0f}));
    EXPECT_EQ(headAlphas, (std::set<float>{0.0f, 1.0f}));
    // Time was left, so it was the landing and not the timer that ended the state.
    EXPECT_LT(state->mDamageTimer, state->mDamageTime);
    EXPECT_EQ(state->mHitsLeft, 0) << "landing gives no hit back";
    // The grace against the steam goes on blinking past the landing, then stops.
    EXPECT_TRUE(Player()->GetComponent<AlphaBlink>()->mActive);
    EXPECT_TRUE(Head()->mMirrorPlayerAlpha);
    // The second hurt has to wait for this: while the grace lasts, the same steam would do
    // nothing.
    ASSERT_TRUE(RunUntil([&] { return !Player()->GetComponent<AlphaBlink>()->mActive; }, 120));
    EXPECT_FALSE(Head()->mMirrorPlayerAlpha);

    Steps(5);
    Hurt(Object("steam"));
    Step();
    EXPECT_EQ(PlayCount("MUSICA MUERTE.wav"), 1) << "no hits left: the second hurt kills";
    EXPECT_EQ(LiveCorpses(), 1);
}

// Knocked where there is nothing to land on, a hurt player (no hit left after the hurt)
// is brought back when the 3 s run out: at the last checkpoint, standing, with its one
// hit back, and without the corpse a death makes.
TEST_F(DamageStateTest, AHurtPlayerWhoNeverLandsIsRespawnedAfterThreeSeconds)
{
    auto* respawns = GameObjectManager::Instance().CreateObject("listener", true)->AddComponent<RespawnListener>();
    Place({0.0f, 20000.0f});
    // Without gravity the player stays up there, so only the timer can end the state.
    Body()->mAffectedByGravity = false;
    // Off the floor first, so that contact's end has been seen.
    Steps(2);
    PlayerSM::Damage_State* state = Hurt(Object("steam"));
    Step();
    ASSERT_EQ(StateName(), "Damage_State");
    ASSERT_EQ(state->mHitsLeft, 0);
    EXPECT_EQ(PlayCount("damage.wav"), 1) << "a hurt, not a death";
    // Takes away the speed of the knock, so the player hangs where it is until the time is up.
    Body()->mVelocity = {0.0f, 0.0f};
    ClearVisits();
    // Starts at 1 because the step that entered the state has already run one frame of it.
    int frames = 1;
    while (StateName() == "Damage_State" && frames < 400)
    {
        Step();
        ++frames;
        // Three seconds are 180 frames and the check below allows 3 either way, so the respawn may
        // come from frame 177 on. Stopping at 170 keeps the height check clear of it.
        if (frames < 170)
        {
            ASSERT_GT(Position().y, 19000.0f) << "still in the air at frame " << frames;
        }
    }
    EXPECT_EQ(StateName(), "Idle_State");
    EXPECT_NEAR(frames / 60.0f, 3.0f, 3.0f / 60.0f) << frames << " frames";
    EXPECT_EQ(mVisited, (std::vector<std::string>{"Idle_State"}));
    EXPECT_EQ(respawns->mCalls, 1);
    EXPECT_NEAR(Position().x, PlayerStateMachine::LastCheckpointPosition.x, 1.0f);
    EXPECT_NEAR(Position().y, PlayerStateMachine::LastCheckpointPosition.y, 1.0f);
    // The respawn gives the hit back, unlike the landing in the test before.
    EXPECT_EQ(state->mHitsLeft, 1);
    EXPECT_EQ(LiveCorpses(), 0);
    EXPECT_EQ(PlayCount("MUSICA MUERTE.wav"), 0);
    EXPECT_FALSE(Player()->GetComponent<AlphaBlink>()->mActive);
}

TEST_F(DamageStateTest, AKillFreezesHidesMakesACorpseAndRespawnsAtTheCheckpoint)
{
    PlayerStateMachine::LastCheckpointPosition = {600.0f, 90.0f};
    Place({100.0f, 200.0f});
    Step();
    // Placed a second time because the step in between, which takes the player off the floor, also
    // lets it fall a little.
    Place({100.0f, 200.0f});
    Body()->mVelocity = {300.0f, 200.0f};
    PlayerSM::Damage_State* state = Kill();
    Step();
    EXPECT_FALSE(Body()->mAffectedByGravity);
    EXPECT_EQ(Body()->mVelocity, (Vec2{0.0f, 0.0f}));
    EXPECT_EQ(Player()->GetComponent<Graphics::AnimComp>()->mColor.w, 0.0f);
    EXPECT_TRUE(Head()->mHideAll);
    GameObject* corpse = FindObjectByName("DeadPlayer");
    ASSERT_TRUE(corpse);
    // The body moved once with its old velocity before the state stopped it.
    const Vec2 frozen = Position();
    // The corpse starts where the player was frozen and goes straight up, so x stays exactly the
    // same.
    EXPECT_EQ(corpse->mTransform->mPosition.x, frozen.x);
    EXPECT_GT(corpse->mTransform->mPosition.y, frozen.y) << "its first step at 1400 upwards";
    EXPECT_EQ(PlayCount("MUSICA MUERTE.wav"), 1);
    Steps(2);
    EXPECT_EQ(AlphaOf("player"), 0.0f) << "still hidden, camouflage or not";
    EXPECT_EQ(AlphaOf("PlayerHead"), 0.0f);
    EXPECT_EQ(AlphaOf("ThrowHead"), 0.0f);
    EXPECT_GT(corpse->mTransform->mPosition.y, 200.0f) << "launched upwards";
    EXPECT_EQ(Position(), frozen) << "frozen in place";

    ASSERT_TRUE(RunUntil([&] { return StateName() == "Idle_State"; }, 400));
    EXPECT_NEAR(Position().x, 600.0f, 0.01f);
    EXPECT_NEAR(Position().y, 90.0f, 1.0f);
    EXPECT_EQ(state->mHitsLeft, 1);
    EXPECT_TRUE(Body()->mAffectedByGravity);
    EXPECT_FALSE(Head()->mHideAll);
    // The timer ran its full length: a death waits it out, where a hurt can end early by landing.
    EXPECT_GE(state->mDamageTimer, state->mDamageTime);
    Step();
    EXPECT_EQ(AlphaOf("player"), 1.0f) << "visible again";
    EXPECT_EQ(AlphaOf("PlayerHead"), 1.0f);
}

TEST_F(DamageStateTest, ASecondDeathReplacesTheCorpse)
{
    Kill();
    Step();
    GameObject* first = FindObjectByName("DeadPlayer");
    ASSERT_TRUE(first);
    // The first death has to be over, respawn included, so that the next kill is a death of its
    // own.
    ASSERT_TRUE(RunUntil([&] { return StateName() == "Idle_State"; }, 400));
    Kill();
    Steps(2);
    EXPECT_EQ(LiveCorpses(), 1);
    EXPECT_NE(FindObjectByName("DeadPlayer"), nullptr);
    EXPECT_EQ(PlayCount("MUSICA MUERTE.wav"), 2);
}

// One second hit: whether it comes from the hazard that hurt first, whether it is lethal, when it
// comes, and whether the player should die of it.
struct SecondHitCase
{
    const char* mName;
    bool mSameSource;
    bool mLethal;
    // Frames between the first hurt and the second hit.
    int mAfter;
    bool mKills;
};

void PrintTo(const SecondHitCase& c, std::ostream* out) { *out << c.mName; }

class DamageGraceTest : public DamageStateTest, public ::testing::WithParamInterface<SecondHitCase>
{
};

// After a hurt the same hazard is harmless for a second (the player blinks
// meanwhile); another hazard, a kill, or the same one after the second, kill.
TEST_P(DamageGraceTest, TheHazardThatHurtIsHarmlessForASecond)
{
    const SecondHitCase& c = GetParam();
    // Strong gravity brings the player down within the 40 frames of the earliest second hit, so it
    // is out of the damage state by then.
    Body()->mGravity = {0.0f, -6000.0f};
    GameObject* steam = Object("steam");
    GameObject* other = GameObjectManager::Instance().CreateObject("other vent", true);
    // Both hazards are in the same spot, so only which object it is can make a difference, not
    // where it is.
    other->mTransform->mPosition = steam->mTransform->mPosition;
    Collider* body = Player()->GetComponent<Collider>();
    HitPlayer(body, steam, false);
    Step();
    ASSERT_EQ(StateName(), "Damage_State");
    ASSERT_EQ(Machine()->GetState<PlayerSM::Damage_State>()->mHitsLeft, 0);
    Steps(c.mAfter);
    ASSERT_NE(StateName(), "Damage_State") << "landed before the second hit";
    // The second lasts 60 frames: a hit after 40 finds the shield up, one after 70 finds it gone.
    EXPECT_EQ(HitGrace::Shields(Player(), steam), c.mAfter < 60);
    HitPlayer(body, c.mSameSource ? steam : other, c.mLethal);
    Steps(2);
    EXPECT_EQ(PlayCount("MUSICA MUERTE.wav"), c.mKills ? 1 : 0);
    // A dying player is still in the damage state two steps later; a harmless hit never puts it
    // there.
    EXPECT_EQ(StateName() == "Damage_State", c.mKills);
    EXPECT_EQ(PlayCount("damage.wav"), 1) << "no second hurt sound either way";
}

// The last case uses the same source as the first and the same delay, so the lethal flag alone
// makes it kill.
INSTANTIATE_TEST_SUITE_P(Cases, DamageGraceTest,
                         ::testing::Values(SecondHitCase{"SameSourceWithinTheSecond", true, false, 40, false},
                                           SecondHitCase{"SameSourceAfterTheSecond", true, false, 70, true},
                                           SecondHitCase{"OtherSourceWithinTheSecond", false, false, 40, true},
                                           SecondHitCase{"KillWithinTheSecond", true, true, 40, true}),
                         [](const auto& info) { return std::string(info.param.mName); });
}
