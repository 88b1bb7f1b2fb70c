/*
 * Puts the player into a climbing state when a collision with this object starts. Initialize
 * connects the owner's events to the dispatcher, and OnTouch picks the ceiling or the wall state
 * from the shape of the surface. The ended and persisted events do nothing here, so leaving the
 * surface is not handled by this class.
 */
#include "Game/Player/Climbing/ClimbableObject.h"

#include "Engine/Messaging/EventDispatcher.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/CollisionEvent.h"
#include "Engine/Physics/Transform2D.h"
#include "Game/GameCollisionGroups.h"
#include "Game/Player/PlayerContext.h"
#include "Game/Player/States/CeilingClimbStates.h"
#include "Game/Player/States/PlayerStateMachine.h"
#include "Game/Player/States/WallClimbStates.h"

bool TouchesPlayer(const CollisionEvent* event)
{
    return event && event->IsGroup(GameGroups::kPlayer.Id());
}

void ClimbableObject::Initialize()
{
    mSurface = mOwner;
    mPlayer = PlayerContext::Instance().Player();
    // Each event type takes two steps: a handler in the owner's mEvents, then a subscription of
    // that mEvents at the dispatcher.
    mOwner->mEvents.RegisterHandler(this, &ClimbableObject::OnTouch);
    mOwner->mEvents.RegisterHandler(this, &ClimbableObject::OnPersisted);
    mOwner->mEvents.RegisterHandler(this, &ClimbableObject::OnEnded);
    EventDispatcher& dispatcher = EventDispatcher::Instance();
    dispatcher.Subscribe(&mOwner->mEvents, Messaging::KeyOf<OnCollisionStarted>());
    dispatcher.Subscribe(&mOwner->mEvents, Messaging::KeyOf<OnCollisionPersisted>());
    dispatcher.Subscribe(&mOwner->mEvents, Messaging::KeyOf<OnCollisionEnded>());
}

void ClimbableObject::Update()
{
    if (!mPlayer)
        mPlayer = PlayerContext::Instance().Player();
}

void ClimbableObject::OnTouch(OnCollisionStarted* event)
{
    // A touch can arrive before the first Update has found the player.
    if (!mPlayer)
        mPlayer = PlayerContext::Instance().Player();
    GameObject* player = mPlayer.Get();
    if (!player || !TouchesPlayer(event))
        return;
    auto* machine = player->GetComponent<StateMachine>();
    Transform2D* surface = mOwner->mTransform;
    if (!machine || !surface)
        return;
    // Equal sides count as a ceiling: 100 by 100 or 200 by 40 is one, 40 by 200 is a wall.
    if (surface->mScale.y <= surface->mScale.x)
    {
        machine->ChangeState<PlayerSM::HorizontalClimb_State>();
        // The surface is handed over after ChangeState, so code that runs inside that call does
        // not see it yet.
        if (auto* ceiling = machine->GetState<PlayerSM::HorizontalClimb_State>())
            ceiling->mSurface = mOwner;
    }
    else
    {
        machine->ChangeState<PlayerSM::VerticalClimb_State>();
        if (auto* wall = machine->GetState<PlayerSM::VerticalClimb_State>())
            wall->mSurface = mOwner;
    }
}
