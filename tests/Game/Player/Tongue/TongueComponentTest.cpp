/*
 * Fires the tongue in a simulated level and checks its whole life: the shot, the mirrored aim, the
 * stop at a wall, the pull to a propulsion point, the carrying of a fly and the flipping of
 * levers. Each test clicks a world position, steps the game update by update and reads the
 * tongue's fields, the player's state name or the collected counters. A base class starts the same
 * course for each test, and derived fixtures add a cooldown table, a lever around the player's
 * feet or a wall in front of a lever. A test that shoots again first waits until the earlier
 * tongue is gone, because a live tongue swallows the click.
 */
#include "Game/Player/Tongue/TongueComponent.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Input.h"
#include "Engine/Graphics/GraphicsComponents/AnimComp.h"
#include "Engine/Graphics/GraphicsComponents/Renderable.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/Transform2D.h"
#include "Game/LevelObjects/Activable.h"
#include "Game/LevelObjects/Collectibles.h"
#include "Game/Player/Head/FlyComponent.h"
#include "Game/Player/States/PlayerGroundStates.h"
#include "Game/Player/States/PlayerStateMachine.h"
#include "Game/Player/Tongue/TongueInput.h"

#include "Support/ColliderBox.h"
#include "Support/TongueFixture.h"

#include <algorithm>
#include <cmath>

namespace
{
class TongueComponentTest : public TongueFixture
{
protected:
    // The visit list is cleared last, so states passed through while the course starts up can't
    // satisfy or spoil a later Visited check.
    void SetUp() override
    {
        TongueFixture::SetUp();
        StartTongueCourse();
        ClearVisits();
    }

    // Looks through the whole history since the last ClearVisits. This catches a state that was
    // entered and left again between two checks, which comparing StateName() at the end would
    // miss.
    bool Visited(const std::string& state) const
    {
        return std::find(mVisited.begin(), mVisited.end(), state) != mVisited.end();
    }

