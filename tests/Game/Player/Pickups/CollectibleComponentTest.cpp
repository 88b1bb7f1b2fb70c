/*
 * Checks that collectibles are counted as live objects and into the level's total, and that
 * removing one lowers only the live count.
 */
#include "Game/Player/Pickups/CollectibleComponent.h"

#include "Game/LevelObjects/Collectibles.h"

#include "Support/TongueFixture.h"

namespace
{
class CollectibleComponentTest : public TongueFixture
{
};

TEST_F(CollectibleComponentTest, LiveCollectiblesAreCountedIntoTheLevelTotal)
{
    StartTongueCourse();
    EXPECT_EQ(gLiveCollectibles, 2);
    EXPECT_EQ(gLevelCollectibleTotal, 2);
    Object("near fly")->Kill();
    Step();
    EXPECT_EQ(gLiveCollectibles, 1);
    EXPECT_EQ(gLevelCollectibleTotal, 2) << "the total is the level's";
}
}
