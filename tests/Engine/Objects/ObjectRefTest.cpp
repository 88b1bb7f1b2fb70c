/*
 * Checks that an ObjectRef, which stores an ID, follows the object carrying that ID through
 * creation, kill and destruction. A hit may be cached, but must be dropped once RemoveDead
 * destroys the object.
 */
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Objects/ObjectRef.h"
#include "Engine/Objects/WeakRef.h"

#include "Support/EngineFixture.h"

namespace
{
class ObjectRefTest : public EngineFixture
{
protected:
    GameObjectManager& mObjects = GameObjectManager::Instance();
};

TEST_F(ObjectRefTest, ResolvesByIdDeadOrAliveAndRetriesWhenNothingMatches)
{
    ObjectRef ref(99);
    EXPECT_EQ(ref.Get(), nullptr);
    GameObject* target = mObjects.CreateObject("target");
    // The ID is overwritten by hand so that it matches the one the reference already holds.
    target->mId = 99;
    EXPECT_EQ(ref.Get(), target) << "a miss is retried on the next call";
    target->Kill();
    EXPECT_EQ(ref.Get(), target) << "killed but not yet destroyed";
}

TEST_F(ObjectRefTest, CacheIsDroppedWhenItsObjectIsDestroyed)
{
    GameObject* first = mObjects.CreateObject("first");
    first->mId = 5;
    ObjectRef ref(5);
    // Independent witness that the object is really gone, so the null from ref is not just a
    // failed lookup.
    WeakRef<GameObject> watched(first);
    ASSERT_EQ(ref.Get(), first);
    first->Kill();
    mObjects.RemoveDead();
    EXPECT_EQ(watched.Get(), nullptr);
    EXPECT_EQ(ref.Get(), nullptr);
    GameObject* second = mObjects.CreateObject("second");
    // Reusing ID 5 shows that the reference searches again after losing its object.
    second->mId = 5;
    EXPECT_EQ(ref.Get(), second);
}
}
