/*
 * Checks a fly's up and down hover, and which flies a respawn brings back. The hover test sets the
 * fly's timer and direction by hand and then watches its position step by step. The respawn test
 * sets modes and counters directly instead of catching flies, with a checkpoint reached between
 * the two catches.
 */
#include "Game/Player/FlyComponent.h"

#include "Engine/Levels/Collectibles.h"
#include "Engine/Physics/Transform2D.h"
#include "Game/Player/Checkpoint.h"
#include "Game/Player/RespawnPlayer.h"

#include "Support/TongueFixture.h"

#include <cmath>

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
    // Timer and direction are set so that the count starts at the beginning of a rising half,
    // whatever the fly did before.
    component->mVerticalTimer = 0.0f;
    component->mMovingUp = true;
    int rising = 0;
    const float start = fly->mTransform->mPosition.y;
    float y = start;
    for (int i = 0; i < 40; ++i)
    {
        Step();
        // The loop ends at the first update that doesn't rise, so y keeps the highest position
        // reached.
        if (fly->mTransform->mPosition.y > y)
            ++rising;
        else
            break;
        y = fly->mTransform->mPosition.y;
    }
    // The timer passes 5 after 25 or 26 steps of 0.2 (float sums), and the reversal shows one update later.
    EXPECT_GE(rising, 25);
    EXPECT_LE(rising, 27);
    // Each rising update adds cos(0.09), about 0.996, so 25 of them lift the fly by about 24.9.
    EXPECT_NEAR(y - start, static_cast<float>(rising) * std::cos(0.09f), 0.01f);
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
    ASSERT_EQ(gCheckpointCollectedCount, 1);
    after->mMode = 3;
    // The far fly is moved away so that the respawn has to put it back at its starting place.
    after->mTransform->mPosition = {5.0f, 5.0f};
    gCollectedCount = gGameCollectedCount = 2;

    RespawnPlayer();
    EXPECT_EQ(before->mMode, 3);
    EXPECT_EQ(after->mMode, 0);
    EXPECT_EQ(after->mTransform->mPosition, (Vec2{2200.0f, 600.0f}));
    EXPECT_EQ(gCollectedCount, 1);
    EXPECT_EQ(gGameCollectedCount, 1);
    RespawnPlayer();
    EXPECT_EQ(before->mMode, 3) << "and at every later respawn";
}
}
