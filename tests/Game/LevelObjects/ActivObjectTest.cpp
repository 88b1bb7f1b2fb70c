/*
 * Checks level objects that can be switched on and off: trap door, laser, propulsion, lamp and
 * steam vent. Switching only changes the object's state; its collider and sprite follow in its
 * next update, so the tests step a frame between switching and looking. A steam vent also passes
 * through start, loop and end animations before it hides. Objects are built in code on top of a
 * started level, and touches are either real overlaps or delivered by hand.
 */
#include "Game/LevelObjects/ActivObject.h"

#include "Engine/Audio/SoundVoice.h"
#include "Engine/Graphics/GraphicsComponents/AnimComp.h"
#include "Engine/Graphics/GraphicsComponents/Renderable.h"
#include "Engine/Graphics/TextureCache.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Transform2D.h"
#include "Game/LevelObjects/Door.h"
#include "Game/LevelObjects/Laser.h"
#include "Game/LevelObjects/Light.h"
#include "Game/LevelObjects/PropulsionActiv.h"
#include "Game/LevelObjects/Steam.h"
#include "Game/LevelObjects/TrapDoor.h"
#include "Game/Player/Head/CamouflageActive.h"
#include "Game/Player/States/DamageState.h"

#include "Support/LevelObjectsFixture.h"

#include <functional>

