/*
 * Checks a sloth enemy that sleeps, turns over and half wakes in a cycle, with a vision cone that
 * is live while it is half awake. Its three companion objects, the cone, the Z and the exclamation
 * bubble, are either found in the level by ID or made by the sloth, and several tests make sure
 * they stay single across state changes. Each test picks its level with StartOn first, because the
 * sloth pointers are null until then. States are then forced or awaited, and the results are read
 * from the cone, the bubble and the player's damage state.
 */
#include "Game/Enemies/SlothStateMachine.h"

#include "Engine/Graphics/GraphicsComponents/AnimComp.h"
#include "Engine/Graphics/GraphicsComponents/Renderable.h"
#include "Engine/Physics/Collider.h"
#include "Game/Enemies/Detector.h"
#include "Game/Enemies/EnemyFixture.h"
#include "Game/Player/Respawn/RespawnPlayer.h"
#include "Game/Player/States/PlayerGroundStates.h"

#include <gtest/gtest.h>

using namespace EnemiesStates;

class SlothTest : public EnemyFixture
{
protected:
    void StartOn(const std::string& level)
    {
        Start(level);
        mSloth = MachineOn<SlothStateMachine>("sloth");
        ASSERT_NE(mSloth, nullptr);
        mSlothObject = FindObjectByName("sloth");
    }

    template <typename T>
    void Force()
    {
        mSloth->ChangeState<T>();
        Step();
    }

    // Null when the level names a cone that does not exist, so the callers that use its result
    // directly need a level with a cone.
    GameObject* Cone() const { return mSloth->mVisionObject.Get(); }
    Graphics::Renderable* ConeSprite() const { return Cone()->GetComponent<Graphics::Renderable>(); }

    SlothStateMachine* mSloth = nullptr;
    GameObject* mSlothObject = nullptr;
};

struct CompanionCase
{
    const char* name;
    const char* level;
    uint64_t exclamationId;
    uint64_t visionId;
    uint64_t zId;
};

class SlothCompanionTest : public SlothTest, public ::testing::WithParamInterface<CompanionCase>
{
};

