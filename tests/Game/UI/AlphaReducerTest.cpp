/*
 * Checks that an AlphaReducer on one object fades the Renderable of another, named by its id,
 * while the player's collider is inside. The collision events are built by hand and sent to the
 * zone's own events, so no physics contact is needed.
 */
#include "Game/UI/AlphaReducer.h"

#include "Engine/Levels/LevelHooks.h"
#include "Engine/Messaging/EventDispatcher.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/CollisionEvent.h"
#include "Support/UiFixture.h"

namespace
{
class AlphaReducerTest : public UiFixture
{
};

TEST_F(AlphaReducerTest, ThePlayerInsideFadesTheTargetAndLeavingRestoresIt)
{
    GameObjectManager& objects = GameObjectManager::Instance();
    GameObject* front = objects.CreateObject("front", true);
    auto* picture = front->AddComponent<Graphics::Renderable>();
    GameObject* zone = objects.CreateObject("zone", true);
    auto* reducer = zone->AddComponent<AlphaReducer>();
    reducer->object.mId = front->mId;
    RunFrames(1);

    // The groups have to be set up before GetCollisionGroup looks them up by name below.
    ClearCollisionGroups();
    SetUpLevelCollisionGroups();
    Collider player;
    player.SetCollisionGroup(GetCollisionGroup("Player"));
    Collider other;
    other.SetCollisionGroup(GetCollisionGroup("SheepCollisionGroup"));
    OnCollisionStarted enemyIn;
    enemyIn.mColliderA = &other;
    EventDispatcher::Instance().SendTo(&zone->mEvents, &enemyIn);
    EXPECT_FLOAT_EQ(picture->mColor.w, 1.0f) << "only the player fades it";

    // The player is collider B on entry and collider A on leaving, so the reducer has to look at
    // both sides of the pair.
    OnCollisionStarted playerIn;
    playerIn.mColliderA = &other;
    playerIn.mColliderB = &player;
    EventDispatcher::Instance().SendTo(&zone->mEvents, &playerIn);
    EXPECT_FLOAT_EQ(picture->mColor.w, 0.25f);
    OnCollisionEnded playerOut;
    playerOut.mColliderA = &player;
    EventDispatcher::Instance().SendTo(&zone->mEvents, &playerOut);
    EXPECT_FLOAT_EQ(picture->mColor.w, 1.0f);
}
}
