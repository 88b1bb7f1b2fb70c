#include "Engine/Levels/JsonFile.h"
#include "Engine/Objects/ComponentFactory.h"
#include "Support/EngineFixture.h"

#include <json/json.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace
{
const char* const kPlayLevels[] = {"Tutorial.level", "Meadow.level", "Grove.level", "Forest.level"};
const char* const kMenuLevels[] = {"OrvantaLogo.level", "menu tesk.level", "AAMenu.level", "credits.level"};
const char* const kTestTypes[] = {"class Test", "class TestPatherino"};
// Types that belong to the screens around the play: in a play level the logo
// timer would leave for the menu, the credits would clear the game's totals,
// and a left click meant for the tongue would press a window, volume or
// level button.
const char* const kMenuOnlyTypes[] = {
    "class CreditsEnding",
    "class ChangeLevelButton", "class Confirmation",     "class FScreenButton",  "class WindowedButton",
    "class CreditsComponent",  "class LogoTimeLapse",    "class ResolutionButton", "class VolumeButton",
    "class VolumeMeter"};

Json::Value ReadJson(const std::string& path)
{
    std::ifstream file(path);
    Json::Value root;
    std::string errors;
    const Json::CharReaderBuilder builder = JsonReaderSettings();
    EXPECT_TRUE(file && Json::parseFromStream(builder, file, &root, &errors)) << path << ": " << errors;
    return root;
}

void CollectTypes(const Json::Value& object, std::set<std::string>& types, std::set<std::string>& archetypes)
{
    for (const Json::Value& component : object["components"])
    {
        const std::string type = component["Type"].asString();
        types.insert(type);
        if (type == "class Spawner")
            archetypes.insert(component["data"]["ObjectToSpawnName"].asString());
    }
}

template <size_t N>
bool Listed(const std::string& key, const char* const (&list)[N])
{
    for (const char* entry : list)
        if (key == entry)
            return true;
    return false;
}

template <size_t N>
std::set<std::string> TypesOf(const char* const (&levels)[N])
{
    std::set<std::string> types;
    std::set<std::string> archetypes;
    for (const char* level : levels)
    {
        const Json::Value root = ReadJson(std::string("Data/Levels/") + level);
        for (const Json::Value& object : root["objects"])
            CollectTypes(object, types, archetypes);
    }
    for (const std::string& archetype : archetypes)
    {
        std::set<std::string> nested;
        CollectTypes(ReadJson("Data/Archetypes/" + archetype), types, nested);
        EXPECT_TRUE(nested.empty()) << archetype << " spawns spawners";
    }
    return types;
}

// Every registered type the filter keeps that is missing from the set, one a line.
template <typename Keep>
std::string Missing(const std::set<std::string>& types, Keep keep)
{
    std::ostringstream missing;
    for (const std::string& key : ComponentFactory::Instance().mRegistrationOrder)
        if (keep(key) && !types.count(key))
            missing << "\n  " << key;
    return missing.str();
}

class PlayLevelTypesTest : public EngineFixture
{
};

// The play levels, with the archetypes their spawners make, use every type
// but the test components and the menu screens' own.
TEST_F(PlayLevelTypesTest, PlayLevelsUseEveryGameplayType)
{
    const std::set<std::string> types = TypesOf(kPlayLevels);
    EXPECT_TRUE(types.count("class Spawner"));
    EXPECT_EQ(Missing(types, [](const std::string& key) { return !Listed(key, kTestTypes) && !Listed(key, kMenuOnlyTypes); }),
              "")
        << "registered but in no play level";
    for (const std::string& key : types)
        EXPECT_FALSE(Listed(key, kTestTypes) || Listed(key, kMenuOnlyTypes)) << key << " in a play level";
}

TEST_F(PlayLevelTypesTest, ShippedLevelsUseEveryRegisteredType)
{
    std::set<std::string> types = TypesOf(kPlayLevels);
    types.merge(TypesOf(kMenuLevels));
    EXPECT_EQ(Missing(types, [](const std::string& key) { return !Listed(key, kTestTypes); }), "")
        << "registered but in no shipped level";
}
}

namespace
{
// Each exit of a play level shows the level's summary before it leaves.
TEST_F(PlayLevelTypesTest, EveryPlayLevelHasOneSummaryForItsExits)
{
    for (const char* level : kPlayLevels)
    {
        int summaries = 0, exits = 0;
        const Json::Value root = ReadJson(std::string("Data/Levels/") + level);
        for (const Json::Value& object : root["objects"])
            for (const Json::Value& component : object["components"])
            {
                summaries += component["Type"].asString() == "class LevelSummary";
                exits += component["Type"].asString() == "class LevelChanger";
            }
        EXPECT_EQ(summaries, 1) << level;
        EXPECT_GE(exits, 1) << level;
    }
}
}
