/*
 * Checks an exit that asks LevelManager for another level when the player begins to touch it. The
 * first test sends single contacts and reads the pending request, while the second walks the
 * player in and lets the frames carry out the load.
 */
#include "Game/LevelObjects/LevelChanger.h"

#include "Engine/Levels/LevelManager.h"
#include "Engine/Messaging/EventDispatcher.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/CollisionEvent.h"

#include "Support/LevelObjectsFixture.h"

namespace
{
class LevelChangerTest : public LevelObjectsFixture
{
};

TEST_F(LevelChangerTest, OnlyThePlayerStartingToTouchRequestsTheLevel)
{
    StartLevelObjects();
    GameObject* exit = MakeStaticBox("exit", {3000, 90}, {100, 200}, "Checkpoint", true);
    auto* changer = exit->AddComponent<LevelChanger>();
    changer->levelName = "Level2.level";
    EXPECT_EQ(changer->m_name, "Level Changer");

    // Neither another object's touch nor a contact of the player that merely goes on may request
    // the level, so nothing is pending before the player's own first touch.
    Touch(Tip(), exit);
    OnCollisionPersisted persisted;
    persisted.mColliderA = Player()->GetComponent<Collider>();
    persisted.mColliderB = exit->GetComponent<Collider>();
    exit->mEvents.Receive(&persisted);
    EXPECT_FALSE(LevelManager::Instance().mPending);

    Touch(Player(), exit);
    EXPECT_TRUE(LevelManager::Instance().mPending);
    EXPECT_EQ(LevelManager::Instance().mNextName, "Level2.level");
    EXPECT_EQ(LevelManager::Instance().mNextDirectory, "Data/Levels/");
}

TEST_F(LevelChangerTest, WalkingIntoTheExitLoadsTheNextLevelAtTheEndOfTheFrame)
{
    StartLevelObjects();
    GameObject* exit = MakeStaticBox("exit", {200, 90}, {100, 200}, "Checkpoint", true);
    // The exit names a fixture level through the data directory.
    exit->AddComponent<LevelChanger>()->levelName = "../../tests/Fixtures/Levels/two-objects.level";
    Hold('D');
    // The old level's door disappearing shows that the change took place, and the limit of 120
    // frames ends the wait if it never does.
    ASSERT_TRUE(RunUntil([] { return FindObjectByName("door") == nullptr; }, 120));
    EXPECT_NE(FindObjectByName("target"), nullptr) << "the next level is loaded";
}
}
