/*
 * Exercises the resource scan and the archetype cache against real files. SetUp moves the process
 * into a temporary working directory, writes one archetype and one texture and rescans, and the
 * tests then look at the lists or build objects from the archetype. The manager is a singleton
 * that works on relative paths, so both the directory and the scan have to be put back afterwards.
 */
#include "Engine/Levels/LevelLoader.h"
#include "Engine/Levels/ResourceManager.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Transform2D.h"

#include "Support/EngineFixture.h"

#include <filesystem>
#include <fstream>

namespace
{
// Runs in a temporary working directory with its own Data/ tree.
class ResourceManagerTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        mPrevious = std::filesystem::current_path();
        const std::string dir = WriteTempFile("marker", "");
        std::filesystem::current_path(dir);
        // Files left by an earlier test in the same temporary directory would show up in the
        // lists, so the tree starts empty.
        std::filesystem::remove_all("Data");
        std::filesystem::create_directories("Data/Archetypes");
        std::filesystem::create_directories("Data/Textures");
        std::ofstream("Data/Archetypes/DeadPlayer.archetype")
            << R"({"Name": "corpse", "ID": 3, "components": [{"Type": "class Transform2D", "data": {"mScale": [4, 5]}}]})";
        std::ofstream("Data/Textures/Default.png") << "x";
        // The scan has to come after the files are written and closed, since the lists hold what
        // was on disk at that moment.
        ResourceManager::Instance().UpdateResources();
    }

    void TearDown() override
    {
        // The directory goes back before the rescan; in the other order the singleton would keep
        // listing the temporary tree.
        std::filesystem::current_path(mPrevious);
        ResourceManager::Instance().UpdateResources();
        EngineFixture::TearDown();
    }

    std::filesystem::path mPrevious;
    ResourceManager& mResources = ResourceManager::Instance();
};

TEST_F(ResourceManagerTest, ListsBareNamesAndMissingDirectoriesListNothing)
{
    EXPECT_EQ(mResources.mArchetypeFiles, (std::vector<std::string>{"DeadPlayer.archetype"}));
    EXPECT_TRUE(mResources.HasTexture("Default.png"));
    EXPECT_TRUE(mResources.mSoundFiles.empty());
}

TEST_F(ResourceManagerTest, ArchetypesAreExactNamesReadOnceAndCached)
{
    // The counter belongs to the singleton and keeps running across tests, so only the difference
    // counts. Two hits and three lookups under wrong names add up to one read.
    const int reads = mResources.mArchetypeReads;
    // A miss gives an empty JSON object and not null, so callers can index into it.
    EXPECT_TRUE(mResources.GetArchetype("DeadPlayer").isObject());
    EXPECT_TRUE(mResources.GetArchetype("DeadPlayer").empty()) << "no extension, no archetype";
    EXPECT_TRUE(mResources.GetArchetype("deadplayer.archetype").empty()) << "letter case matters";
    EXPECT_EQ(mResources.GetArchetype("DeadPlayer.archetype")["Name"].asString(), "corpse");
    EXPECT_EQ(mResources.GetArchetype("DeadPlayer.archetype")["ID"].asInt(), 3);
    EXPECT_EQ(mResources.mArchetypeReads - reads, 1);
}

TEST_F(ResourceManagerTest, InstantiatingMakesOneObjectNamedByTheArchetype)
{
    GameObject* corpse = InstantiateArchetype("DeadPlayer.archetype");
    EXPECT_EQ(corpse->mName, "corpse");
    ASSERT_NE(corpse->mTransform, nullptr);
    EXPECT_EQ(corpse->mTransform->mScale, (Vec2{4.0f, 5.0f}));

    // An unknown archetype still yields an object, without name or components, and not a null
    // pointer.
    GameObject* nothing = InstantiateArchetype("Missing.archetype");
    EXPECT_EQ(nothing->mName, "");
    EXPECT_TRUE(nothing->mComponents.empty());
}

TEST_F(ResourceManagerTest, RescanKillsTheLoadingAnimation)
{
    GameObject* loading = GameObjectManager::Instance().CreateObject("LoadingAnim");
    mResources.UpdateResources();
    // The object is only marked dead here. RemoveDead has not run, so the pointer may still be
    // read.
    EXPECT_FALSE(loading->mAlive);
}
}
