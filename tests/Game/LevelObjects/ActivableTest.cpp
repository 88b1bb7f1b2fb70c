/*
 * Checks levers that switch other objects when the tongue touches them or when their timer runs
 * out. The level brings a player, a door and two levers; a test hits a lever with the tongue's tip
 * and reads the result from the door, which is solid while active and a ghost once open. A lever
 * looks up its targets by ID when it acts and pairs each with the action at the same index.
 * Touches in the first two seconds after construction are ignored, so most tests wait 2.1 seconds
 * before the first hit.
 */
#include "Game/LevelObjects/Activable.h"

#include "Engine/Graphics/GraphicsComponents/Renderable.h"
#include "Engine/Graphics/TextureCache.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Transform2D.h"
#include "Game/LevelObjects/Door.h"

#include "Support/LevelObjectsFixture.h"

#include <vector>

namespace
{
class ActivableTest : public LevelObjectsFixture
{
protected:
    void SetUp() override
    {
        LevelObjectsFixture::SetUp();
        StartLevelObjects();
        Steps(2);
    }
    // The door is looked up on every call because a test may kill it. The two helpers that read
    // its components need it to be alive.
    GameObject* DoorObject() const { return FindObjectByName("door"); }
    Door* DoorOf() const { return DoorObject()->GetComponent<Door>(); }
    Activable* LeverOf(const char* name) const { return FindObjectByName(name)->GetComponent<Activable>(); }
    bool DoorIsGhost() const { return DoorObject()->GetComponent<Collider>()->isGhost; }
    // A lever made at run time, driving the door with one action.
    Activable* MakeLever(bool toggle, bool timer, bool repeat, float duration)
    {
        GameObject* lever = MakeStaticBox("extraLever", {3000, 700}, {110, 130}, "activable", true);
        lever->AddComponent<Graphics::Renderable>();
        auto* activable = lever->AddComponent<Activable>();
        // 200 is the ID of the level's door; a replacement door in the last test takes the same
        // number to be found.
        activable->m_activableCogPaths = {ObjectRef(200)};
        ActivableObjectAction action;
        action.isToggle = toggle;
        activable->m_activableObjectActions = {action};
        activable->mbUseTimer = timer;
        activable->mbTimerRepeat = repeat;
        activable->mTimerDuration = duration;
        return activable;
    }
};

TEST_F(ActivableTest, TheTongueHitsTheLeverTheDoorOpensAndThePlayerWalksThrough)
{
    Hold('D');
    // The wait does two jobs: the player walks up against the door, and the lever's two-second
    // guard runs out.
    Seconds(2.1f);
    EXPECT_LT(Position().x, 340.0f) << "the closed door stops the player";
    EXPECT_FALSE(DoorIsGhost());
    EXPECT_EQ(DoorObject()->GetComponent<Graphics::Renderable>()->mTexture, GetTexture("Door on.png"));

    GameObject* lever = FindObjectByName("lever");
    // The tip is placed on the lever so that the physics finds the contact itself, then moved far
    // away so that it does not keep touching.
    Tip()->mTransform->mPosition = lever->mTransform->mPosition;
    Steps(2);
    Tip()->mTransform->mPosition = {-1500, 1500};
    EXPECT_TRUE(LeverOf("lever")->mIsOn);
    EXPECT_EQ(lever->GetComponent<Graphics::Renderable>()->mTexture, GetTexture("Palanca on.png"));
    EXPECT_TRUE(DoorIsGhost());
    EXPECT_EQ(DoorObject()->GetComponent<Graphics::Renderable>()->mTexture, GetTexture("Door off.png"));
    // The key is still held from the start, so the player walks on as soon as the door gives way.
    EXPECT_TRUE(RunUntil([&] { return Position().x > 520.0f; }, 120)) << "the player walks through the open door";
}

// Names a lever of the level and tells whether a second hit, half a second after the first, should
// switch it back.
struct DoubleHitCase
{
    const char* lever;
    bool secondHitSwitches;
};

class ActivableDoubleHitTest : public ActivableTest, public ::testing::WithParamInterface<DoubleHitCase>
{
};

TEST_P(ActivableDoubleHitTest, TwoTongueHitsHalfASecondApart)
{
    Seconds(2.1f);
    Activable* lever = LeverOf(GetParam().lever);
    Touch(Tip(), lever->mOwner);
    EXPECT_TRUE(lever->mIsOn);
    EXPECT_FALSE(DoorOf()->is_active);
    Seconds(0.5f);
    Touch(Tip(), lever->mOwner);
    // If the second hit counts, the lever is off and the door closed again; if not, the lever
    // stays on and the door open.
    EXPECT_EQ(lever->mIsOn, !GetParam().secondHitSwitches);
    EXPECT_EQ(DoorOf()->is_active, GetParam().secondHitSwitches);
}

// Half a second is well within the timed lever's three seconds, so its second hit comes while the
// timer is running and is ignored.
INSTANTIATE_TEST_SUITE_P(Levers, ActivableDoubleHitTest,
                         ::testing::Values(DoubleHitCase{"lever", true}, DoubleHitCase{"timedLever", false}));

TEST_F(ActivableTest, NothingSwitchesWithinTwoSecondsOfTheLoadOrWithoutTheTongue)
{
    Activable* lever = LeverOf("lever");
    // Only the few frames of the setup have passed, so this touch falls within the guard time.
    Touch(Tip(), lever->mOwner);
    EXPECT_FALSE(lever->mIsOn) << "the guard counts from construction";
    Seconds(2.1f);
    Touch(Player(), lever->mOwner);
    EXPECT_FALSE(lever->mIsOn) << "only the tongue switches";
    EXPECT_TRUE(DoorOf()->is_active);
}

TEST_F(ActivableTest, ASetFalseActionLeavesTheDoorOpenOnTheSecondHit)
{
    Activable* lever = LeverOf("lever");
    // With toggling off the action writes setValue every time, so the second hit sets false again
    // where a toggle would have closed the door.
    lever->m_activableObjectActions[0].isToggle = false;
    lever->m_activableObjectActions[0].setValue = false;
    Seconds(2.1f);
    for (int hit = 0; hit < 2; ++hit)
    {
        Touch(Tip(), lever->mOwner);
        Steps(2);
        EXPECT_TRUE(DoorIsGhost()) << "hit " << hit;
        EXPECT_EQ(DoorObject()->GetComponent<Graphics::Renderable>()->mTexture, GetTexture("Door off.png"));
        EXPECT_EQ(DoorObject()->mTransform->mScale, (Vec2{120, 400})) << "the door takes its texture's size";
        Seconds(2.1f);
    }
    EXPECT_FALSE(lever->mIsOn) << "the lever itself flipped twice";
}

TEST_F(ActivableTest, AOneShotTimedToggleReturnsTheDoorOnceAfterItsDuration)
{
    Seconds(2.1f);
    Activable* lever = LeverOf("timedLever");
    Touch(Tip(), lever->mOwner);
    ASSERT_FALSE(DoorOf()->is_active);
    float elapsed = 0.0f;
    // Each pass runs one frame and adds its length. The cap of five seconds ends the loop if the
    // door never comes back.
    while (!DoorOf()->is_active && elapsed < 5.0f)
        elapsed += Frame();
    EXPECT_NEAR(elapsed, 3.0f, 0.05f);
    int changes = 0;
    bool last = DoorOf()->is_active;
    // Seven seconds is more than twice the duration of three, so a timer that repeated would show
    // up as two changes.
    for (float t = 0.0f; t < 7.0f; t += Frame())
        if (DoorOf()->is_active != last)
        {
            ++changes;
            last = DoorOf()->is_active;
        }
    EXPECT_EQ(changes, 0) << "a one-shot timer fires once";
    // The timer returns the door but not the lever, which stays on with its switched texture.
    EXPECT_TRUE(lever->mIsOn);
    EXPECT_EQ(lever->mOwner->GetComponent<Graphics::Renderable>()->mTexture, GetTexture("Palanca on.png"));
}

TEST_F(ActivableTest, ARepeatingTimerNeverTouchedTogglesItsTargetEveryDuration)
{
    Activable* lever = MakeLever(true, true, true, 1.0f);
    std::vector<float> changes;
    bool last = DoorOf()->is_active;
    float t = 0.0f;
    // Stopping at 3.5 leaves room for the changes at 1, 2 and 3 seconds and ends well before a
    // fourth.
    while (t < 3.5f)
    {
        t += Frame();
        if (DoorOf()->is_active != last)
        {
            changes.push_back(t);
            last = DoorOf()->is_active;
        }
    }
    // Must hold before the times are compared; a missing change would otherwise pass unnoticed in
    // the loop.
    ASSERT_EQ(changes.size(), 3u);
    for (size_t i = 0; i < changes.size(); ++i)
        EXPECT_NEAR(changes[i], 1.0f * static_cast<float>(i + 1), 0.05f) << "change " << i;
    EXPECT_FALSE(lever->mIsOn) << "the timer never flips the lever";
}

TEST_F(ActivableTest, MissingTargetsShortActionListsAndKilledTargetsAreSkipped)
{
    Activable* lever = MakeLever(true, false, false, 8.0f);
    // No object has the ID 999. The door comes third while the list is cut to two actions, so its
    // index has no action and it must stay as it is.
    lever->m_activableCogPaths = {ObjectRef(999), ObjectRef(101), ObjectRef(200)};
    lever->m_activableObjectActions.resize(2);
    lever->ApplyActions();
    EXPECT_TRUE(DoorOf()->is_active) << "the door has no action";

    lever->m_activableCogPaths = {ObjectRef(200)};
    lever->m_activableObjectActions[0].isToggle = true;
    GameObjectManager::Instance().Kill(DoorObject());
    // A frame passes so that the door is really gone; applying the actions to its ID must then do
    // nothing.
    Step();
    lever->ApplyActions();
    EXPECT_EQ(FindObjectByName("door"), nullptr);

    GameObject* replacement = GameObjectManager::Instance().CreateObject("door2", true);
    // A different object under the old ID must be switched too, which would fail if the lever had
    // kept a pointer to the first door.
    replacement->mId = 200;
    auto* door = replacement->AddComponent<Door>();
    lever->ApplyActions();
    EXPECT_FALSE(door->is_active) << "the ID is looked up again";
}
}
