/*
 * Turns the start and end of a player contact into alpha writes on another object. Initialize
 * registers both handlers on the owner's events and subscribes those events with the dispatcher;
 * the destructor takes the subscriptions back. Update keeps mTarget resolved, and the handlers
 * write through it.
 */
#include "Game/UI/AlphaReducer.h"

#include "Engine/Graphics/GraphicsComponents/Renderable.h"
#include "Engine/Messaging/EventDispatcher.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Physics/CollisionEvent.h"
#include "Game/Player/Climbing/ClimbableObject.h"

AlphaReducer::~AlphaReducer()
{
    if (!mOwner)
        return;
    EventDispatcher& dispatcher = EventDispatcher::Instance();
    dispatcher.Unsubscribe(&mOwner->mEvents, Messaging::KeyOf<OnCollisionStarted>());
    dispatcher.Unsubscribe(&mOwner->mEvents, Messaging::KeyOf<OnCollisionEnded>());
}

void AlphaReducer::Initialize()
{
    EventDispatcher& dispatcher = EventDispatcher::Instance();
    mOwner->mEvents.RegisterHandler(this, &AlphaReducer::OnTouch);
    dispatcher.Subscribe(&mOwner->mEvents, Messaging::KeyOf<OnCollisionStarted>());
    mOwner->mEvents.RegisterHandler(this, &AlphaReducer::OnLeave);
    dispatcher.Subscribe(&mOwner->mEvents, Messaging::KeyOf<OnCollisionEnded>());
}

void AlphaReducer::Update()
{
    // Retried every frame while the reference is empty, so the target may appear later than this
    // object.
    if (!mTarget)
        mTarget = object.Get();
}

void AlphaReducer::SetTargetAlpha(float alpha)
{
    GameObject* target = mTarget.Get();
    // A contact that comes before the target is found changes nothing.
    if (!target)
        return;
    if (auto* renderable = target->GetComponent<Graphics::Renderable>())
        renderable->mColor.w = alpha;
}

void AlphaReducer::OnTouch(OnCollisionStarted* event)
{
    if (TouchesPlayer(event))
        SetTargetAlpha(0.25f);
}

void AlphaReducer::OnLeave(OnCollisionEnded* event)
{
    if (TouchesPlayer(event))
        SetTargetAlpha(1.0f);
}
