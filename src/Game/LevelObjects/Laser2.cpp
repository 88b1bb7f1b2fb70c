#include "Game/LevelObjects/Laser2.h"

#include "Engine/Graphics/GraphicsComponents/Renderable.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/CollisionEvent.h"
#include "Game/LevelObjects/ContactHelpers.h"
#include "Game/Player/RespawnPlayer.h"

namespace
{
constexpr float kOnSeconds = 4.0f;
constexpr float kCycleSeconds = 10.0f;
}

Laser2::Laser2()
{
    m_name = "Laser2";
    mTimer.Reset();
}

void Laser2::MakeGhost()
{
    if (mOwner)
        if (Collider* collider = mOwner->GetComponent<Collider>())
            collider->isGhost = true;
}

void Laser2::Initialize()
{
    MakeGhost();
    if (!mOwner)
        return;
    mOwner->mEvents.RegisterHandler(this, &Laser2::HandleContact);
    mOwner->mEvents.RegisterHandler(this, &Laser2::IgnorePersisted);
    mOwner->mEvents.RegisterHandler(this, &Laser2::IgnoreEnded);
    SubscribeOnce(mOwner, Messaging::KeyOf<OnCollisionStarted>());
    SubscribeOnce(mOwner, Messaging::KeyOf<OnCollisionPersisted>());
    SubscribeOnce(mOwner, Messaging::KeyOf<OnCollisionEnded>());
}

void Laser2::Update()
{
    MakeGhost();
    if (!mRenderable && mOwner)
        mRenderable = mOwner->GetComponent<Graphics::Renderable>();
    const float t = mTimer.Elapsed();
    if (t > 0.0f)
    {
        if (t >= kOnSeconds && t < kCycleSeconds)
        {
            mOn = false;
        }
        else if (t >= kCycleSeconds)
        {
            mTimer.Reset();
            mOn = true;
        }
    }
    if (Graphics::Renderable* renderable = mRenderable.Get())
        renderable->mColor.w = mOn ? 1.0f : 0.0f;
}

void Laser2::HandleContact(OnCollisionStarted* event)
{
    if (mOn && TouchesGroup(event, "player"))
        RespawnPlayer();
}
