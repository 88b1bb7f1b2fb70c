/*
 * Loads levels without a window and inspects the objects, counters and subscriptions that result.
 * Change() queues a request and performs it at once, while tests about timing queue it themselves
 * and let RunFrames carry it out. A level ends up with its file's objects followed by the cameras
 * it lacks, so many tests compare Names() with the expected names plus kCameraNames. For damaged
 * files the rule is to keep what could be read and never throw.
 */
#include "Engine/Levels/LevelManager.h"
#include "Engine/Messaging/EventDispatcher.h"
#include "Engine/Objects/ComponentFactory.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Objects/ObjectRef.h"
#include "Engine/Objects/TestComponents.h"
#include "Engine/Physics/Transform2D.h"
#include "Engine/Platform/MessageBox.h"
#include "Game/LevelObjects/Collectibles.h"

#include "Support/EngineFixture.h"
#include "Support/RecordingComponents.h"

#include <filesystem>
#include <fstream>

namespace
{
class LevelManagerTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        StartHeadless();
    }

    // Runs no frame, so the objects are seen as the load left them, before any update has moved
    // them.
    void Change(const std::string& file, const std::string& dir)
    {
        RequestLevelChange(file, dir);
        ProcessLevelChange();
    }

    // In stored order, cameras included, so comparing the result checks both the order and that
    // nothing extra was made.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& object : GameObjectManager::Instance().mObjects)
            names.push_back(object->mName);
        return names;
    }

    LevelManager& mLevels = LevelManager::Instance();
};

// In the order they are created for a level that has none; the list order matters to the
// comparisons with Names().
const std::vector<std::string> kCameraNames{"mainCamera", "cameraLayer0", "cameraLayer2", "cameraLayer3",
                                            "cameraLayer4"};

TEST_F(LevelManagerTest, LoadsObjectsComponentsAndReferencesFromTheFile)
{
    Change("two-objects.level", FixtureLevelDirectory());
    EXPECT_EQ(mLevels.mCurrentLevel->mName, "two-objects.level");
    GameObject* player = FindObjectByName("player");
    ASSERT_NE(player, nullptr);
    ASSERT_EQ(player->mComponents.size(), 2u);
    EXPECT_EQ(player->mTransform->mPosition, (Vec2{100.0f, 200.0f}));
    // The leading :: is needed: inside a fixture, plain Test means the GoogleTest base class, not
    // the component.
    auto* test = player->GetComponent<::Test>();
    ASSERT_NE(test, nullptr);
    EXPECT_EQ(test->s, "hello");
    EXPECT_EQ(test->mId, 9u);
    auto* path = FindObjectByName("target")->GetComponent<TestPatherino>();
    // The reference leads to the player object itself, so it was resolved to a loaded object and
    // not left as an ID.
    EXPECT_EQ(path->dummyPath.Get(), player);
    EXPECT_TRUE(GetRecordedMessageBoxes().empty());

    GameObject* camera = FindObjectByName("mainCamera");
    ASSERT_NE(camera, nullptr) << "cameras the level lacks are created";
    EXPECT_EQ(camera->mTransform->mPosition, (Vec2{100.0f, 200.0f})) << "the camera starts on the player";
}

TEST_F(LevelManagerTest, ObjectsGivenAsAnObjectLoadInKeyOrder)
{
    Change("keyed-objects.level", FixtureLevelDirectory());
    std::vector<std::string> expected{"first", "second", "third"};
    expected.insert(expected.end(), kCameraNames.begin(), kCameraNames.end());
    EXPECT_EQ(Names(), expected);
}

// The parameter is the whole text of a level file.
class BrokenFileTest : public LevelManagerTest, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(BrokenFileTest, GivesAnEmptyLevelWithItsCameras)
{
    const std::string dir = WriteTempFile("broken.level", GetParam());
    ASSERT_NO_THROW(Change("broken.level", dir));
    EXPECT_EQ(Names(), kCameraNames);
    // The load alone is not enough: a level holding nothing but cameras must also survive being
    // updated.
    RunFrames(3);
}

// These fail at different depths: no JSON at all, valid JSON whose root is not an object, and
// "objects" that is not a list. The last one is a whole level followed by text, and gives the same
// result because its list is empty.
INSTANTIATE_TEST_SUITE_P(Files, BrokenFileTest,
                         ::testing::Values("", "not json at all", "[1, 2, 3]", "{\"objects\": \"nope\"}",
                                           "{\"objects\": 42}", "\xff\xfe\x00garbage", "{\"objects\": []} trailing"));

