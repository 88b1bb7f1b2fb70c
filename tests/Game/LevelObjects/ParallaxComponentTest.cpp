/*
 * Checks that an object with the parallax component follows the player's position, and that the
 * shared player reference empties once the player is destroyed.
 */
#include "Game/LevelObjects/ParallaxComponent.h"

#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Transform2D.h"

#include "Support/LevelObjectsFixture.h"

namespace
{
class ParallaxComponentTest : public LevelObjectsFixture
{
};

TEST_F(ParallaxComponentTest, PinsItsObjectToThePlayerAndForgetsAKilledPlayer)
{
    StartLevelObjects();
    GameObject* pin = GameObjectManager::Instance().CreateObject("pin", true);
    auto* parallax = pin->AddComponent<ParallaxComponent>();
    EXPECT_EQ(gParallaxPlayer.Get(), Player());
    EXPECT_EQ(parallax->m_name, "Parallax");
    Place({123, 456});
    Step();
    EXPECT_EQ(pin->mTransform->mPosition, PlayerTransform()->mPosition);

    GameObjectManager::Instance().Kill(Player());
    // Kill only marks the player. The object is destroyed here, and the reference is expected to
    // read null from then on.
    GameObjectManager::Instance().LateUpdateAll();
    EXPECT_EQ(gParallaxPlayer.Get(), nullptr);
}
}