TEST_P(SlothCompanionTest, CompanionsAreFoundOrMadeOnceAndReused)
{
    const CompanionCase& c = GetParam();
    StartOn(c.level);
    // The second round comes after both sleep states have been entered again, which must reuse the
    // same objects instead of making more.
    for (int round = 0; round < 2; ++round)
    {
        for (const char* name : {"Z", "detector", "slothExclamation"})
            EXPECT_EQ(LiveObjectsNamed(name), 1) << name << " round " << round;
        GameObject* exclamation = mSloth->mExclamationObject.Get();
        ASSERT_NE(exclamation, nullptr);
        ASSERT_NE(Cone(), nullptr);
        ASSERT_NE(mSloth->mZObject.Get(), nullptr);
        EXPECT_EQ(Cone()->GetComponent<Detector>()->mSloth.Get(), mSlothObject);
        // Zero means the level has no companions of its own, so there are no fixed IDs to compare.
        if (c.exclamationId)
        {
            EXPECT_EQ(exclamation->mId, c.exclamationId);
            EXPECT_EQ(Cone()->mId, c.visionId);
            EXPECT_EQ(mSloth->mZObject->mId, c.zId);
        }
        // Made ones are named by their IDs' low 32 bits.
        EXPECT_EQ(static_cast<uint32_t>(mSloth->a), static_cast<uint32_t>(exclamation->mId));
        EXPECT_EQ(static_cast<uint32_t>(mSloth->b), static_cast<uint32_t>(Cone()->mId));
        EXPECT_EQ(static_cast<uint32_t>(mSloth->c), static_cast<uint32_t>(mSloth->mZObject->mId));
        Force<Sloth_Idle_State2>();
        Force<Sloth_Idle_State>();
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, SlothCompanionTest,
                         ::testing::Values(CompanionCase{"Made", "sloth.level", 0, 0, 0},
                                           CompanionCase{"Found", "sloth-companions.level", 503, 502, 501}),
                         [](const auto& info) { return std::string(info.param.name); });

struct FacingCase
{
    const char* name;
    const char* level;
    bool mirrored;
    float coneSide;
};

class SlothFacingTest : public SlothTest, public ::testing::WithParamInterface<FacingCase>
{
};

TEST_P(SlothFacingTest, MirroredOnceWithTheConeInFront)
{
    const FacingCase& c = GetParam();
    StartOn(c.level);
    // The sloth goes through its states between rounds. A mirroring that was applied on each entry
    // would flip the sign back and forth, which the repeated checks would catch.
    for (int round = 0; round < 3; ++round)
    {
        EXPECT_EQ(mSlothObject->mTransform->mScale.x < 0.0f, c.mirrored) << round;
        EXPECT_EQ(Cone()->mTransform->mScale.x < 0.0f, c.mirrored) << round;
        // The cone's centre lies 345 units from the sloth at x 0: +345 when it faces right and
        // -345 when it faces left.
        EXPECT_FLOAT_EQ(PositionOf(Cone()).x, c.coneSide * (120.0f + 225.0f));
        EXPECT_FLOAT_EQ(PositionOf(Cone()).y, 50.0f);
        Force<Sloth_Warning_State>();
        Force<Sloth_Idle_State>();
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, SlothFacingTest,
                         ::testing::Values(FacingCase{"Right", "sloth.level", true, 1.0f},
                                           FacingCase{"Left", "sloth-left.level", false, -1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SlothTest, SleepsTurnsOverAndHalfWakesInACycle)
{
    StartOn("sloth.level");
    EXPECT_EQ(Cone()->mMode, 3);
    struct Phase
    {
        const char* next;
        float seconds;
    };
    // Each entry gives the next state and the time until it: 1.68 s asleep (21 x 0.08), 0.52 s
    // turning over and 4.48 s half awake, about 6.7 s for the cycle.
    const Phase phases[] = {{"Sloth_Idle_State2", 21 * 0.08f}, {"Sloth_Warning_State", 0.52f},
                            {"Sloth_Idle_State", 4.48f}};
    for (const Phase& phase : phases)
    {
        const int frames = FramesUntil(mSloth, phase.next, 600);
        ASSERT_NE(frames, -1) << phase.next;
        // The Z sheet advances at most one cell per frame, so it runs a little late.
        EXPECT_NEAR(frames / 60.0f, phase.seconds, 0.4f) << phase.next;
        // Half awake, the cone has to be switched on in three ways: its mode, its sprite and a
        // collider that is no ghost.
        if (std::string(phase.next) == "Sloth_Warning_State")
        {
            EXPECT_EQ(Cone()->mMode, 0);
            EXPECT_TRUE(ConeSprite()->mIsVisible);
            EXPECT_FALSE(Cone()->GetComponent<Collider>()->isGhost);
        }
    }
    // The last phase ended in sleep, so the cone must be off again.
    EXPECT_FALSE(ConeSprite()->mIsVisible);
    EXPECT_EQ(Cone()->mMode, 3);
}

struct ConeCase
{
    const char* name;
    bool awake;
    bool camouflaged;
    bool killed;
};

class SlothConeTest : public SlothTest, public ::testing::WithParamInterface<ConeCase>
{
};

TEST_P(SlothConeTest, ConeKillsAVisiblePlayerWhileLive)
{
    const ConeCase& c = GetParam();
    StartOn("sloth.level");
    if (c.awake)
        Force<Sloth_Warning_State>();
    // Set before the player enters the cone, since one visible frame inside it would already be
    // enough for a kill.
    SetCamouflage(c.camouflaged);
    Place({PositionOf(Cone()).x, 90.0f});
    Steps(3);
    EXPECT_EQ(PlayerKilled(), c.killed);
    // The attack state and the kill go together: a camouflaged player in the cone, or a visible
    // one in a sleeping sloth's cone, causes neither.
    EXPECT_EQ(CurrentName(mSloth) == "Sloth_Detect_State", c.killed);
}

INSTANTIATE_TEST_SUITE_P(Cases, SlothConeTest,
                         ::testing::Values(ConeCase{"HalfAwake", true, false, true},
                                           ConeCase{"HalfAwakeCamouflaged", true, true, false},
                                           ConeCase{"Asleep", false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SlothTest, TouchHurtsThenTheStrikeKills2Point5SecondsLater)
{
    StartOn("sloth.level");
    mSloth->mWarnTime = 100.0f;
    Place({PositionOf(mSlothObject).x, 90.0f});
    ASSERT_NE(FramesUntil(mSloth, "Sloth_Detect_State", 3), -1);
    // The touch is an ordinary hit, so the player can get up from it before the strike falls.
    ASSERT_TRUE(PlayerDamaged());
    // An ordinary hit names its source; a kill does not.
    EXPECT_EQ(Damage()->mDamageSource.Get(), mSlothObject);
    EXPECT_EQ(FindObjectByName("slothExclamation")->GetComponent<Graphics::AnimComp>()->mColor.w, 1.0f);
    // The player is up again, far away, before the strike.
    Place({-3000.0f, 90.0f});
    // Taken out of the damage state and far away, so the kill found at the end must come from the
    // strike, which does not depend on distance.
    Enter<PlayerSM::Idle_State>();
    ASSERT_FALSE(PlayerDamaged());
    const int frames = 2 + FramesUntil(mSloth, "Sloth_Idle_State", 300);
    // 2.5 s are 150 frames, with two frames of leeway.
    EXPECT_NEAR(frames / 60.0f, 2.5f, 2.0f / 60.0f);
    EXPECT_TRUE(PlayerKilled());
}

TEST_F(SlothTest, RespawnWhileAwakeHidesConeAndBubbleAndSleeps)
{
    StartOn("sloth.level");
    // The attack would end in a strike 2.5 s later; the respawn has to cancel that as well as hide
    // the cone and the bubble.
    Force<Sloth_Detect_State>();
    ASSERT_TRUE(ConeSprite()->mIsVisible);
    RespawnPlayer();
    Step();
    EXPECT_EQ(CurrentName(mSloth), "Sloth_Idle_State");
    EXPECT_FALSE(ConeSprite()->mIsVisible);
    EXPECT_EQ(ConeSprite()->mColor.w, 0.0f);
    EXPECT_EQ(Cone()->mMode, 3);
    EXPECT_EQ(FindObjectByName("slothExclamation")->GetComponent<Graphics::AnimComp>()->mColor.w, 0.0f);
    // No strike comes after the respawn.
    Steps(200);
    EXPECT_FALSE(PlayerDamaged());
}

TEST_F(SlothTest, CompanionsNamedByMissingIdsAreDoneWithout)
{
    StartOn("sloth-dangling.level");
    // The level gives IDs that match no object. The sloth then goes without the companions and
    // does not make replacements, as the counts below confirm.
    EXPECT_EQ(mSloth->mVisionObject.Get(), nullptr);
    for (const char* name : {"Z", "detector", "slothExclamation"})
        EXPECT_EQ(LiveObjectsNamed(name), 0) << name;
    // Without its Z the sloth never turns over, but every state still runs.
    Steps(120);
    EXPECT_EQ(CurrentName(mSloth), "Sloth_Idle_State");
    // Repeated so that entering and leaving the cone and bubble states, and the respawn, each run
    // several times with the companions absent.
    for (int i = 0; i < 3; ++i)
    {
        Force<Sloth_Warning_State>();
        Force<Sloth_Detect_State>();
        RespawnPlayer();
        Step();
    }
    EXPECT_EQ(CurrentName(mSloth), "Sloth_Idle_State");
}
