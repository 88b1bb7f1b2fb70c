/*
 * Answers a tongue's touch by building an object with a FakeTongue, a body and a collider at the
 * pipe's exit. Initialize looks up the exit and listens for collisions on the owner, and Update
 * repeats the lookup while the exit is unknown. Without an exit the handler does nothing.
 */
#include "Game/Player/Tongue/Pipe.h"

#include "Engine/Messaging/EventDispatcher.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/CollisionEvent.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/Transform2D.h"
#include "Game/GameCollisionGroups.h"
#include "Game/Player/Tongue/FakeTongue.h"
#include "Game/Player/Tongue/TongueComponent.h"
#include "Game/Player/Tongue/TongueInput.h"
#include "Game/Player/Tongue/TongueReach.h"

Pipe::~Pipe()
{
    if (mOwner)
        EventDispatcher::Instance().Unsubscribe(&mOwner->mEvents, Messaging::KeyOf<OnCollisionStarted>());
}

void Pipe::Initialize()
{
    if (!mOwner)
        return;
    mOwner->mEvents.RegisterHandler(this, &Pipe::OnTongue);
    EventDispatcher::Instance().Subscribe(&mOwner->mEvents, Messaging::KeyOf<OnCollisionStarted>());
    mExit = exitCogPath.Get();
}

void Pipe::Update()
{
    if (!mExit)
        mExit = exitCogPath.Get();
}

void Pipe::OnTongue(OnCollisionStarted* event)
{
    GameObject* exit = mExit.Get();
    if (!exit || !exit->mTransform)
        return;
    Collider* tongueCollider = event->ColliderIn(GameGroups::kTongue.Id());
    if (!tongueCollider || !tongueCollider->mOwner || !TongueReaches(event))
        return;
    auto* tongue = tongueCollider->mOwner->GetComponent<TongueComponent>();

    GameObject* object = GameObjectManager::Instance().CreateObject("FakeTongue", true);
    auto* fake = object->AddComponent<FakeTongue>();
    // Hands over the unused part of the reach: a maximum of 500 with 210 travelled leaves 290. If
    // the touching object has no TongueComponent, the default length stays.
    if (!LongerPipeTongueEnabled && tongue)
        fake->mMaxLength = tongue->mMaxLength - tongue->mTravelled;
    auto* body = object->AddComponent<RigidBody>();
    body->isStatic = false;
    // Its box is laid over the drawn tongue every update; it must not fall meanwhile.
    body->mAffectedByGravity = false;
    auto* collider = object->AddComponent<Collider>();
    collider->SetCollisionGroup(GameGroups::kFakeTongue.Group());
    // Needed before the object is of use: until Setup has made the sprites, FakeTongue::Update
    // returns at once.
    fake->Setup(*exit->mTransform);
    mFakeTongue = object;
}
