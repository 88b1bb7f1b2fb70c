/*
 * Records the collision events an object receives and keeps the shared collision system from
 * carrying state between tests. ContactListener registers its handlers on the owner and subscribes
 * the owner to the events; the handlers all end in Record. PhysicsFixture resets the system on
 * both sides of a test.
 */
#include "Support/PhysicsFixture.h"

#include "Engine/Levels/LevelHooks.h"
#include "Engine/Messaging/EventDispatcher.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/CollisionEvent.h"
#include "Engine/Physics/CollisionSystem.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/Transform2D.h"
#include "Engine/Platform/MessageBox.h"

void ContactListener::Initialize()
{
    mOwner->mEvents.RegisterHandler(this, &ContactListener::OnStarted);
    mOwner->mEvents.RegisterHandler(this, &ContactListener::OnPersisted);
    mOwner->mEvents.RegisterHandler(this, &ContactListener::OnEnded);
    SubscribeCollisionEvents(mOwner->mEvents);
}

ContactListener::~ContactListener()
{
    UnsubscribeCollisionEvents(mOwner->mEvents);
}

void ContactListener::OnStarted(OnCollisionStarted* event) { Record("Started", event); }
void ContactListener::OnPersisted(OnCollisionPersisted* event) { Record("Persisted", event); }
void ContactListener::OnEnded(OnCollisionEnded* event) { Record("Ended", event); }

void ContactListener::Record(const char* kind, CollisionEvent* event)
{
    // Copied, so a test can still read the colliders after the handler has returned.
    mLast = *event;
    mEvents.push_back(std::string(kind) + " " + event->mColliderA->mOwner->mName + " " +
                      event->mColliderB->mOwner->mName);
}

void ResetCollisionSystem()
{
    CollisionSystem& system = CollisionSystem::Instance();
    system.ClearColliderLists();
    system.mContacts.clear();
    system.ClearPreviousContacts();
    system.ResetLevelSettings();
    // Old groups go before the level's are registered, so a reset does not build on what the last
    // test left.
    ClearCollisionGroups();
    SetUpLevelCollisionGroups();
    GetRecordedMessageBoxes().clear();
}

void PhysicsFixture::SetUp()
{
    EngineFixture::SetUp();
    ResetCollisionSystem();
}

void PhysicsFixture::TearDown()
{
    EngineFixture::TearDown();
    ResetCollisionSystem();
}

void PhysicsFixture::StartLevel(const std::string& firstLevel)
{
    // SetUp has already registered groups; they are dropped so that the start-up begins from none.
    ClearCollisionGroups();
    StartHeadless(firstLevel);
}

Collider* ColliderOf(GameObject* object) { return object->GetComponent<Collider>(); }
