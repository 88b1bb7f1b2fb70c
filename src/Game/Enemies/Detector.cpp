/*
 * Kills a player who touches the owner without being camouflaged, and first puts the linked sloth
 * into its detect state. Initialize signs the owner up for starting and persisting collisions,
 * while Update retries until it has the player's camouflage component.
 */
#include "Game/Enemies/Detector.h"

#include "Engine/Messaging/EventDispatcher.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Collider.h"
#include "Game/Enemies/EnemyPattern.h"
#include "Game/Enemies/SlothStateMachine.h"
#include "Game/Player/PlayerContext.h"

void Detector::Initialize()
{
    if (!mOwner)
        return;
    mOwner->mEvents.RegisterHandler(this, &Detector::OnStarted);
    mOwner->mEvents.RegisterHandler(this, &Detector::OnPersisted);
    EventDispatcher& dispatcher = EventDispatcher::Instance();
    dispatcher.Subscribe(&mOwner->mEvents, Messaging::KeyOf<OnCollisionStarted>());
    dispatcher.Subscribe(&mOwner->mEvents, Messaging::KeyOf<OnCollisionPersisted>());
}

void Detector::Update()
{
    if (!mPlayerCamouflage)
        if (GameObject* player = PlayerContext::Instance().Player())
            mPlayerCamouflage = Enemies::FindCamouflage(player);
}

void Detector::HandleContact(CollisionEvent* event)
{
    Collider* player = Enemies::PlayerCollider(event);
    // Until Update has found the camouflage component, contacts are ignored.
    if (!player || !mPlayerCamouflage || Enemies::PlayerCamouflaged())
        return;
    // The sloth is optional: without it, or without its state machine, the kill still goes ahead.
    if (GameObject* sloth = mSloth.Get())
        if (auto* machine = sloth->GetComponent<SlothStateMachine>())
            machine->ChangeState<EnemiesStates::Sloth_Detect_State>();
    Enemies::KillPlayer(player->mOwner, false);
}
