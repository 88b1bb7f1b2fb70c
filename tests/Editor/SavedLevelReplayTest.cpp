/*
 * Checks that opening a shipped level in the editor and saving it without an edit changes nothing
 * the game would notice. One suite plays a recorded script on the saved copy and then on the
 * original, and compares the two reports as text. The other loads both and compares a text dump of
 * the live objects. Both suites get the copy from SaveUnedited, whose returned directory tells the
 * loading calls which of two levels with the same name to use.
 */
#include "Editor/LevelDocument.h"
#include "Engine/Levels/LevelLoader.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Support/Playthrough.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace
{
struct RecordedRun
{
    const char* mLevel;
    const char* mScript;
};

std::string Describe(const PlaythroughReport& r)
{
    // The whole run goes into one string, trace included, so a single comparison covers it and a
    // mismatch prints both runs.
    std::ostringstream text;
    text << "next " << r.mNextLevel << " frames " << r.mFrames << " collected " << r.mCollected << "/"
         << r.mLevelTotal << " hud " << r.mHudCount << " deaths " << r.mDeaths << " checkpoints " << r.mCheckpoints
         << " dialogues " << r.mDialogues << " pauses " << r.mPauses << " waited " << r.mWaitedOnSummary << "\n"
         << r.Trace();
    return text.str();
}

// Every object the file made, with its name, ID, mode and each component's
// type, ID and properties as the game holds them (components that code adds
// later carry their address as their ID, so only the file's ones show it).
std::string LiveLevel()
{
    std::string text;
    const auto& made = LoadedLevelObjects();
    const Json::Value& objects = LoadedLevelRoot()["objects"];
    for (Json::ArrayIndex i = 0; i < made.size(); ++i)
    {
        // An object can be gone by the time of the dump. It is skipped while i still moves on,
        // because made[i] and objects[i] are paired by position.
        const GameObject* object = made[i].Get();
        if (!object)
            continue;
        text += object->mName + " " + std::to_string(object->mId) + " " + std::to_string(object->mMode) + "\n";
        // IDs the file gives to this object's components. Any other component prints an empty ID,
        // since an address may differ between the two loads being compared.
        std::set<uint64_t> listed;
        for (const Json::Value& entry : objects[i]["components"])
            listed.insert(entry["ID"].asUInt64());
        for (const auto& component : object->mComponents)
        {
            Json::Value data;
            component->ToJson(data);
            text += "  " + component->m_name + " " +
                    (listed.count(component->mId) ? std::to_string(component->mId) : "") + " " +
                    data.toStyledString();
        }
    }
    return text;
}

// The level as the editor saves it without an edit, in a directory of its own.
std::string SaveUnedited(const std::string& level)
{
    LevelDocument document;
    // EXPECT, not ASSERT: a fatal assertion returns without a value, which does not compile in a
    // function that returns a string.
    EXPECT_TRUE(document.Open("Data/Levels/" + level));
    // Only the returned directory matters; the empty file just gets it made. The level name is
    // appended directly, so the directory must end in a separator.
    const std::string directory = WriteTempFile("placeholder", "");
    std::string why;
    EXPECT_TRUE(document.SaveAs(directory + level, &why)) << why;
    return directory;
}

class SavedLevelReplayTest : public PlaythroughFixture, public ::testing::WithParamInterface<RecordedRun>
{
};

TEST_P(SavedLevelReplayTest, TheUneditedSaveReplaysTheRecordedRunFrameForFrame)
{
    const RecordedRun run = GetParam();
    const std::string directory = SaveUnedited(run.mLevel);
    const PlaythroughReport saved = PlayLevel(run.mLevel, run.mScript, directory);
    // An error ends the test here, since two runs that failed alike could still give equal
    // reports.
    ASSERT_EQ(saved.mError, "");
    // A fresh engine for the original, as each recorded-run test has.
    TearDown();
    // The fixture's own TearDown after the test body pairs with this second SetUp.
    SetUp();
    const PlaythroughReport original = PlayLevel(run.mLevel, run.mScript);
    ASSERT_EQ(original.mError, "");
    // The original has to get as far as asking for a level change, or two runs that both got stuck
    // would pass as equal.
    EXPECT_TRUE(original.mLevelChangeRequested);
    EXPECT_EQ(Describe(saved), Describe(original));
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, SavedLevelReplayTest,
                         ::testing::Values(RecordedRun{"Tutorial.level", "tutorial.play"},
                                           RecordedRun{"Meadow.level", "meadow.play"},
                                           RecordedRun{"Forest.level", "forest.play"},
                                           RecordedRun{"Grove.level", "grove.play"}),
                         [](const auto& info) {
                             // Test names may not hold a dot, so "tutorial.play" becomes
                             // "tutorial".
                             const std::string script = info.param.mScript;
                             return script.substr(0, script.find('.'));
                         });

class SavedLevelLoadTest : public PlaythroughFixture, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(SavedLevelLoadTest, TheUneditedSaveLoadsTheSameObjectsComponentsPropertiesAndIds)
{
    const std::string level = GetParam();
    const std::string directory = SaveUnedited(level);
    StartLevel(level, directory);
    // Taken before the second StartLevel, because LiveLevel reads whatever level the loader holds
    // at that moment.
    const std::string saved = LiveLevel();
    StartLevel(level, "Data/Levels/");
    const std::string original = LiveLevel();
    // Guards against an empty match: two loads that made nothing would give equal dumps.
    EXPECT_GT(GameObjectManager::Instance().mObjects.size(), 3u);
    EXPECT_EQ(saved, original);
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, SavedLevelLoadTest,
                         ::testing::Values("OrvantaLogo.level", "AAMenu.level", "menu tesk.level", "How to play.level",
                                           "credits.level", "Tutorial.level", "Meadow.level", "Forest.level",
                                           "Grove.level"),
                         [](const auto& info) {
                             // Drops the extension and replaces what a test name may not hold, so
                             // "How to play.level" becomes "How_to_play".
                             std::string name = info.param;
                             name = name.substr(0, name.find('.'));
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });
}
