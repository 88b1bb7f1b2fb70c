/*
 * Gives the player the glove textures on the first touch and then removes its own object.
 * Initialize subscribes to collision starts, and OnTouch ignores contacts that are not the
 * player's.
 */
#include "Game/Player/Pickups/TriggerEnableGloves.h"

#include "Engine/Messaging/EventDispatcher.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/CollisionEvent.h"
#include "Game/Player/Climbing/ClimbableObject.h"
#include "Game/Player/PlayerContext.h"
#include "Game/Player/States/PlayerStateMachine.h"

void TriggerEnableGloves::Initialize()
{
    mOwner->mEvents.RegisterHandler(this, &TriggerEnableGloves::OnTouch);
    EventDispatcher::Instance().Subscribe(&mOwner->mEvents, Messaging::KeyOf<OnCollisionStarted>());
}

void TriggerEnableGloves::Update()
{
    if (!mPlayer)
        mPlayer = PlayerContext::Instance().Player();
}

void TriggerEnableGloves::OnTouch(OnCollisionStarted* event)
{
    // Killed but not yet destroyed: the gloves were already taken this frame.
    if (!mAlive || !TouchesPlayer(event))
        return;
    // Without a machine the textures stay as they are, but the trigger is still used up below.
    if (PlayerStateMachine::sInstance)
        PlayerStateMachine::sInstance->SetGloveTextures();
    mOwner->Kill();
}
