/*
 * Empties the object, event and collision singletons. Objects go first, because component
 * destructors may still unsubscribe from the dispatcher, as RespawnListener's does; the collision
 * groups go last.
 */
#include "Support/WorldReset.h"

#include "Engine/Messaging/EventDispatcher.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/CollisionGroup.h"
#include "Engine/Physics/CollisionSystem.h"

void ResetWorld()
{
    GameObjectManager& objects = GameObjectManager::Instance();
    objects.KillAll();
    objects.RemoveDead();
    EventDispatcher::Instance().ClearAll();
    CollisionSystem& collisions = CollisionSystem::Instance();
    collisions.ClearColliderLists();
    collisions.mContacts.clear();
    collisions.ClearPreviousContacts();
    ClearCollisionGroups();
}
