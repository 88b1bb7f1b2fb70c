#include "Game/Player/States/PlayerAirStates.h"

#include "Engine/Graphics/GraphicsComponents/AnimComp.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/CollisionEvent.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/Transform2D.h"
#include "Game/Player/PlayerContext.h"
#include "Game/Player/States/PlayerAudio.h"
#include "Game/Player/States/PlayerGroundStates.h"
#include "Game/Player/States/PlayerStateMachine.h"
#include "Game/Player/Tongue/TongueComponent.h"
#include "Game/Player/Tongue/TongueInput.h"

namespace PlayerSM
{
namespace
{
constexpr float kPropelSpeed = 2100.0f;
}

void SetSideScale(PlayerState& state, float width, float height)
{
    PlayerStateMachine* machine = state.Machine();
    Graphics::AnimComp* anim = state.Anim();
    const bool flipped = anim && anim->mFlipped;
    if (Transform2D* transform = machine->PlayerTransform())
        transform->mScale = {flipped ? -width : width, height};
    machine->ApplyColliderScale(state);
}

void Elevating_Jump_State::Init()
{
    InitPlayerState("Elevating_Jump_State", {200.0f, 180.0f});
    RegisterCollisionHandlers();
}

void Elevating_Jump_State::OnEnter()
{
    Machine()->ApplySize(*this, 200.0f, 180.0f, true);
    mJumpDelayTimer = 0.0f;
    mJumpPending = true;
    mFacingTimer = 0.0f;
}

void Elevating_Jump_State::OnExit() { mJumpDelayTimer = 0.0f; }

void Elevating_Jump_State::OnUpdate()
{
    PlayerStateMachine* machine = Machine();
    RigidBody* body = Body();
    FacingWindow();
    if (machine->mInAir && body && body->mVelocity.y <= 0.0f)
    {
        mJumpDelayDone = false;
        machine->ChangeState<Falling_Jump_State>();
        return;
    }
    if (mJumpDelayTimer >= mJumpDelay)
    {
        mJumpDelayDone = true;
        mJumpDelayTimer = 0.0f;
    }
    else
    {
        mJumpDelayTimer += 0.016f;
    }
    if (mJumpDelayDone)
    {
        if (!machine->mInAir && mJumpPending)
        {
            if (body)
            {
                body->mAcceleration.y += machine->mJumpAcceleration;
                body->mAcceleration.x += 0.0f;
            }
            machine->mInAir = true;
            mJumpPending = false;
        }
        else
        {
            machine->ApplyAirControl(*this, mAirAcceleration);
        }
    }
    HandleTongueInput(Player());
}

void Falling_Jump_State::Init()
{
    InitPlayerState("Falling_Jump_State", {110.0f, 180.0f});
    PreloadPlayerSound("LANDING.wav");
    RegisterCollisionHandlers();
}

void Falling_Jump_State::OnEnter()
{
    SetSideScale(*this, 110.0f, 180.0f);
    mFacingTimer = 0.0f;
}

void Falling_Jump_State::OnExit() { mSound = PlayOnce("LANDING.wav"); }

void Falling_Jump_State::OnUpdate()
{
    if (Graphics::AnimComp* anim = Anim(); anim && !anim->mPlaying)
        anim->mPlaying = true;
    FacingWindow();
    Machine()->ApplyAirControl(*this, mAirAcceleration);
    HandleTongueInput(Player());
}

void Falling_Jump_State::OnStarted(OnCollisionStarted* event) { Land(event); }

void Falling_Jump_State::OnPersisted(OnCollisionPersisted* event) { Land(event); }

void Falling_Jump_State::Land(CollisionEvent* event)
{
    if (!PlayerStateMachine::IsGroundContact(event))
        return;
    PlayerStateMachine* machine = Machine();
    machine->mInAir = false;
    if (RigidBody* body = Body())
        body->mVelocity.y = 0.0f;
    machine->ChangeState<Landing_Jump_State>();
}

void Landing_Jump_State::Init()
{
    InitPlayerState("Landing_Jump_State", {125.0f, 180.0f});
    RegisterCollisionHandlers();
}

void Landing_Jump_State::OnEnter()
{
    SetSideScale(*this, 125.0f, 180.0f);
    mLandingTimer = 0.0f;
    mFacingTimer = 0.0f;
}

void Landing_Jump_State::OnUpdate()
{
    PlayerStateMachine* machine = Machine();
    FacingWindow();
    if (mLandingTimer >= mLandingTime)
    {
        machine->ChangeState<Idle_State>();
        mLandingTimer = 0.0f;
    }
    else
    {
        mLandingTimer += 0.016f;
    }
    machine->ApplyFriction();
    machine->ClampSpeed();
}

void Propulsed_State::Init()
{
    InitPlayerState("Propulsed_State", {105.0f, 180.0f});
    RegisterCollisionHandlers();
}

void Propulsed_State::OnEnter()
{
    Machine()->ApplySize(*this, 105.0f, 180.0f, false);
    if (RigidBody* body = Body())
        body->mVelocity = {0.0f, 0.0f};
    if (GameObject* tongue = PlayerContext::Instance().Tongue())
        if (auto* component = tongue->GetComponent<TongueComponent>())
            mPropelDirection = component->mDirection;
}

void Propulsed_State::OnExit()
{
    if (Transform2D* transform = Machine()->PlayerTransform())
        transform->mAngle = 0.0f;
    Machine()->SetGravity(true);
}

void Propulsed_State::OnUpdate()
{
    PlayerStateMachine* machine = Machine();
    machine->UpdateFacing(Anim());
    if (PlayerContext::Instance().Tongue())
    {
        if (RigidBody* body = Body())
            body->mVelocity = mPropelDirection * kPropelSpeed;
    }
    else
    {
        machine->ChangeState<Falling_Jump_State>();
    }
}
}