// Entries that are not objects still make (empty) objects, as every entry does.
TEST_F(LevelManagerTest, OddEntriesMakeEmptyObjectsWithoutCrashing)
{
    const std::string dir = WriteTempFile(
        "odd.level", R"({"objects": [1, "two", null, [], {"Name": "x", "components": "none", "Mode": "fast"}]})");
    Change("odd.level", dir);
    // The first four entries have no name to give, so they are "". In "x", "components" is a
    // string and adds nothing, and "Mode" is not a number, so mMode keeps 0.
    std::vector<std::string> expected{"", "", "", "", "x"};
    expected.insert(expected.end(), kCameraNames.begin(), kCameraNames.end());
    EXPECT_EQ(Names(), expected);
    EXPECT_TRUE(FindObjectByName("x")->mComponents.empty());
    EXPECT_EQ(FindObjectByName("x")->mMode, 0);
    RunFrames(3);
}

TEST_F(LevelManagerTest, TruncatedFileKeepsWhatWasReadBeforeTheCut)
{
    const std::string dir =
        WriteTempFile("cut.level", "{ \"objects\": [ { \"Name\": \"whole\" }, { \"Name\": \"cut\", \"components\": [ { \"Ty");
    Change("cut.level", dir);
    // The text ends inside the key "Ty. Only the object finished before the cut is promised; the
    // half-read one is left unchecked.
    ASSERT_NE(FindObjectByName("whole"), nullptr);
    RunFrames(2);
}

TEST_F(LevelManagerTest, MissingFileGivesAnEmptyLevel)
{
    Change("does-not-exist.level", FixtureLevelDirectory());
    EXPECT_EQ(Names(), kCameraNames);
    EXPECT_TRUE(GetRecordedMessageBoxes().empty()) << "no message box for a missing level";
}

TEST_F(LevelManagerTest, OnlyTheLastRequestOfAFrameIsPerformed)
{
    // There is one slot for the next level, so the second request overwrites the first before the
    // frame performs it.
    RequestLevelChange("keyed-objects.level", FixtureLevelDirectory());
    RequestLevelChange("two-objects.level", FixtureLevelDirectory());
    RunFrames(1);
    EXPECT_EQ(mLevels.mCurrentLevel->mName, "two-objects.level");
    EXPECT_EQ(FindObjectByName("first"), nullptr);
}

// Requests a level change while it is being loaded.
class RequestsWhileLoading : public Component
{
public:
    void Initialize() override { RequestLevelChange("keyed-objects.level", FixtureLevelDirectory()); }
};

TEST_F(LevelManagerTest, ARequestMadeDuringALoadIsLost)
{
    // The name has to match "Type" in the file, and be registered before the load, for the factory
    // to create the component.
    ComponentFactory::Instance().Register<RequestsWhileLoading>("class RequestsWhileLoading");
    const std::string dir = WriteTempFile(
        "requester.level", R"({"objects": [{"Name": "r", "components": [{"Type": "class RequestsWhileLoading"}]}]})");
    Change("requester.level", dir);
    // The request made in Initialize() sets the pending state, and the end of the load resets it.
    // A component that wants another level therefore has to ask after loading is over.
    EXPECT_FALSE(mLevels.mPending);
    EXPECT_EQ(mLevels.mNextName, kNoLevelRequested);
    RunFrames(2);
    EXPECT_EQ(mLevels.mCurrentLevel->mName, "requester.level");
}

TEST_F(LevelManagerTest, ReloadingGivesFreshObjectsAndFreshSubscriptions)
{
    Change("two-objects.level", FixtureLevelDirectory());
    GameObject* listenerObject = FindObjectByName("target");
    // Added by hand and not in the file, so the reload cannot bring it back; finding one
    // afterwards would mean the old object lived on.
    RespawnListener* old = listenerObject->AddComponent<RespawnListener>();
    old->mCalls = 100;
    // A weak reference turns null when its object is destroyed, which a plain pointer could not
    // show.
    WeakRef<GameObject> oldPlayer(FindObjectByName("player"));
    Change("two-objects.level", FixtureLevelDirectory());
    EXPECT_EQ(oldPlayer.Get(), nullptr) << "nothing of the old objects survives";
    // Only the new level's objects (its cameras) are subscribed.
    for (const auto& [type, maps] : EventDispatcher::Instance().mSubscriptions)
        for (EventHandlerMap* map : maps)
        {
            ASSERT_NE(map->mOwner, nullptr);
            EXPECT_EQ(map->mOwner->GetComponent<RespawnListener>(), nullptr) << "the old listener is gone";
            // "amera" leaves out the first letter so that it matches both "mainCamera" and
            // "cameraLayer0".
            EXPECT_NE(map->mOwner->mName.find("amera"), std::string::npos) << map->mOwner->mName;
        }
    ASSERT_NE(FindObjectByName("player"), nullptr);
}

