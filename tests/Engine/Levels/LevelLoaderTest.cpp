// Loading the shipped levels: playing one for two seconds reads each content
// file at most once, and loading it again reads only the level file again and
// splits no property list (lists are split once per class, not per object).
#include "Engine/Core/FileReads.h"
#include "Engine/Levels/LevelManager.h"
#include "Engine/Levels/ResourceManager.h"
#include "Engine/Serialization/PropertyList.h"

#include "Support/EngineFixture.h"

#include <cctype>
#include <map>
#include <string>

namespace
{
// Reads since a snapshot, by path, of the files read at all.
std::map<std::string, int> ReadsSince(const std::map<std::string, int>& before)
{
    std::map<std::string, int> reads;
    for (const auto& [path, count] : FileReads())
    {
        const auto old = before.find(path);
        const int added = count - (old == before.end() ? 0 : old->second);
        if (added > 0)
            reads[path] = added;
    }
    return reads;
}

class LevelLoaderTest : public EngineFixture, public ::testing::WithParamInterface<const char*>
{
protected:
    void Load(const std::string& level)
    {
        RequestLevelChange(level, kLevelDirectory);
        ProcessLevelChange();
        RunFrames(120);
    }
};

TEST_P(LevelLoaderTest, ReadsEachFileOnceAndSplitsNoListOnReload)
{
    const std::string level = GetParam();
    const std::string levelPath = kLevelDirectory + level;
    // Start-up rescans the resources: every cache is empty from here.
    StartHeadless();

    const std::map<std::string, int> start = FileReads();
    Load(level);
    const std::map<std::string, int> firstReads = ReadsSince(start);
    EXPECT_EQ(firstReads.count(levelPath), 1u);
    for (const auto& [path, count] : firstReads)
        EXPECT_EQ(count, 1) << path << " was read " << count << " times in one load";

    const std::map<std::string, int> loaded = FileReads();
    const int splits = serialization::PropertyListSplitCount();
    Load(level);
    for (const auto& [path, count] : ReadsSince(loaded))
    {
        if (path.rfind(kLevelDirectory, 0) != 0)
        {
            EXPECT_EQ(count, 0) << path << " was read again by a reload";
        }
    }
    EXPECT_EQ(ReadsSince(loaded)[levelPath], 1);
    EXPECT_EQ(serialization::PropertyListSplitCount(), splits);
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, LevelLoaderTest,
                         ::testing::Values("OrvantaLogo.level", "AAMenu.level", "menu tesk.level", "credits.level",
                                           "Tutorial.level", "Meadow.level", "Forest.level"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name;
                             for (const char* c = info.param; *c && *c != '.'; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c)))
                                     name += *c;
                             return name;
                         });
}
