/*
 * Checks when a falling drop ends: on touching a collider of one of its groups, on touching
 * something while its group list is empty, or when its lifetime runs out. The drops are held by
 * weak references, so a reference that has turned false means that the object was destroyed.
 */
#include "Game/LevelObjects/TriggerDespawn.h"

#include "Engine/Levels/LevelLoader.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Transform2D.h"

#include "Support/LevelObjectsFixture.h"

namespace
{
// One kind of thing to fall on, with its collision group, whether it is a ghost, and whether the
// drop must end there.
struct Landing
{
    const char* mName;
    const char* mGroup;
    bool mGhost;
    bool mEnds;
};

class TriggerDespawnTest : public LevelObjectsFixture
{
protected:
    // A drop from the shipped archetype, well away from the level's own ground.
    WeakRef<GameObject> Drop(Vec2 at)
    {
        GameObject* drop = InstantiateArchetype("Drop.archetype");
        EXPECT_NE(drop, nullptr);
        if (drop && drop->mTransform)
            drop->mTransform->mPosition = at;
        return drop;
    }
};

class TriggerDespawnLandings : public TriggerDespawnTest, public ::testing::WithParamInterface<Landing>
{
};

TEST_P(TriggerDespawnLandings, DropEndsOnlyOnItsGroups)
{
    StartLevelObjects();
    const Landing& landing = GetParam();
    MakeStaticBox("under", {50000, -200}, {400, 100}, landing.mGroup, landing.mGhost);
    WeakRef<GameObject> drop = Drop({50000, 300});
    // Shorter than the drop's lifetime of 8 s, so a drop that is gone by now ended on the box and
    // not by age.
    Seconds(3.0f);
    if (landing.mEnds)
    {
        // The message is built only if the check fails, and then the drop still exists and can be
        // read.
        EXPECT_FALSE(drop) << "still falling at y " << drop->mTransform->mPosition.y;
    }
    else
    {
        ASSERT_TRUE(drop) << "ended on " << landing.mGroup;
        // The box lies at y -200 and is 100 high, so below -300 the drop has left it behind.
        EXPECT_LT(drop->mTransform->mPosition.y, -300.0f) << "fell through";
    }
}

INSTANTIATE_TEST_SUITE_P(Drop, TriggerDespawnLandings,
                         ::testing::Values(Landing{"Ground", "Floor", false, true},
                                           Landing{"WaterSurface", "TriggerOnCollision", true, true},
                                           Landing{"Player", "Player", false, true},
                                           Landing{"Hazard", "hazard", false, false},
                                           Landing{"Checkpoint", "Checkpoint", true, false}),
                         [](const auto& info) { return std::string(info.param.mName); });

TEST_F(TriggerDespawnTest, LifetimeEndsWhatTouchesNothingAndZeroMeansNever)
{
    StartLevelObjects();
    WeakRef<GameObject> drop = Drop({60000, 0});
    WeakRef<GameObject> keeper = Drop({70000, 0});
    keeper->GetComponent<TriggerDespawn>()->mLifetime = 0.0f;
    ASSERT_EQ(drop->GetComponent<TriggerDespawn>()->mLifetime, 8.0f);
    // The checks fall at 7.8 s and 8.2 s, on either side of the 8 s lifetime. The keeper outlives
    // both, as its 0 switches the limit off.
    Seconds(7.8f);
    EXPECT_TRUE(drop);
    Seconds(0.4f);
    EXPECT_FALSE(drop);
    EXPECT_TRUE(keeper);
}

TEST_F(TriggerDespawnTest, EmptyGroupListEndsOnAnyCollider)
{
    StartLevelObjects();
    MakeStaticBox("under", {50000, -200}, {400, 100}, "hazard");
    WeakRef<GameObject> drop = Drop({50000, 300});
    // The shipped groups let a drop fall through a hazard box, so it can end here only because the
    // list is empty.
    drop->GetComponent<TriggerDespawn>()->mGroups.clear();
    Seconds(3.0f);
    EXPECT_FALSE(drop);
}
}
