/*
 * Drives a fish's movement update by update and compares its height with a second calculation of
 * the same rule.
 */
#include "Game/LevelObjects/FishMovement.h"

#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Transform2D.h"

#include "Support/EngineFixture.h"

#include <cmath>

namespace
{
class FishMovementTest : public EngineFixture
{
};

TEST_F(FishMovementTest, RisesThenSinksInLegsOfCosineSteps)
{
    GameObject* fish = GameObjectManager::Instance().CreateObject("fish", true);
    auto* movement = fish->AddComponent<FishMovement>();
    movement->InitialPosition = {10, 20};
    movement->Speed = 0.1f;
    movement->MaxMovementY = 3.0f;
    movement->MaxMovementX = 1000.0f;
    movement->Initialize();
    ASSERT_EQ(fish->mTransform->mPosition, (Vec2{10, 20}));

    // Expected y by the same rule, kept apart from the component's arithmetic.
    double y = 20.0, t = 0.0;
    int direction = 1, flips = 0;
    for (int update = 0; update < 80; ++update)
    {
        const int d = direction;
        // The margin keeps rounding in the summed t from ending a leg one update early. The
        // turning update still moves by the old direction, kept in d, with t back at 0, so it
        // makes a full step of 1.
        if (t > 3.0 + 1e-6)
        {
            direction = -direction;
            t = 0.0;
            ++flips;
        }
        y += d * std::cos(0.1 * t);
        t += 0.1;
        movement->Update();
        ASSERT_NEAR(fish->mTransform->mPosition.y, y, 1e-3) << "update " << update;
    }
    // A leg lasts 31 updates, so the turns come at updates 31 and 62 of the 80.
    EXPECT_GE(flips, 2);
    EXPECT_GT(fish->mTransform->mPosition.x, 10.0f) << "it moves right first";
}
}