    // Counts by exact name and skips objects that are in the manager's list but no longer alive,
    // so a finished tongue doesn't count as a second one.
    int LiveCount(const std::string& name) const
    {
        int count = 0;
        for (const auto& object : GameObjectManager::Instance().mObjects)
            if (object->mAlive && object->mName == name)
                ++count;
        return count;
    }
};

TEST_F(TongueComponentTest, AClickWhileATongueExistsIsIgnored)
{
    // A far target up to the left keeps the first tongue out during the following step, so the
    // second click really meets a live tongue.
    Click({-1000.0f, 1000.0f});
    ASSERT_TRUE(Tongue());
    TongueComponent* first = TongueOf();
    Step();
    Click({1000.0f, 1000.0f});
    EXPECT_EQ(LiveCount("Tongue"), 1);
    // The same pointer shows that the first tongue survived. The count alone would also be 1 if
    // the click had replaced it with a new one.
    EXPECT_EQ(TongueOf(), first);
    EXPECT_EQ(LiveCount("TongueMidPart"), 1);
}

// Frames after the shot at which the next click comes, once the short tongue (it hits the box) is gone.
class TongueCooldownTest : public TongueComponentTest, public ::testing::WithParamInterface<std::pair<int, bool>>
{
};

TEST_P(TongueCooldownTest, ANewShotNeedsThreeHundredFiftyMilliseconds)
{
    const auto [frames, shoots] = GetParam();
    Click({1000.0f, 130.0f});
    ASSERT_TRUE(Tongue());
    // The second click brings the last update itself, hence one step fewer here. For 23 frames, 22
    // steps pass and the click falls on the 23rd update, one after the flag was set.
    Steps(frames - 1);
    ASSERT_FALSE(Tongue()) << "the box stops the first tongue early";
    Click({1000.0f, 130.0f});
    EXPECT_EQ(Tongue() != nullptr, shoots) << "a click " << frames << " frames after the shot";
}

// 0.016 s per update: ready again on the 22nd update after the shot, which only sets the flag.
INSTANTIATE_TEST_SUITE_P(Frames, TongueCooldownTest,
                         ::testing::Values(std::pair{12, false}, std::pair{21, false}, std::pair{22, false},
                                           std::pair{23, true}));

TEST_F(TongueComponentTest, ALeftClickMirrorsOnceAndStillAimsAtThePoint)
{
    const Vec2 target{-1000.0f, 600.0f};
    Click(target);
    TongueComponent* tongue = TongueOf();
    ASSERT_TRUE(tongue);
    const Vec2 head = PositionOf("ThrowHead");
    // Plain atan gives an angle between -90 and 90 degrees, so it can't tell left from right; the
    // mirroring supplies the side. With the head at (0, 130) the ratio is 470 / -1000, an angle of
    // about -0.44 radians.
    EXPECT_FLOAT_EQ(tongue->mAngle, std::atan((target.y - head.y) / (target.x - head.x)));
    Steps(3);
    EXPECT_TRUE(tongue->mMirrored);
    EXPECT_LT(Object("ThrowHead")->mTransform->mScale.x, 0.0f);
    EXPECT_FLOAT_EQ(tongue->mBegin.Get()->mTransform->mScale.x, -40.0f) << "mirrored once, not every update";
    const Vec2 tip = tongue->mEnd.Get()->mTransform->mPosition;
    // Both directions are cut to length 1, so the comparison holds however far the tip has come
    // after three steps.
    const Vec2 toTip = Normalize(tip - head);
    const Vec2 toTarget = Normalize(target - head);
    EXPECT_NEAR(toTip.x, toTarget.x, 1e-3f);
    EXPECT_NEAR(toTip.y, toTarget.y, 1e-3f);
}

// A click while standing turns the player towards the cursor. The turn reads the
// cursor's screen position through the main camera, so the clicks go to the window's edges.
TEST_F(TongueComponentTest, IdleFacesTheMouseOnAClick)
{
    // The first stop's one turn to the right is spent, so only the click turns the sprite.
    Machine()->GetState<PlayerSM::Idle_State>()->mTurnedRight = true;
    Graphics::AnimComp* anim = Player()->GetComponent<Graphics::AnimComp>();
    const float width = Application::Instance().mClientWidth;
    const float x = Position().x;
    // The edges alternate twice, so the turn is checked in both directions and again after the
    // player has already been turned by a click.
    const struct
    {
        float mClientX;
        bool mFlipped;
    } clicks[] = {{0.0f, true}, {width, false}, {0.0f, true}, {width, false}};
    for (const auto& click : clicks)
    {
        ASSERT_EQ(StateName(), "Idle_State");
        // The cursor must be set before the world position is read, since that position is derived
        // from it.
        Input::Instance().mCursor = {click.mClientX, 100.0f};
        const float mouseX = Input::Instance().GetMouseWorldPosition().x;
        // Guards the setup: the window edge must really lie on the expected side of the player, or
        // the checks below would prove nothing.
        ASSERT_EQ(mouseX < x, click.mFlipped) << mouseX;
        Click({mouseX, 1000.0f});
        EXPECT_EQ(anim->mFlipped, click.mFlipped) << mouseX;
        EXPECT_EQ(PlayerTransform()->mScale.x < 0.0f, click.mFlipped) << mouseX;
        // The next round needs an idle player and no live tongue, otherwise its click would be
        // ignored.
        ASSERT_TRUE(RunUntilTongueGone(40));
        Steps(2);
    }
}

TEST_F(TongueComponentTest, AWallMakesItRetractFromTheLengthItHad)
{
    Click({1000.0f, 130.0f});
    TongueComponent* tongue = TongueOf();
    ASSERT_TRUE(tongue);
    // Measures between the tongue's two end objects, so it may be called only while the tongue
    // exists.
    auto length = [&] {
        return Length(tongue->mEnd.Get()->mTransform->mPosition - tongue->mBegin.Get()->mTransform->mPosition);
    };
    float lengthAtContact = 0.0f;
    int frames = 0;
    // The length is taken before each step. When the loop ends it therefore holds the value from
    // just before the step that started the retraction, which is the one mMaxLength must match.
    // Tongue() is tested first so that the pointer isn't read once the tongue is gone.
    while (Tongue() && !tongue->mRetractStarted && frames < 60)
    {
        lengthAtContact = length();
        Step();
        ++frames;
    }
    ASSERT_TRUE(tongue->mRetractStarted);
    EXPECT_TRUE(tongue->mRetracting);
    EXPECT_LT(lengthAtContact, 320.0f) << "the box's face is 300 from the player";
    EXPECT_GT(lengthAtContact, 150.0f);
    const float contact = tongue->mMaxLength;
    EXPECT_NEAR(contact, lengthAtContact, 1e-3f) << "retracts from the length it had when it touched";
    // Shrinking from there, never reaching out again.
    float last = length();
    // The step that notices the wall also shortens the tongue already, so the length is below the
    // contact length here, not equal to it.
    EXPECT_LT(last, contact);
    int retracting = 0;
    while (Tongue() && !tongue->mFinished && retracting < 20)
    {
        Step();
        ++retracting;
        // The step may have ended the tongue, so this has to be checked again before the length is
        // measured.
        if (!Tongue() || tongue->mFinished)
            break;
        EXPECT_LT(length(), last) << "retraction step " << retracting;
        last = length();
    }
    EXPECT_LE(retracting, frames + 1) << "back in about as many steps as it went out";
    ASSERT_TRUE(RunUntilTongueGone(20));
}

TEST_F(TongueComponentTest, APropulsionPointPullsThePlayerUntilFiftyAway)
{
    const Vec2 point = PositionOf("propulsion");
    Click(point);
    ASSERT_TRUE(RunUntil([&] { return StateName() == "Propulsed_State"; }, 20));
    ASSERT_TRUE(Tongue());
    // Starts at a huge value so that the distance check below can't pass unless the predicate has
    // measured something.
    float distanceAtEnd = 1e9f;
    ASSERT_TRUE(RunUntil(
        [&] {
            // Measured before the tongue is looked up, so the last value kept belongs to the very
            // step at which the tongue was found gone.
            distanceAtEnd = Length(Position() - point);
            return Tongue() == nullptr;
        },
        60));
    // The player moves one 33.6-unit step after the tongue's last check.
    EXPECT_LT(distanceAtEnd, 50.0f + 34.0f);
    // A state change is only a request until the state machine's next update, so the fall shows up
    // a little after the tongue ends.
    Steps(2);
    EXPECT_EQ(StateName(), "Falling_Jump_State");
}

// The player never gets within the 50 units that normally end the pull, so the tongue needs
// another way to finish or the player would hang in Propulsed_State.
TEST_F(TongueComponentTest, APullThatNeverArrivesStillEnds)
{
    Click(PositionOf("propulsion"));
    ASSERT_TRUE(RunUntil([&] { return StateName() == "Propulsed_State"; }, 20));
    // Held back, as by a wall on the way.
    ASSERT_TRUE(RunUntil(
        [&] {
            // The predicate has a side effect on purpose: it puts the player back at the start
            // before every check and so cancels the progress of each step.
            Place({0.0f, 90.0f});
            return Tongue() == nullptr;
        },
        40));
    Steps(2);
    EXPECT_EQ(StateName(), "Falling_Jump_State");
}

TEST_F(TongueComponentTest, TheWallBeingClimbedIsRefused)
{
    // Walking left from here brings the player to the wall. A is held until the climb begins, then
    // W takes over and the climb has to continue.
    Place({-1400.0f, 90.0f});
    Hold('A');
    ASSERT_TRUE(RunUntil([&] { return StateName() == "VerticalClimb_State"; }, 120));
    Release('A');
    Hold('W');
    ASSERT_TRUE(RunUntil([&] { return StateName() == "VerticalClimb_State"; }, 5));
    // Only states entered after this point matter, since the test asks whether the shot at the
    // wall causes a pull at any moment of its flight.
    ClearVisits();
    // The target lies far to the left and only 40 units above the player, so the shot goes almost
    // level into the wall being climbed.
    Click({-2000.0f, Position().y + 40.0f});
    ASSERT_TRUE(Tongue());
    ASSERT_TRUE(RunUntilTongueGone(40));
    EXPECT_FALSE(Visited("Propulsed_State"));
    Release('W');
}

TEST_F(TongueComponentTest, AFlyIsCarriedUntilOneNinetyAwayThenDeliveredAndCounted)
{
    GameObject* fly = Object("near fly");
    Click(PositionOf("near fly"));
    ASSERT_TRUE(RunUntil([&] { return fly->GetComponent<FlyComponent>()->mCaught; }, 20));
    // Mode 3 marks a delivered fly. The frame limit keeps a fly that never arrives from looping
    // forever, and the assertion after the loop then fails.
    int frames = 0;
    while (fly->mMode != 3 && frames++ < 40)
    {
        TongueComponent* tongue = TongueOf();
        ASSERT_TRUE(tongue) << "the tongue lives until it delivers";
        // Each update judges the distance where the previous one left the fly.
        const float distance = Length(Position() - fly->mTransform->mPosition);
        Step();
        // Checked as an equivalence, so both early and late delivery fail: at 195 units the fly
        // must still be carried after the step, at 185 it must be delivered.
        EXPECT_EQ(fly->mMode == 3, distance < 190.0f) << "at " << distance;
        if (fly->mMode != 3)
        {
            // While carried, the fly sits exactly on the tongue's tip, with no lag of one update.
            EXPECT_EQ(fly->mTransform->mPosition, tongue->mEnd.Get()->mTransform->mPosition);
        }
    }
    ASSERT_EQ(fly->mMode, 3);
    EXPECT_EQ(gCollectedCount, 1);
    EXPECT_EQ(gGameCollectedCount, 1);
    EXPECT_EQ(Machine()->mCamouflageFly.Get(), fly);
    ASSERT_TRUE(RunUntilTongueGone(20));
    // Checked again once the tongue has gone, since the way back after delivery must not add to
    // the counter a second time.
    EXPECT_EQ(gCollectedCount, 1) << "counted once";
}

// The player stands in a lever the way levels place them: the lever's box
// (110 x 130, a ghost) on the floor around the player's feet, its top edge
// level with the head point (0, 130), where every shot starts.
class TongueOnALeverTest : public TongueComponentTest
{
protected:
    // The box spans x from -55 to 55 and y from 0 to 130. The 130 steps at 0.016 s make about 2.1
    // s. The last two assertions confirm that the player still stands where the shot table
    // assumes.
    void SetUp() override
    {
        TongueComponentTest::SetUp();
        GameObject* lever = GameObjectManager::Instance().CreateObject("feet lever", true);
        lever->mTransform->mPosition = {0.0f, 65.0f};
        lever->mTransform->mScale = {110.0f, 130.0f};
        lever->AddComponent<Graphics::Renderable>()->SetTexture("Palanca off.png");
        lever->AddComponent<RigidBody>()->isStatic = true;
        auto* collider = lever->AddComponent<Collider>();
        collider->SetCollisionGroup(GetCollisionGroup("activable"));
        collider->isGhost = true;
        mLever = lever->AddComponent<Activable>();
        // Past the lever's guard time after it was made.
        Steps(130);
        ASSERT_NEAR(Position().x, 0.0f, 1.0f);
        ASSERT_NEAR(PositionOf("ThrowHead").y, 130.0f, 1.0f);
    }

