/*
 * Checks that adding a CreditsComponent clears the totals of the whole run at once, before any
 * frame, and that its object then moves by velocity each frame.
 */
#include "Game/UI/CreditsComponent.h"

#include "Game/LevelObjects/Collectibles.h"
#include "Support/UiFixture.h"

namespace
{
class CreditsComponentTest : public UiFixture
{
};

TEST_F(CreditsComponentTest, ClearsTheRunsTotalsAndScrollsOneStepPerFrame)
{
    gGameCollectibleTotal = 40;
    gGameCollectedCount = 25;
    gCollectedCount = 3;
    GameObject* roll = GameObjectManager::Instance().CreateObject("credits", true);
    roll->mTransform->mPosition = {0.0f, -1000.0f};
    auto* credits = roll->AddComponent<CreditsComponent>();
    credits->velocity = {0.5f, 2.0f};
    EXPECT_EQ(gGameCollectibleTotal, 0);
    EXPECT_EQ(gGameCollectedCount, 0);
    EXPECT_EQ(gCollectedCount, 3) << "the level's own count is not the credits' business";
    RunFrames(10);
    // Ten frames give x 10 * 0.5 = 5 and y -1000 + 10 * 2 = -980; frame time plays no part.
    EXPECT_EQ(roll->mTransform->mPosition, (Vec2{5.0f, -980.0f}));
}
}
