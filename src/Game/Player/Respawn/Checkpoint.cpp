#include "Game/Player/Respawn/Checkpoint.h"

#include "Engine/Graphics/GraphicsComponents/Renderable.h"
#include "Engine/Messaging/EventDispatcher.h"
#include "Engine/Messaging/Events.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Physics/CollisionEvent.h"
#include "Engine/Physics/Transform2D.h"
#include "Game/GameCollisionGroups.h"
#include "Game/LevelObjects/Collectibles.h"
#include "Game/Player/States/PlayerStateMachine.h"

int gCheckpointCollectedCount = 0;

void ResetCheckpointCollectedCount() { gCheckpointCollectedCount = 0; }

Checkpoint::~Checkpoint()
{
    if (!mOwner)
        return;
    UnsubscribeCollisionEvents(mOwner->mEvents);
}

void Checkpoint::Initialize()
{
    if (!mOwner)
        return;
    mOwner->mEvents.RegisterHandler(this, &Checkpoint::OnTouch);
    mOwner->mEvents.RegisterHandler(this, &Checkpoint::OnStay);
    mOwner->mEvents.RegisterHandler(this, &Checkpoint::OnLeave);
    SubscribeCollisionEvents(mOwner->mEvents);
}

void Checkpoint::OnTouch(OnCollisionStarted* event)
{
    if (mActivated || !event->IsGroup(GameGroups::kPlayer.Id()))
        return;
    OnCheckpointActivation activation;
    EventDispatcher::Instance().Broadcast(&activation);
    mActivated = true;
    if (auto* renderable = mOwner->GetComponent<Graphics::Renderable>())
        renderable->SetTexture("Poster guardado.png");
    if (mOwner->mTransform)
        PlayerStateMachine::LastCheckpointPosition = mOwner->mTransform->mPosition;
    gCheckpointCollectedCount = gCollectedCount;
}