    Activable* mLever = nullptr;
};

struct LeverShot
{
    const char* name;
    Vec2 target;
    bool flips;
};

// GoogleTest finds this overload by argument lookup and prints the case's name in failure messages
// instead of its raw bytes.
void PrintTo(const LeverShot& shot, std::ostream* os) { *os << shot.name; }

class TongueOnALeverShotTest : public TongueOnALeverTest, public ::testing::WithParamInterface<LeverShot>
{
};

// Only a shot into the lever itself flips it; shots away from it reach what lies on their way.
TEST_P(TongueOnALeverShotTest, OnlyAShotIntoTheLeverFlipsIt)
{
    const LeverShot& shot = GetParam();
    Click(shot.target);
    ASSERT_TRUE(Tongue());
    ASSERT_TRUE(RunUntilTongueGone(60));
    EXPECT_EQ(mLever->mIsOn, shot.flips);
}

// Shots start at (0, 130) on the box's top edge. LevelRight runs along that edge and must not
// count as a hit. ItsCorner at (50, 120) is just inside. DownThroughIt aims beyond the box but
// crosses y = 0 at x of about 29, so it passes through the lever. The names become test names, so
// they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Shots, TongueOnALeverShotTest,
                         ::testing::Values(LeverShot{"StraightUp", {0.0f, 1000.0f}, false},
                                           LeverShot{"LevelRight", {1000.0f, 130.0f}, false},
                                           LeverShot{"LevelLeft", {-1000.0f, 131.0f}, false},
                                           LeverShot{"UpRight", {800.0f, 900.0f}, false},
                                           LeverShot{"IntoTheLever", {0.0f, 40.0f}, true},
                                           LeverShot{"ItsCorner", {50.0f, 120.0f}, true},
                                           LeverShot{"DownThroughIt", {120.0f, -400.0f}, true}),
                         [](const ::testing::TestParamInfo<LeverShot>& info) { return std::string(info.param.name); });

