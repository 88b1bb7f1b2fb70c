/*
 * Connects the owner's collision events to this component and gives the class weakly cached access
 * to the owner's renderable and collider. The alpha and texture setters look the renderable up on
 * demand, and they do nothing when there is none.
 */
#include "Game/LevelObjects/ActivObject.h"

#include "Engine/Graphics/GraphicsComponents/Renderable.h"
#include "Engine/Graphics/TextureCache.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/CollisionEvent.h"
#include "Game/LevelObjects/ContactHelpers.h"

void ActivObject::Initialize()
{
    m_name = "ActivObject";
    is_active = original_activate;
    if (mOwner)
    {
        mOwner->mEvents.RegisterHandler(this, &ActivObject::HandleCollisionStarted);
        mOwner->mEvents.RegisterHandler(this, &ActivObject::HandleCollisionPersisted);
        mOwner->mEvents.RegisterHandler(this, &ActivObject::HandleCollisionEnded);
        SubscribeOnce(mOwner, Messaging::KeyOf<OnCollisionStarted>());
        SubscribeOnce(mOwner, Messaging::KeyOf<OnCollisionPersisted>());
        SubscribeOnce(mOwner, Messaging::KeyOf<OnCollisionEnded>());
    }
    // Runs last, when is_active already holds its starting value and the handlers are connected;
    // it is called even without an owner.
    InitActiv();
}

Collider* ActivObject::CachedCollider()
{
    if (Collider* collider = mCollider.Get())
        return collider;
    if (mOwner)
        mCollider = mOwner->GetComponent<Collider>();
    return nullptr;
}

Graphics::Renderable* ActivObject::CachedRenderable()
{
    if (!mRenderable && mOwner)
        mRenderable = mOwner->GetComponent<Graphics::Renderable>();
    return mRenderable.Get();
}

void ActivObject::CacheParts()
{
    if (!mOwner)
        return;
    // Looks both parts up afresh, replacing what was cached, whereas CachedRenderable searches
    // only while its reference is empty.
    mRenderable = mOwner->GetComponent<Graphics::Renderable>();
    mCollider = mOwner->GetComponent<Collider>();
}

void ActivObject::SetGhost(bool ghost)
{
    // Reads the cached reference without a lookup, so the collider must have been cached before
    // for this to have an effect.
    if (Collider* collider = mCollider.Get())
        collider->isGhost = ghost;
}

void ActivObject::SetAlpha(float alpha)
{
    if (Graphics::Renderable* renderable = CachedRenderable())
        renderable->mColor.w = alpha;
}

void ActivObject::ShowTexture(const std::string& name)
{
    if (Graphics::Renderable* renderable = CachedRenderable())
        renderable->SetTexture(name);
}
