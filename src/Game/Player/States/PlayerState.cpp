/*
 * Gives each player state its way to the machine, the player and the cached components, and
 * filters collision events. Handlers of several states sit on the same player object at once, so
 * an event can reach states that are not running; the private Started, Persisted and Ended let it
 * through to the virtual hooks only for the current one.
 */
#include "Game/Player/States/PlayerState.h"

#include "Engine/Graphics/GraphicsComponents/AnimComp.h"
#include "Engine/Messaging/EventDispatcher.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Physics/CollisionEvent.h"
#include "Engine/Physics/RigidBody.h"
#include "Game/Player/States/PlayerStateMachine.h"

namespace PlayerSM
{
PlayerStateMachine* PlayerState::Machine()
{
    auto* machine = static_cast<PlayerStateMachine*>(mMachine);
    if (!PlayerStateMachine::sInstance)
        PlayerStateMachine::sInstance = machine;
    return machine;
}

GameObject* PlayerState::Player()
{
    PlayerStateMachine* machine = Machine();
    // mPlayer is empty until Idle_State's Init fills it; until then, or once the object is gone,
    // the machine's owner stands in.
    if (GameObject* player = machine->mPlayer.Get())
        return player;
    return machine->mOwner;
}

bool PlayerState::IsCurrent() const { return mMachine && mMachine->mCurrentState == this; }

void PlayerState::FacingWindow()
{
    if (mFacingTimer >= mFacingWindow)
        return;
    Machine()->UpdateFacing(Anim());
    // A fixed step per call, not measured time: the timer reads 0, 0.0163, 0.0326 and 0.0489 on
    // four calls, and the fifth finds 0.0652 and stops.
    mFacingTimer += 0.0163f;
}

void PlayerState::InitPlayerState(const std::string& name, Vec2 size)
{
    mName = name;
    mSize = size;
    if (GameObject* player = Player())
    {
        mAnim = player->GetComponent<Graphics::AnimComp>();
        mBody = player->GetComponent<RigidBody>();
    }
}

void PlayerState::RegisterCollisionHandlers()
{
    GameObject* player = Player();
    if (!player)
        return;
    player->mEvents.RegisterHandler(this, &PlayerState::Started);
    player->mEvents.RegisterHandler(this, &PlayerState::Persisted);
    player->mEvents.RegisterHandler(this, &PlayerState::Ended);
    EventDispatcher& dispatcher = EventDispatcher::Instance();
    dispatcher.Subscribe(&player->mEvents, Messaging::KeyOf<OnCollisionStarted>());
    dispatcher.Subscribe(&player->mEvents, Messaging::KeyOf<OnCollisionPersisted>());
    dispatcher.Subscribe(&player->mEvents, Messaging::KeyOf<OnCollisionEnded>());
}

void PlayerState::Started(OnCollisionStarted* event)
{
    if (IsCurrent())
        OnStarted(event);
}

void PlayerState::Persisted(OnCollisionPersisted* event)
{
    if (IsCurrent())
        OnPersisted(event);
}

void PlayerState::Ended(OnCollisionEnded* event)
{
    if (IsCurrent())
        OnEnded(event);
}
}
