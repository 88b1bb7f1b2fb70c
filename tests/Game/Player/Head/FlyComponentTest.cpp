/*
 * Checks the fly's motion on both axes and which flies a respawn brings back. The motion tests set
 * a timer and a direction by hand, then compare the movement of each update with the cosine it
 * should follow. The respawn test marks flies as caught by writing their mode and the counters,
 * one before the checkpoint and one after it.
 */
#include "Game/Player/Head/FlyComponent.h"

#include "Engine/Physics/Transform2D.h"
#include "Game/LevelObjects/Collectibles.h"
#include "Game/Player/Respawn/Checkpoint.h"
#include "Game/Player/Respawn/RespawnPlayer.h"

#include "Support/TongueFixture.h"

#include <cmath>
#include <vector>

namespace
{
class FlyComponentTest : public TongueFixture
{
protected:
    void SetUp() override
    {
        TongueFixture::SetUp();
        StartTongueCourse();
    }
};

TEST_F(FlyComponentTest, HoversUpForAboutTwentyFiveUpdatesThenDown)
{
    GameObject* fly = Object("near fly");
    auto* component = fly->GetComponent<FlyComponent>();
    // A known timer and direction make the number of rising updates independent of the fly's
    // earlier motion.
    component->mVerticalTimer = 0.0f;
    component->mMovingUp = true;
    int rising = 0;
    const float start = fly->mTransform->mPosition.y;
    float y = start;
    for (int i = 0; i < 40; ++i)
    {
        Step();
        if (fly->mTransform->mPosition.y > y)
            ++rising;
        else
            break;
        y = fly->mTransform->mPosition.y;
    }
    // The timer passes 5 after 25 or 26 steps of 0.2 (float sums), and the reversal shows one update later.
    EXPECT_GE(rising, 25);
    EXPECT_LE(rising, 27);
    // The total rise is the number of rising updates times cos(0.09), about 0.996 each.
    EXPECT_NEAR(y - start, static_cast<float>(rising) * std::cos(0.09f), 0.01f);
}

// Sideways the fly follows cos(timer / 2.5) with the timer growing 0.2 an update, so the
// "rightward" half first drifts right, then left; past 10 the sign turns (from the next update).
TEST_F(FlyComponentTest, DriftsSidewaysAlongACosineAndTurnsAfterFifty)
{
    GameObject* fly = Object("near fly");
    auto* component = fly->GetComponent<FlyComponent>();
    component->mHorizontalTimer = 0.0f;
    component->mMovingRight = true;
    std::vector<float> drift;
    for (int i = 0; i < 70; ++i)
    {
        const float before = fly->mTransform->mPosition.x;
        Step();
        drift.push_back(fly->mTransform->mPosition.x - before);
    }
    EXPECT_NEAR(drift[0], 1.0f, 1e-4f);
    // Update 10 sees a timer of 10 * 0.2 = 2, and 2 / 2.5 = 0.8. Update 30 sees 6, and 6 / 2.5 =
    // 2.4, whose cosine is negative.
    EXPECT_NEAR(drift[10], std::cos(0.8f), 1e-3f);
    EXPECT_NEAR(drift[30], std::cos(2.4f), 1e-3f) << "still the rightward half, drifting left";
    size_t turn = 0;
    // From update 40 to the end of the half the cosine is negative (cos(3.2) to cos(4)), so the
    // first drift above 0.9 is the timer starting again at cos(0) = 1. Zero can mean "not found"
    // because the search starts at 40.
    for (size_t i = 40; i < drift.size() && !turn; ++i)
        if (drift[i] > 0.9f)
            turn = i;
    ASSERT_NE(turn, 0u) << "the timer starts again once it passes 10";
    EXPECT_GE(turn, 50u);
    EXPECT_LE(turn, 52u);
    // One update after the restart the timer is 0.2, and 0.2 / 2.5 = 0.08; eleven updates after it
    // is 2.2, giving 0.88. The minus sign is the turned direction. With turn at most 52, index 63
    // is still inside the 70 samples.
    EXPECT_NEAR(drift[turn + 1], -std::cos(0.08f), 1e-3f) << "then the other way";
    EXPECT_NEAR(drift[turn + 11], -std::cos(0.88f), 1e-3f);
}

TEST_F(FlyComponentTest, FliesCollectedBeforeACheckpointStayCollected)
{
    // The near fly is caught before the checkpoint, the far one after it.
    GameObject* before = Object("near fly");
    GameObject* after = Object("far fly");
    before->mMode = 3;
    gCollectedCount = gGameCollectedCount = 1;
    Place(PositionOf("checkpoint"));
    Steps(2);
    // The checkpoint has to store the count of 1 before the far fly is marked, or the respawn
    // would have nothing to tell the two apart.
    ASSERT_EQ(gCheckpointCollectedCount, 1);
    after->mMode = 3;
    after->mTransform->mPosition = {5.0f, 5.0f};
    gCollectedCount = gGameCollectedCount = 2;

    RespawnPlayer();
    EXPECT_EQ(before->mMode, 3);
    EXPECT_EQ(after->mMode, 0);
    EXPECT_EQ(after->mTransform->mPosition, (Vec2{2200.0f, 600.0f}));
    EXPECT_EQ(gCollectedCount, 1);
    EXPECT_EQ(gGameCollectedCount, 1);
    // A second respawn shows that the first one didn't use up what the checkpoint had stored.
    RespawnPlayer();
    EXPECT_EQ(before->mMode, 3) << "and at every later respawn";
}
}