// The shot starts on the lever's edge but must pass it by: the fly is caught and delivered as
// usual and the lever keeps its state.
TEST_F(TongueOnALeverTest, AFlyBeyondIsCaughtAndTheLeverStaysPut)
{
    GameObject* fly = Object("near fly");
    Click(PositionOf("near fly"));
    ASSERT_TRUE(RunUntil([&] { return fly->GetComponent<FlyComponent>()->mCaught; }, 20));
    ASSERT_TRUE(RunUntilTongueGone(60));
    EXPECT_EQ(fly->mMode, 3) << "delivered";
    EXPECT_EQ(gCollectedCount, 1);
    EXPECT_FALSE(mLever->mIsOn);
}

TEST_F(TongueOnALeverTest, APropulsionPointStillPulls)
{
    Click(PositionOf("propulsion"));
    EXPECT_TRUE(RunUntil([&] { return StateName() == "Propulsed_State"; }, 20));
    ASSERT_TRUE(RunUntilTongueGone(80));
    EXPECT_FALSE(mLever->mIsOn);
}

// A wall and a lever just behind it, both first touched in the same step of
// a level shot to the right: the wall is met first, so the lever is not.
class TongueFirstThingTest : public TongueComponentTest, public ::testing::WithParamInterface<bool>
{
};

// The wall covers x from 240 to 250 and the lever from 260 to 320, so only 10 units separate them.
// With the wall the lever stays off. Without it the same shot must flip the lever, which proves
// that the lever is within reach and that the wall made the difference.
TEST_P(TongueFirstThingTest, OnlyTheNearestOfWhatOneStepTouchesCounts)
{
    const bool wall = GetParam();
    if (wall)
        MakeStaticBox("thin wall", {245.0f, 130.0f}, {10.0f, 200.0f}, "Floor", false);
    GameObject* lever = MakeStaticBox("lever behind", {290.0f, 130.0f}, {60.0f, 130.0f}, "activable", true);
    auto* activable = lever->AddComponent<Activable>();
    Steps(130);
    Click({1000.0f, 130.0f});
    ASSERT_TRUE(RunUntilTongueGone(60));
    EXPECT_EQ(activable->mIsOn, !wall);
}

INSTANTIATE_TEST_SUITE_P(WallInFront, TongueFirstThingTest, ::testing::Bool());
}
