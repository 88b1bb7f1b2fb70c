/*
 * Switches the player to free climbing when contact with this area starts and to Idle when it
 * ends. Both handlers go through TouchingPlayersMachine, which filters out contacts that are not
 * the player's, so they act only on a non-null machine. Update keeps the collider a ghost and
 * retries the player lookup.
 */
#include "Game/Player/Climbing/ZClimbableObject.h"

#include "Engine/Messaging/EventDispatcher.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/CollisionEvent.h"
#include "Game/Player/Climbing/ClimbableObject.h"
#include "Game/Player/PlayerContext.h"
#include "Game/Player/States/PlayerGroundStates.h"
#include "Game/Player/States/ZClimbState.h"
#include "Game/StateMachine/StateMachine.h"

void ZClimbableObject::Initialize()
{
    mSurface = mOwner;
    mPlayer = PlayerContext::Instance().Player();
    mOwner->mEvents.RegisterHandler(this, &ZClimbableObject::OnEnter);
    mOwner->mEvents.RegisterHandler(this, &ZClimbableObject::OnPersisted);
    mOwner->mEvents.RegisterHandler(this, &ZClimbableObject::OnLeave);
    EventDispatcher& dispatcher = EventDispatcher::Instance();
    dispatcher.Subscribe(&mOwner->mEvents, Messaging::KeyOf<OnCollisionStarted>());
    dispatcher.Subscribe(&mOwner->mEvents, Messaging::KeyOf<OnCollisionPersisted>());
    dispatcher.Subscribe(&mOwner->mEvents, Messaging::KeyOf<OnCollisionEnded>());
}

void ZClimbableObject::Update()
{
    if (!mPlayer)
        mPlayer = PlayerContext::Instance().Player();
    // Checked on every update, not once at the start, so a collider that is added later or made
    // solid again becomes a ghost at the next update.
    if (Collider* collider = mOwner->GetComponent<Collider>(); collider && !collider->isGhost)
        collider->isGhost = true;
}

StateMachine* ZClimbableObject::TouchingPlayersMachine(const CollisionEvent* event)
{
    // The lookup is repeated here because a contact may be reported before Update has found the
    // player.
    if (!mPlayer)
        mPlayer = PlayerContext::Instance().Player();
    GameObject* player = mPlayer.Get();
    if (!player || !TouchesPlayer(event))
        return nullptr;
    return player->GetComponent<StateMachine>();
}

void ZClimbableObject::OnEnter(OnCollisionStarted* event)
{
    if (StateMachine* machine = TouchingPlayersMachine(event))
    {
        machine->ChangeState<PlayerSM::ZClimb_State>();
        if (auto* climb = machine->GetState<PlayerSM::ZClimb_State>())
            climb->mSurface = mOwner;
    }
}

void ZClimbableObject::OnLeave(OnCollisionEnded* event)
{
    // The current state is not looked at: the end of the contact asks for Idle from whatever state
    // the player is in.
    if (StateMachine* machine = TouchingPlayersMachine(event))
        machine->ChangeState<PlayerSM::Idle_State>();
}
