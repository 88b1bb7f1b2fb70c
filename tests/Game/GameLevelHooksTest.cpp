/*
 * Follows the global collectible counters through a change to a level with three flies and a
 * rebuild of it with two. The change adds the level's count to the game total, while the rebuild
 * replaces just the level's own; both set the collected count back to zero.
 */
#include "Engine/Levels/LevelManager.h"
#include "Game/LevelObjects/Collectibles.h"

#include "Support/EngineFixture.h"

#include <json/reader.h>

#include <sstream>
#include <string>

namespace
{
class GameLevelHooksTest : public EngineFixture
{
protected:
    static std::string LevelOfCollectibles(int count)
    {
        std::string objects;
        for (int i = 0; i < count; ++i)
            objects += std::string(i ? ", " : "") + R"({"Name": "fly", "components": [{"Type": "class CollectibleComponent"}]})";
        return R"({"objects": [)" + objects + "]}";
    }
};

TEST_F(GameLevelHooksTest, AChangeCountsItsCollectiblesIntoBothTotalsARebuildOnlyIntoTheLevels)
{
    StartHeadless("");
    const std::string directory = WriteTempFile("three.level", LevelOfCollectibles(3));
    // Starting values other than zero tell adding from overwriting: 5 + 3 must give 8, and the 2
    // collected must drop to 0.
    gGameCollectibleTotal = 5;
    gCollectedCount = 2;
    RequestLevelChange("three.level", directory);
    ProcessLevelChange();
    EXPECT_EQ(gLevelCollectibleTotal, 3);
    EXPECT_EQ(gGameCollectibleTotal, 8);
    EXPECT_EQ(gCollectedCount, 0);

    gCollectedCount = 1;
    Json::Value root;
    std::istringstream text(LevelOfCollectibles(2));
    ASSERT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), text, &root, nullptr));
    LevelManager::Instance().RebuildCurrentLevel(root);
    EXPECT_EQ(gLiveCollectibles, 2);
    EXPECT_EQ(gLevelCollectibleTotal, 2);
    EXPECT_EQ(gGameCollectibleTotal, 8) << "the same level is not counted twice";
    EXPECT_EQ(gCollectedCount, 0);
}
}
