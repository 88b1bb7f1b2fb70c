/*
 * Checks that a collectible's Update writes the number of catches into the text of a separate
 * counter object.
 */
#include "Game/Player/Pickups/CollectibleComponent.h"

#include "Engine/Graphics/GraphicsComponents/FontRenderer.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Game/LevelObjects/Collectibles.h"

#include "Support/EngineFixture.h"

namespace
{
class CollectibleCounterTest : public EngineFixture
{
};

TEST_F(CollectibleCounterTest, TheCounterTextReadsTheCatchesAfterThree)
{
    // The collectible is never handed this object or its text, so the counter has to exist before
    // Update runs. The count is set directly instead of catching three.
    GameObject* counter = GameObjectManager::Instance().CreateObject("CollectibleCounter", true);
    auto* text = counter->AddComponent<Graphics::FontRenderer>();
    GameObject* fly = GameObjectManager::Instance().CreateObject("fly", true);
    auto* collectible = fly->AddComponent<CollectibleComponent>();
    EXPECT_EQ(gLiveCollectibles, 1);
    gCollectedCount = 3;
    collectible->Update();
    EXPECT_EQ(text->text, "Provisional Counter: 3 / 3");
}
}
