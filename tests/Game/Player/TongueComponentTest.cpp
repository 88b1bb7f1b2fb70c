/*
 * Checks the tongue from click to disappearance on a prepared course: one tongue at a time, the
 * pause between shots, the mirrored aim to the left, the retraction at a wall, the pull towards a
 * point and the delivery of a fly. The tests drive everything through clicks, held keys and single
 * updates, then read the tongue's own fields and the player's state name. Loops and waits have an
 * upper limit of updates, so a tongue that never ends fails the test instead of hanging it.
 */
#include "Game/Player/TongueComponent.h"

#include "Engine/Levels/Collectibles.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Transform2D.h"
#include "Game/Player/FlyComponent.h"
#include "Game/Player/PlayerStateMachine.h"
#include "Game/Player/TongueInput.h"

#include "Support/TongueFixture.h"

#include <algorithm>
#include <cmath>

namespace
{
class TongueComponentTest : public TongueFixture
{
protected:
    // The course has to be running before the visit list is emptied, so that the list starts with
    // the test's own actions.
    void SetUp() override
    {
        TongueFixture::SetUp();
        StartTongueCourse();
        ClearVisits();
    }

    // Answers whether a state was entered at any time since the last clearing, even for a single
    // update.
    bool Visited(const std::string& state) const
    {
        return std::find(mVisited.begin(), mVisited.end(), state) != mVisited.end();
    }

    // Objects marked as not alive are left out, because they can still be in the manager's list.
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
    Click({-1000.0f, 1000.0f});
    ASSERT_TRUE(Tongue());
    TongueComponent* first = TongueOf();
    Step();
    Click({1000.0f, 1000.0f});
    EXPECT_EQ(LiveCount("Tongue"), 1);
    // Proves that the click left the old tongue in place, where an equal count could also come
    // from a replacement.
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
    // One update of the waiting time belongs to the click below. In the 22-frame case 21 steps run
    // here, and the click lands on the update that merely makes the tongue ready, so nothing is
    // shot.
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
    // The tangent's inverse loses the side: a point up to the left gives a negative angle, the
    // same as one down to the right. Mirroring then turns the tongue to the left.
    EXPECT_FLOAT_EQ(tongue->mAngle, std::atan((target.y - head.y) / (target.x - head.x)));
    Steps(3);
    EXPECT_TRUE(tongue->mMirrored);
    EXPECT_LT(Object("ThrowHead")->mTransform->mScale.x, 0.0f);
    // The exact value checks size and sign together: a second mirroring would turn the sign back.
    EXPECT_FLOAT_EQ(tongue->mBegin.Get()->mTransform->mScale.x, -40.0f) << "mirrored once, not every update";
    const Vec2 tip = tongue->mEnd.Get()->mTransform->mPosition;
    const Vec2 toTip = Normalize(tip - head);
    const Vec2 toTarget = Normalize(target - head);
    EXPECT_NEAR(toTip.x, toTarget.x, 1e-3f);
    EXPECT_NEAR(toTip.y, toTarget.y, 1e-3f);
}

TEST_F(TongueComponentTest, AWallMakesItRetractFromTheLengthItHad)
{
    Click({1000.0f, 130.0f});
    TongueComponent* tongue = TongueOf();
    ASSERT_TRUE(tongue);
    float furthest = 0.0f;
    int frames = 0;
    while (Tongue() && frames < 60)
    {
        // Recorded before the break, so the position after the step that began the retraction is
        // included as well.
        furthest = std::max(furthest, tongue->mEnd.Get()->mTransform->mPosition.x);
        if (tongue->mRetractStarted)
            break;
        Step();
        ++frames;
    }
    ASSERT_TRUE(tongue->mRetractStarted);
    EXPECT_TRUE(tongue->mRetracting);
    EXPECT_LT(tongue->mMaxLength, 320.0f) << "the box's face is 300 from the player";
    EXPECT_GT(tongue->mMaxLength, 150.0f);
    // Copied now because the tongue is gone after the wait below, and its fields may not be read
    // then.
    const float contact = tongue->mMaxLength;
    ASSERT_TRUE(RunUntilTongueGone(20));
    EXPECT_LT(furthest, 330.0f);
    EXPECT_GT(contact, 0.0f);
}

TEST_F(TongueComponentTest, APropulsionPointPullsThePlayerUntilFiftyAway)
{
    const Vec2 point = PositionOf("propulsion");
    Click(point);
    ASSERT_TRUE(RunUntil([&] { return StateName() == "Propulsed_State"; }, 20));
    ASSERT_TRUE(Tongue());
    float distanceAtEnd = 1e9f;
    // The predicate stores the distance on each call before it tests for the tongue, which leaves
    // the distance at the moment of the end.
    ASSERT_TRUE(RunUntil(
        [&] {
            distanceAtEnd = Length(Position() - point);
            return Tongue() == nullptr;
        },
        60));
    // The player moves one 33.6-unit step after the tongue's last check.
    EXPECT_LT(distanceAtEnd, 50.0f + 34.0f);
    Steps(2);
    EXPECT_EQ(StateName(), "Falling_Jump_State");
}

TEST_F(TongueComponentTest, TheWallBeingClimbedIsRefused)
{
    Place({-1400.0f, 90.0f});
    Hold('A');
    ASSERT_TRUE(RunUntil([&] { return StateName() == "VerticalClimb_State"; }, 120));
    Release('A');
    Hold('W');
    ASSERT_TRUE(RunUntil([&] { return StateName() == "VerticalClimb_State"; }, 5));
    ClearVisits();
    // Aims nearly level at the wall the player hangs on. The tongue may come out, but this wall
    // must not pull the player.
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
    int frames = 0;
    // The loop ends at delivery or after 40 updates, and the assertion behind it tells the two
    // apart.
    while (fly->mMode != 3 && frames++ < 40)
    {
        TongueComponent* tongue = TongueOf();
        ASSERT_TRUE(tongue) << "the tongue lives until it delivers";
        // Each update judges the distance where the previous one left the fly.
        const float distance = Length(Position() - fly->mTransform->mPosition);
        Step();
        // Holds in both directions: from 190 units on the fly stays on the tip, and below that the
        // same step must deliver it.
        EXPECT_EQ(fly->mMode == 3, distance < 190.0f) << "at " << distance;
        if (fly->mMode != 3)
        {
            EXPECT_EQ(fly->mTransform->mPosition, tongue->mEnd.Get()->mTransform->mPosition);
        }
    }
    ASSERT_EQ(fly->mMode, 3);
    EXPECT_EQ(gCollectedCount, 1);
    EXPECT_EQ(gGameCollectedCount, 1);
    EXPECT_EQ(Machine()->mCamouflageFly.Get(), fly);
    ASSERT_TRUE(RunUntilTongueGone(20));
    EXPECT_EQ(gCollectedCount, 1) << "counted once";
}
}
