/*
 * Runs a lever as an on/off state, mIsOn, whose picture Update refreshes, while its targets change
 * only when ApplyActions runs. A tongue hit gets there through Switch; the timer in Update calls
 * ApplyActions directly and leaves mIsOn as it was. One stopwatch, mTimer, serves both the guard
 * between flips and the timed actions. Targets are resolved anew at each ApplyActions, so a
 * missing one is passed over without stopping the others.
 */
#include "Game/LevelObjects/Activable.h"

#include "Engine/Graphics/GraphicsComponents/Renderable.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Graphics/TextureCache.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/CollisionEvent.h"
#include "Engine/Physics/Transform2D.h"
#include "Game/GameCollisionGroups.h"
#include "Game/LevelObjects/ActivObject.h"
#include "Game/LevelObjects/ContactHelpers.h"
#include "Game/Player/Tongue/TongueReach.h"

Activable::Activable()
{
    m_name = "Activable";
    // Starts the guard, so no hit flips the lever in its first 2 s.
    mTimer.Reset();
}

void Activable::Initialize()
{
    if (!mOwner)
        return;
    mRenderable = mOwner->GetComponent<Graphics::Renderable>();
    mOwner->mEvents.RegisterHandler(this, &Activable::HandleTongueHit);
    mOwner->mEvents.RegisterHandler(this, &Activable::IgnorePersisted);
    mOwner->mEvents.RegisterHandler(this, &Activable::IgnoreEnded);
    SubscribeOnce(mOwner, Messaging::KeyOf<OnCollisionStarted>());
    SubscribeOnce(mOwner, Messaging::KeyOf<OnCollisionPersisted>());
    SubscribeOnce(mOwner, Messaging::KeyOf<OnCollisionEnded>());

    for (ObjectRef& ref : m_activableCogPaths)
        ref = ObjectRef(ref.mId);
    mIsOn = original;
    GetTexture(m_textname_off);
    GetTexture(m_textname);
}

// An object found by the scan is not stored in the ref, so the scan runs again on each call until
// the ref itself yields a live object.
GameObject* Activable::ResolveTarget(size_t index)
{
    ObjectRef& ref = m_activableCogPaths[index];
    GameObject* target = ref.Get();
    if (target && target->mAlive)
        return target;
    // A killed object keeps its ID until destroyed: look for a live one instead.
    for (const auto& object : GameObjectManager::Instance().mObjects)
        if (object->mAlive && object->mId == ref.mId)
            return object.get();
    return nullptr;
}

// Pairs targets and actions by index: with 3 targets and 2 actions, target 2 is left alone. mIsOn
// is not consulted, so a setValue action sends the same value on both flips.
void Activable::ApplyActions()
{
    for (size_t i = 0; i < m_activableCogPaths.size(); ++i)
    {
        if (i >= m_activableObjectActions.size())
            break;
        GameObject* target = ResolveTarget(i);
        if (!target)
            continue;
        if (auto* driven = target->GetComponent<ActivObject>())
            m_activableObjectActions[i].ApplyTo(*driven);
    }
}

void Activable::Switch()
{
    mIsOn = !mIsOn;
    Graphics::Renderable* renderable = mRenderable.Get();
    if (renderable && renderable->mTexture && mOwner && mOwner->mTransform)
        mOwner->mTransform->mScale = {static_cast<float>(renderable->mTexture->mWidth),
                                      static_cast<float>(renderable->mTexture->mHeight)};
    ApplyActions();
}

void Activable::HandleTongueHit(OnCollisionStarted* event)
{
    // Only a tongue that reaches the lever flips it, not one shot from inside it.
    const bool tongue = event && event->IsGroup(GameGroups::kTongue.Id());
    if (tongue && TongueReaches(event) && mTimer.Elapsed() > kSwitchGuardSeconds)
        Switch();
    const bool fakeTongue = event && event->IsGroup(GameGroups::kFakeTongue.Id());
    if (fakeTongue && mTimer.Elapsed() > kSwitchGuardSeconds)
        Switch();
    // A collision start of any group restarts the countdown. This has to follow the guard checks
    // above, which would otherwise read a stopwatch just set back to 0.
    if (mbUseTimer)
    {
        mTimerArmed = true;
        mTimer.Reset();
    }
}

void Activable::Update()
{
    if (!mRenderable && mOwner)
        mRenderable = mOwner->GetComponent<Graphics::Renderable>();
    Graphics::Renderable* renderable = mRenderable.Get();
    if (renderable)
        renderable->SetTexture(mIsOn ? m_textname : m_textname_off);
    if (!mbUseTimer)
        return;
    const float elapsed = mTimer.Elapsed();
    if (elapsed <= 0.0f || elapsed < mTimerDuration)
        return;
    // A repeating timer needs no hit to start. A one-shot needs mTimerArmed, or it would fire in
    // every Update once past its duration. Reset drops the overshoot: with 8 s, firing at 8.02
    // puts the next firing at 16.02 or later.
    if (mbTimerRepeat)
        mTimer.Reset();
    else if (!mTimerArmed)
        return;
    else
        mTimerArmed = false;
    // Shows the on picture until the next Update, which chooses by mIsOn again.
    if (renderable)
        renderable->SetTexture(m_textname);
    ApplyActions();
}

// Forgets killed targets but keeps their IDs, so a live object with the same ID can take their
// place.
void Activable::LateUpdate()
{
    for (ObjectRef& ref : m_activableCogPaths)
    {
        GameObject* cached = ref.Get();
        if (cached && !cached->mAlive)
            ref = ObjectRef(ref.mId);
    }
}