TEST_F(LevelManagerTest, JustChangedLastsOneFrameAndCountersFollowTheNewLevel)
{
    gCollectedCount = 4;
    gGameCollectibleTotal = 10;
    gLiveCollectibles = 3;  // as if three collectibles were loaded
    RequestLevelChange("two-objects.level", FixtureLevelDirectory());
    // The change moves the live count of 3 into the level's total, adds it to the game's total (10
    // + 3 = 13) and sets the collected count back to 0. The flag is still up once this frame ends
    // and drops during the next.
    RunFrames(1);
    EXPECT_TRUE(gLevelJustChanged);
    EXPECT_EQ(gCollectedCount, 0);
    EXPECT_EQ(gLevelCollectibleTotal, 3);
    EXPECT_EQ(gGameCollectibleTotal, 13);
    RunFrames(1);
    EXPECT_FALSE(gLevelJustChanged);
}

TEST_F(LevelManagerTest, TenThousandObjectsLoad)
{
    Json::Value root;
    Json::Value& objects = root["objects"];
    for (int i = 0; i < 10000; ++i)
    {
        // Indexing one past the end grows the array, and null nodes become objects or arrays on
        // first use, so the tree needs no set-up. IDs start at 1.
        Json::Value& node = objects[i];
        node["Name"] = "box" + std::to_string(i);
        node["ID"] = i + 1;
        node["components"][0]["Type"] = "class Transform2D";
        node["components"][0]["data"]["mPosition"][0] = i;
        node["components"][0]["data"]["mPosition"][1] = -i;
        node["components"][0]["data"]["mScale"][0] = 10;
        node["components"][0]["data"]["mScale"][1] = 10;
        node["components"][1]["Type"] = "class Test";
        node["components"][1]["data"]["i"] = i;
    }
    const std::string dir = WriteTempFile("big.level", root.toStyledString());
    Change("big.level", dir);
    EXPECT_EQ(GameObjectManager::Instance().mObjects.size(), 10000u + kCameraNames.size());
    EXPECT_TRUE(GetRecordedMessageBoxes().empty());
    GameObject* last = FindObjectByName("box9999");
    ASSERT_NE(last, nullptr);
    // The last box carries its own index, so a value of 9999 shows that data did not slip between
    // objects.
    EXPECT_EQ(last->GetComponent<::Test>()->i, 9999);
    RunFrames(2);
}
}

namespace
{
class BrokenLevelDirectoryTest : public LevelManagerTest
{
};

// Every file of the broken-content directory loads and runs without a crash.
TEST_F(BrokenLevelDirectoryTest, EveryFileLoadsAndRuns)
{
    const std::string dir = std::string(QUIB_TEST_DIR) + "/Fixtures/BrokenLevels/";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
    {
        SCOPED_TRACE(entry.path().filename().string());
        ASSERT_NO_THROW(Change(entry.path().filename().string(), dir));
        // Even a file that gives nothing readable must leave a main camera.
        ASSERT_NE(FindObjectByName("mainCamera"), nullptr);
        RunFrames(5);
        ++files;
    }
    // Without a minimum, an empty directory would pass without loading anything.
    EXPECT_GE(files, 10);
}
}

namespace
{
const char* kOneBox = R"({ "objects": [ { "Name": "box", "ID": 1, "components": [
  { "Type": "class Transform2D", "ID": 2, "data": { "mPosition": [10, 20], "mScale": [1, 1] } } ] } ] })";
// Differs from kOneBox in two ways, a moved box and an added crate, so a reload shows both changed
// values and new objects.
const char* kTwoBoxes = R"({ "objects": [ { "Name": "box", "ID": 1, "components": [
  { "Type": "class Transform2D", "ID": 2, "data": { "mPosition": [30, 40], "mScale": [1, 1] } } ] },
  { "Name": "crate", "ID": 3, "components": [] } ] })";

TEST_F(LevelManagerTest, ReloadingReadsTheCurrentFileAgainFromItsDirectory)
{
    LevelManager& levels = LevelManager::Instance();
    // Has to come before the first Change(): start-up alone gives no file to reload, and the call
    // reports that with false.
    EXPECT_FALSE(levels.ReloadCurrentLevel()) << "nothing was loaded yet";
    const std::string dir = WriteTempFile("designer.level", kOneBox);
    Change("designer.level", dir);
    GameObject* box = FindObjectByName("box");
    ASSERT_NE(box, nullptr);
    // A position found in neither text, so the later (30, 40) can only come from reading the file
    // again.
    box->mTransform->mPosition = {500.0f, 500.0f};

    // The designer edits the file and reloads.
    WriteTempFile("designer.level", kTwoBoxes);
    // Only queues the change, under the name and directory of the last load; the objects are
    // replaced in ProcessLevelChange() below.
    ASSERT_TRUE(levels.ReloadCurrentLevel());
    EXPECT_EQ(levels.mNextName, "designer.level");
    EXPECT_EQ(levels.mNextDirectory, dir);
    levels.ProcessLevelChange();
    box = FindObjectByName("box");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->mTransform->mPosition, (Vec2{30.0f, 40.0f}));
    EXPECT_NE(FindObjectByName("crate"), nullptr);
    // Still set because no frame has run since the change.
    EXPECT_TRUE(gLevelJustChanged);
}
}
