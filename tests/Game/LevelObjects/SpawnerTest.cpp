/*
 * Checks a spawner that makes an object from a named archetype at each interval, and the limit on
 * how many spawned objects may live at once. The first test watches the timer over real frames,
 * then switches the spawner off and gives it an archetype that does not exist. The second calls
 * Spawn directly to reach the limit, then kills objects to free places, which takes a Step because
 * a killed object still counts until it is destroyed.
 */
#include "Game/LevelObjects/Spawner.h"

#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Transform2D.h"

#include "Support/LevelObjectsFixture.h"

#include "Engine/Core/Log.h"

#include <algorithm>
#include <set>
#include <vector>

namespace
{
class SpawnerTest : public LevelObjectsFixture
{
protected:
    // The archetype names its object "Drop".
    static int Spawned(const std::string&)
    {
        int count = 0;
        for (const auto& object : GameObjectManager::Instance().mObjects)
            count += object->mName == "Drop" ? 1 : 0;
        return count;
    }
};

TEST_F(SpawnerTest, SpawnsAtItsPositionEachIntervalAndDisablingResetsTheTimer)
{
    StartLevelObjects();
    GameObject* source = GameObjectManager::Instance().CreateObject("spawner", true);
    source->mTransform->mPosition = {2500, 600};
    auto* spawner = source->AddComponent<Spawner>();
    spawner->TimeToSpawn = 2.0f;
    spawner->ObjectToSpawnName = "Drop.archetype";

    std::vector<float> spawns;
    float t = 0.0f;
    while (t < 6.5f)
    {
        // Counting before and after each frame gives the time of every spawn. With an interval of
        // 2 s they come just after 2, 4 and 6 s, so 6.5 s holds three.
        const int before = Spawned("Drop.archetype");
        t += Frame();
        if (Spawned("Drop.archetype") > before)
            spawns.push_back(t);
    }
    ASSERT_EQ(spawns.size(), 3u);
    EXPECT_GT(spawns[0], 2.0f);
    EXPECT_NEAR(spawns[1] - spawns[0], 2.0f, 0.05f);
    EXPECT_NEAR(spawns[2] - spawns[1], 2.0f, 0.05f);

    // Set close to the interval, so that a timer which merely paused would still read about 1.9
    // after the Step.
    spawner->mSpawnTimer = 1.9f;
    spawner->Enabled = false;
    Step();
    EXPECT_EQ(spawner->mSpawnTimer, 0.0f);

    spawner->Enabled = true;
    spawner->ObjectToSpawnName = "NoSuch.archetype";
    // Remembers the ids of the objects that exist now, so that one appearing later is noticed
    // whatever its name.
    std::set<uint64_t> before;
    for (const auto& object : GameObjectManager::Instance().mObjects)
        before.insert(object->mId);
    Seconds(2.5f);
    EXPECT_GT(spawner->mSpawnTimer, 0.0f) << "the timer passed the interval and started again";
    EXPECT_LT(spawner->mSpawnTimer, 2.0f);
    for (const auto& object : GameObjectManager::Instance().mObjects)
        EXPECT_TRUE(before.count(object->mId)) << "a missing archetype spawns nothing, yet \"" << object->mName << "\" appeared";
    EXPECT_EQ(spawner->Spawn(), nullptr);
    const std::string log = GetLogText();
    const std::string line = "Data/Archetypes/NoSuch.archetype: no such archetype; the spawner of";
    ASSERT_NE(log.find(line), std::string::npos) << log;
    // The second search starts one character after the first hit, so it finds only a repeat. The
    // direct Spawn above has also failed by then and must not have added a line.
    EXPECT_EQ(log.find(line, log.find(line) + 1), std::string::npos) << "said once, not every frame";
}

// Spawners stop at the limit of live spawned objects and go on once some of them are gone.
TEST_F(SpawnerTest, StopsAtTheLimitOfLiveSpawnedObjectsUntilSomeAreDestroyed)
{
    StartLevelObjects();
    GameObject* source = GameObjectManager::Instance().CreateObject("spawner", true);
    auto* spawner = source->AddComponent<Spawner>();
    // Without a collider: a thousand overlapping drops would make half a million contacts.
    spawner->ObjectToSpawnName = "SlothZ.archetype";
    // Weak references, because the drops die during the test: the first one is already gone when
    // the loop near the end goes through the list, and the check there skips it.
    std::vector<WeakRef<GameObject>> made;
    while (LiveSpawnedObjectCount() < kSpawnedObjectLimit)
    {
        GameObject* drop = spawner->Spawn();
        ASSERT_NE(drop, nullptr);
        made.push_back(drop);
    }
    EXPECT_EQ(spawner->Spawn(), nullptr);
    EXPECT_EQ(spawner->Spawn(), nullptr);
    EXPECT_NE(GetLogText().find("Data/Archetypes/SlothZ.archetype: " + std::to_string(kSpawnedObjectLimit) +
                                " spawned objects are alive"),
              std::string::npos);

    made.front()->Kill();
    EXPECT_EQ(spawner->Spawn(), nullptr) << "a killed object counts until it is destroyed";
    Step();
    // The next look at the list finds the free place.
    EXPECT_EQ(LiveSpawnedObjectCount(), kSpawnedObjectLimit - 1);
    // This takes the one free place, so the count is back at the limit until the rest are killed.
    EXPECT_NE(spawner->Spawn(), nullptr);

    // Objects destroyed by a level change free their places at once.
    for (const WeakRef<GameObject>& drop : made)
        if (drop)
            drop->Kill();
    Step();
    Step();
    EXPECT_NE(spawner->Spawn(), nullptr);
}
}
