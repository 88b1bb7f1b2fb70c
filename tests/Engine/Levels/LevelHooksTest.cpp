/*
 * Checks when a level load calls the two replaceable hooks. The recording hooks append to
 * gHookCalls a line saying what existed at that moment, so the order of steps can be read from the
 * text. The fixture saves the game's hooks, empties the list, and puts the hooks back in TearDown.
 */
#include "Engine/Levels/LevelHooks.h"
#include "Engine/Levels/LevelManager.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/CollisionGroup.h"
#include "Engine/Platform/MessageBox.h"

#include "Support/EngineFixture.h"

#include <json/reader.h>

#include <sstream>
#include <string>
#include <vector>

namespace
{
std::vector<std::string> gHookCalls;

// The answer tells whether the calling hook ran before or after the level's objects were made.
const char* PlayerLoaded() { return FindObjectByName("player") ? "player loaded" : "no player"; }

void RecordGroupHook()
{
    gHookCalls.push_back(std::string("groups, ") + PlayerLoaded() +
                         (IsCollisionGroupRegistered("default") ? ", default before" : "") +
                         (IsCollisionGroupRegistered("CameraCollisionGroup") ? ", camera before" : ""));
    RegisterCollisionGroup("Lava");
}

void RecordLoadHook(LevelLoad load)
{
    gHookCalls.push_back(std::string(load == LevelLoad::Change ? "change" : "rebuild") + ", " + PlayerLoaded());
}

// Runs with other hooks than the game's and puts the game's back afterwards.
class LevelHooksTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        mGameHooks = GetLevelHooks();
        gHookCalls.clear();
    }
    void TearDown() override
    {
        SetLevelHooks(mGameHooks);
        EngineFixture::TearDown();
    }

    LevelHooks mGameHooks;
};

TEST_F(LevelHooksTest, GroupsComeBetweenDefaultAndTheCameraAndTheLoadHookFollowsEachLoad)
{
    StartHeadless("");
    // Set after start-up, so only the loads from here on are recorded.
    SetLevelHooks({&RecordGroupHook, &RecordLoadHook});
    RequestLevelChange("two-objects.level", FixtureLevelDirectory());
    ProcessLevelChange();
    ProcessLevelChange();  // nothing pending: no set-up, no load
    EXPECT_EQ(gHookCalls,
              (std::vector<std::string>{"groups, no player, default before", "change, player loaded"}));
    // Bits double in order of registration: "Lava" gets 2 from inside the hook, and the group
    // registered after it gets 4.
    EXPECT_EQ(GetCollisionGroup("Lava").mBit, 2u);
    EXPECT_EQ(GetCollisionGroup("TopDownCollisionGroup").mBit, 4u);
    EXPECT_EQ(GetRelation(GetCollisionGroup("CameraCollisionGroup"), GetCollisionGroup("Lava")),
              CollisionRelation::Ignore);

    gHookCalls.clear();
    Json::Value root;
    std::istringstream text(R"({"objects": [{"Name": "player", "components": [{"Type": "class Transform2D"}]}]})");
    ASSERT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), text, &root, nullptr));
    LevelManager::Instance().RebuildCurrentLevel(root);
    // "camera before" is missing although the first load registered that group, so a rebuild sets
    // the groups up afresh.
    EXPECT_EQ(gHookCalls,
              (std::vector<std::string>{"groups, no player, default before", "rebuild, player loaded"}));
    EXPECT_TRUE(GetRecordedMessageBoxes().empty());
}
}