namespace
{
// The helpers are public because the lambdas in the look cases call MakeDriven from outside the
// class.
class ActivObjectTest : public LevelObjectsFixture
{
public:
    void SetUp() override
    {
        LevelObjectsFixture::SetUp();
        StartLevelObjects();
        Steps(2);
    }
    void TearDown() override
    {
        // The flag is global and outlives the fixture, so it is cleared here or a camouflaged case
        // would leak into the next test.
        CamouflageActive = false;
        LevelObjectsFixture::TearDown();
    }
    // Builds a static box with a sprite and the wanted component. Both activity fields get the
    // same value, so the starting state and the current one agree. The default position can be
    // replaced when the object should overlap the player.
    template <typename T>
    T* MakeDriven(const std::string& name, const std::string& group, bool startActive, Vec2 position = {3000, 90})
    {
        GameObject* object = MakeStaticBox(name, position, {100, 100}, group);
        object->AddComponent<Graphics::Renderable>();
        auto* driven = object->template AddComponent<T>();
        driven->original_activate = startActive;
        driven->is_active = startActive;
        return driven;
    }
    static bool Ghost(ActivObject* driven) { return driven->mOwner->GetComponent<Collider>()->isGhost; }
    static float Alpha(ActivObject* driven) { return driven->mOwner->GetComponent<Graphics::Renderable>()->mColor.w; }
};

// What one kind of object should look like when on and off. The objects are built through a
// function because each kind is a different type behind the same base pointer.
struct LookCase
{
    const char* name;
    std::function<ActivObject*(ActivObjectTest&)> make;
    float activeAlpha;
    float inactiveAlpha;
    const char* inactiveGroup;
};

TEST_F(ActivObjectTest, EachDrivenObjectShowsItsStateInTheNextUpdate)
{
    const LookCase cases[] = {
        {"trap door", [](ActivObjectTest& t) { return t.MakeDriven<TrapDoor>("trap", "Floor", true); }, 1.0f, 0.0f, "floor"},
        {"laser", [](ActivObjectTest& t) { return t.MakeDriven<Laser>("laser", "hazard", true); }, 1.0f, 0.0f, "hazard"},
        {"propulsion", [](ActivObjectTest& t) { return t.MakeDriven<PropulsionActiv>("prop", "PropulsionObj", true); },
         255.0f, 0.0f, "disablepropulsion"},
    };
    for (const LookCase& c : cases)
    {
        // Each object has its own name and stays in the level after its turn, so the propulsion
        // can still be found after the loop.
        ActivObject* driven = c.make(*this);
        Step();
        EXPECT_FALSE(Ghost(driven)) << c.name;
        EXPECT_EQ(Alpha(driven), c.activeAlpha) << c.name;
        driven->Toggle();
        EXPECT_FALSE(Ghost(driven)) << c.name << ": not before its update";
        Step();
        EXPECT_TRUE(Ghost(driven)) << c.name;
        EXPECT_EQ(Alpha(driven), c.inactiveAlpha) << c.name;
        // Trap door and laser keep their group when off, while the propulsion moves to another
        // one. Names read back in lower case: \"Floor\" comes out as \"floor\".
        EXPECT_EQ(driven->mOwner->GetComponent<Collider>()->mGroup.mName, c.inactiveGroup) << c.name;
        driven->SetActive(true);
        Step();
        EXPECT_FALSE(Ghost(driven)) << c.name << ": back on";
    }
    // Being switched on again must also restore the group, not just the collider and the colour.
    auto* prop = FindObjectByName("prop")->GetComponent<Collider>();
    EXPECT_EQ(prop->mGroup.mName, "propulsionobj");
}

TEST_F(ActivObjectTest, AnInactiveLaserIsInvisibleAGhostAndHarmless)
{
    // The laser is created right on the player, so switching it on is enough to hit and nobody has
    // to move.
    Laser* laser = MakeDriven<Laser>("laser", "hazard", false, Position());
    Steps(3);
    EXPECT_TRUE(Ghost(laser));
    EXPECT_EQ(Alpha(laser), 0.0f);
    EXPECT_NE(StateName(), "Damage_State");

    laser->SetActive(true);
    Steps(3);
    EXPECT_FALSE(Ghost(laser));
    EXPECT_EQ(StateName(), "Damage_State") << "an active laser kills";
    // No hits are left after a laser, whereas an ordinary hit from steam leaves one.
    EXPECT_EQ(Machine()->GetState<PlayerSM::Damage_State>()->mHitsLeft, 0);
}

TEST_F(ActivObjectTest, ALitLampSendsThePlayerToTheCheckpointUnlessCamouflaged)
{
    // The checkpoint is far from the 0 at which every round starts, so an x of -800 can only come
    // from being sent back.
    PlayerStateMachine::LastCheckpointPosition = {-800, 90};
    struct Case
    {
        bool lit;
        bool camouflaged;
        bool moved;
    } const cases[] = {{true, false, true}, {true, true, false}, {false, false, false}};
    for (const Case& c : cases)
    {
        Place({0, 90});
        Light* lamp = MakeDriven<Light>("lamp", "hazard", c.lit, {100, 90});
        CamouflageActive = c.camouflaged;
        // The lamp takes its lit or unlit texture in an update, so a frame must pass before it is
        // compared.
        Step();
        EXPECT_EQ(lamp->mOwner->GetComponent<Graphics::Renderable>()->mTexture,
                  GetTexture(c.lit ? "Lampara tutorial.png" : "Lampara tutorialapagada.png"));
        Touch(Player(), lamp->mOwner);
        EXPECT_EQ(Position().x == -800.0f, c.moved) << "lit " << c.lit << " camouflaged " << c.camouflaged;
        // The lamp is removed before the next round; otherwise a lit one would still stand there
        // while the unlit case is tested.
        lamp->mOwner->Kill();
        Step();
    }
}

// Steam gets its own builder because it is drawn by an animation component instead of the plain
// sprite that MakeDriven adds.
class SteamTest : public ActivObjectTest
{
protected:
    Steam* MakeSteam(bool startActive)
    {
        GameObject* vent = MakeStaticBox("steam", {3000, 90}, {100, 100}, "hazard");
        auto* anim = vent->AddComponent<Graphics::AnimComp>();
        anim->CompSprites = 9;
        auto* steam = vent->AddComponent<Steam>();
        steam->original_activate = startActive;
        steam->is_active = startActive;
        return steam;
    }
    static Graphics::AnimComp* Anim(Steam* steam) { return steam->mOwner->GetComponent<Graphics::AnimComp>(); }
    // The atlas name tells which animation is showing. The result is false if the wanted one does
    // not appear within the given frames.
    bool RunUntilPhase(Steam* steam, const std::string& atlas, int frames)
    {
        return RunUntil([&] { return Anim(steam)->mAtlasName == atlas; }, frames);
    }
};

TEST_F(SteamTest, OnPlaysStartThenLoopOffPlaysEndAndHides)
{
    Steam* steam = MakeSteam(true);
    Step();
    EXPECT_EQ(Anim(steam)->mAtlasName, kSteamStart);
    ASSERT_TRUE(RunUntilPhase(steam, kSteamLoop, 30));
    EXPECT_EQ(Anim(steam)->CompColumns, 9);
    ASSERT_NE(steam->mSteamSound, nullptr);
    EXPECT_FALSE(steam->mSteamSound->mPaused);
    EXPECT_FLOAT_EQ(steam->mSteamSound->mVolume, 0.05f);

    steam->SetActive(false);
    Step();
    // The sound stops with the first update after switching off, but the collider stays solid
    // until the end animation has played.
    EXPECT_TRUE(steam->mSteamSound->mPaused);
    EXPECT_FALSE(Ghost(steam)) << "solid until the end animation is over";
    ASSERT_TRUE(RunUntilPhase(steam, kSteamEnd, 60));
    EXPECT_EQ(Anim(steam)->CompColumns, 8);
    // After the end animation the vent goes back to the start atlas, which is its resting state:
    // ghost, transparent and not playing.
    ASSERT_TRUE(RunUntilPhase(steam, kSteamStart, 60));
    EXPECT_TRUE(Ghost(steam));
    EXPECT_EQ(Anim(steam)->mColor.w, 0.0f);
    EXPECT_FALSE(Anim(steam)->mPlaying);
}

// A way for a vent to be off without ever having reached its loop.
struct HiddenSteamCase
{
    const char* name;
    bool startActive;
    // Frame of the start animation at which it is switched off (-1: never on).
    int offAtFrame;
};

void PrintTo(const HiddenSteamCase& c, std::ostream* os) { *os << c.name; }

class SteamHidesTest : public SteamTest, public ::testing::WithParamInterface<HiddenSteamCase>
{
};

// Nothing leads from the start animation to the end one, so an off vent
// there must hide by itself instead of standing visible and solid for good.
TEST_P(SteamHidesTest, AnOffVentThatNeverReachedItsLoopHidesAsAGhost)
{
    const HiddenSteamCase& c = GetParam();
    Steam* steam = MakeSteam(c.startActive);
    if (c.offAtFrame >= 0)
    {
        // Waits for the exact animation frame, then makes sure the loop has not begun, since
        // switching off from there would take the other route through the end animation.
        ASSERT_TRUE(RunUntil([&] { return Anim(steam)->mFrame == static_cast<uint32_t>(c.offAtFrame); }, 30));
        ASSERT_EQ(Anim(steam)->mAtlasName, kSteamStart);
        steam->SetActive(false);
    }
    Step();
    EXPECT_TRUE(Ghost(steam));
    EXPECT_EQ(Anim(steam)->mColor.w, 0.0f);
    EXPECT_FALSE(Anim(steam)->mPlaying);
    // Two seconds at 60 frames per second show that the hidden vent stays put and does not drift
    // into another animation.
    Steps(120);
    EXPECT_EQ(Anim(steam)->mAtlasName, kSteamStart);
    EXPECT_TRUE(Ghost(steam));
    EXPECT_EQ(Anim(steam)->mColor.w, 0.0f);

    // Switched on again it plays as usual.
    steam->SetActive(true);
    Step();
    EXPECT_FALSE(Ghost(steam));
    EXPECT_EQ(Anim(steam)->mColor.w, 1.0f);
    EXPECT_TRUE(RunUntilPhase(steam, kSteamLoop, 30));
}

INSTANTIATE_TEST_SUITE_P(Cases, SteamHidesTest,
                         ::testing::Values(HiddenSteamCase{"OffAtStartFrameTwo", true, 2},
                                           HiddenSteamCase{"OffAtStartFrameZero", true, 0},
                                           HiddenSteamCase{"OffFromTheBeginning", false, -1}),
                         [](const ::testing::TestParamInfo<HiddenSteamCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(SteamTest, ItHurtsThePlayerOnlyWhileOnAndShown)
{
    Steam* steam = MakeSteam(false);
    // The source is read from the damage state itself because it is set at the touch, while the
    // player's state name changes only in the next step.
    auto* damage = Machine()->GetState<PlayerSM::Damage_State>();
    Steps(2);
    Touch(Player(), steam->mOwner);
    Step();
    EXPECT_NE(StateName(), "Damage_State");

    // Switched on, but still the hidden ghost until its next update.
    steam->SetActive(true);
    ASSERT_TRUE(Ghost(steam));
    Touch(Player(), steam->mOwner);
    EXPECT_EQ(damage->mDamageSource.Get(), nullptr) << "an active vent hurt through its ghost collider";

    Step();
    ASSERT_FALSE(Ghost(steam));
    // The same touch counts now, because the update has made the vent solid and visible.
    Touch(Player(), steam->mOwner);
    EXPECT_EQ(damage->mDamageSource.Get(), steam->mOwner);
    EXPECT_EQ(damage->mHitsLeft, 1) << "an ordinary hit";
    Step();
    EXPECT_EQ(StateName(), "Damage_State");
}

// Switched on during its end animation the vent hides for one frame and
// starts again; that hidden frame does not burn.
TEST_F(SteamTest, TheHiddenFrameOfARestartDoesNotBurn)
{
    Steam* steam = MakeSteam(true);
    auto* damage = Machine()->GetState<PlayerSM::Damage_State>();
    ASSERT_TRUE(RunUntilPhase(steam, kSteamLoop, 30));
    steam->SetActive(false);
    ASSERT_TRUE(RunUntilPhase(steam, kSteamEnd, 60));
    // The end animation is still running here, so the vent cannot simply carry on: one update
    // resets it to hidden and the next one starts it afresh.
    steam->SetActive(true);
    Step();
    ASSERT_TRUE(Ghost(steam)) << "the reset frame";
    Touch(Player(), steam->mOwner);
    // Nothing else has hurt the player in this test, so an empty source means the touch was
    // ignored.
    EXPECT_EQ(damage->mDamageSource.Get(), nullptr);
    Step();
    ASSERT_FALSE(Ghost(steam));
    Touch(Player(), steam->mOwner);
    EXPECT_EQ(damage->mDamageSource.Get(), steam->mOwner);
}
}
