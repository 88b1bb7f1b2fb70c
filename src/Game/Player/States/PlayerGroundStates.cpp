/*
 * Runs the player's standing and walking by turning keys, mouse clicks and floor contacts into
 * velocity changes and state requests. Idle_State also sets up what the other states lean on: its
 * Init fills the machine's mPlayer, and its first entry fixes the reference size for the collider.
 * The states share mInAir on the machine, which contacts with floor or pipe keep up to date and
 * which decides whether friction applies and a jump may start. A walk lasts while its key is held,
 * then hands over to Idle_State or the fall.
 */
#include "Game/Player/States/PlayerGroundStates.h"

#include "Engine/Core/Input.h"
#include "Engine/Graphics/GraphicsComponents/AnimComp.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/CollisionEvent.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/Transform2D.h"
#include "Game/Player/States/PlayerAirStates.h"
#include "Game/Player/States/PlayerAudio.h"
#include "Game/Player/States/PlayerStateMachine.h"
#include "Game/Player/Tongue/TongueInput.h"

namespace PlayerSM
{
void Idle_State::Init()
{
    PlayerStateMachine* machine = Machine();
    machine->mPlayer = machine->mOwner;
    InitPlayerState("Idle_State", {105.0f, 180.0f});
    Transform2D* transform = machine->PlayerTransform();
    // A player placed with a negative width is turned right here already, and mTurnedRight then
    // keeps OnUpdate from doing it again. FlipSprite toggles the flag, whatever it was, so it is
    // set outright to agree with the now positive width.
    if (transform && transform->mScale.x < 0.0f)
    {
        machine->FlipSprite();
        if (Graphics::AnimComp* anim = Anim())
            anim->mFlipped = false;
        mTurnedRight = true;
    }
    RegisterCollisionHandlers();
}

void Idle_State::OnEnter()
{
    PlayerStateMachine* machine = Machine();
    // Zero means not yet recorded. The first entry stores the 105 by 180 from Init, and later
    // entries leave it alone, since ApplyColliderScale measures each state against it.
    if (machine->mReferenceSize == Vec2{0.0f, 0.0f})
        machine->mReferenceSize = mSize;
    if (GameObject* player = Player())
        machine->mCollider = player->GetComponent<Collider>();
    if (Graphics::AnimComp* anim = Anim())
        anim->mPlaying = true;
    machine->ApplySize(*this, 105.0f, 180.0f, true);
    mFacingTimer = 0.0f;
}

void Idle_State::OnUpdate()
{
    PlayerStateMachine* machine = Machine();
    Transform2D* transform = machine->PlayerTransform();
    Graphics::AnimComp* anim = Anim();
    // The first stop in a level faces right once, whichever way the walk went.
    if (!mTurnedRight && transform && transform->mScale.x < 0.0f)
    {
        machine->FlipSprite();
        if (anim)
            anim->mFlipped = false;
        mTurnedRight = true;
    }
    FacingWindow();
    if (!machine->mInAir)
    {
        machine->ApplyFriction();
        machine->ClampSpeed();
    }
    if (Input::Instance().IsMouseTriggered(0) && transform && anim)
    {
        const float mouseX = Input::Instance().IsPadShotTriggered() ? ShotTarget(transform->mPosition).x
                                                                    : Input::Instance().GetMouseWorldPosition().x;
        const float x = transform->mPosition.x;
        // A click turns the player towards the aim before the tongue input is handled. An aim at
        // exactly the player's x counts as right.
        if ((x <= mouseX && anim->mFlipped) || (x > mouseX && !anim->mFlipped))
            machine->FlipSprite();
    }
    HandleTongueInput(Player());
    // Later requests win: A over D over W.
    machine->CheckJump(machine->mInAir);
    machine->CheckMoveRight();
    machine->CheckMoveLeft();
}

void Idle_State::OnStarted(OnCollisionStarted* event)
{
    if (!PlayerStateMachine::IsGroundContact(event))
        return;
    Machine()->mInAir = false;
    if (RigidBody* body = Body())
        body->mVelocity.y = 0.0f;
}

void Idle_State::OnPersisted(OnCollisionPersisted* event)
{
    if (PlayerStateMachine::IsGroundContact(event))
        Machine()->mInAir = false;
}

void Idle_State::OnEnded(OnCollisionEnded* event)
{
    if (!PlayerStateMachine::IsGroundContact(event))
        return;
    Machine()->mInAir = true;
    Machine()->ChangeState<Falling_Jump_State>();
}

void Walk_State::InitWalk(const char* name, float direction, char key)
{
    mDirection = direction;
    mKey = key;
    InitPlayerState(name, {200.0f, 180.0f});
    mSound = StartPausedLoop("CAMINARBLOQUE.wav");
    RegisterCollisionHandlers();
}

void Walk_State::OnEnter()
{
    Machine()->ApplySize(*this, 200.0f, 180.0f, true);
    if (Graphics::AnimComp* anim = Anim())
        anim->mPlaying = true;
    mFacingTimer = 0.0f;
    SetVoicePaused(mSound, false);
}

void Walk_State::OnExit() { SetVoicePaused(mSound, true); }

void Walk_State::OnUpdate()
{
    PlayerStateMachine* machine = Machine();
    // Leaving at once also skips tongue and jump input. Idle_State cannot bounce back into a walk,
    // because its key checks test the same lock.
    if (machine->mInputLocked)
    {
        machine->ChangeState<Idle_State>();
        return;
    }
    Transform2D* transform = machine->PlayerTransform();
    if (!machine->mFacingFixed && transform && transform->mScale.x * mDirection < 0.0f)
    {
        machine->FlipSprite();
        if (Graphics::AnimComp* anim = Anim())
            anim->mFlipped = mDirection < 0.0f;
        machine->mFacingFixed = true;
    }
    FacingWindow();
    machine->ClampSpeed();
    if (RigidBody* body = Body())
    {
        // Walking against the motion brakes harder; the next clamp bounds the sum.
        if (body->mVelocity.x * mDirection < 0.0f)
            body->mVelocity.x += mDirection * machine->mTurnBrake;
        body->mVelocity.x += mDirection * machine->mMaxSpeed;
    }
    HandleTongueInput(Player());
    machine->CheckJump(machine->mInAir);
    // Once the key is up, the request below replaces a jump requested just above. With W still
    // held on the ground, Idle_State asks for the jump again in its own update.
    if (KeyHeld(mKey))
        return;
    if (machine->mInAir)
        machine->ChangeState<Falling_Jump_State>();
    else
        machine->ChangeState<Idle_State>();
}

void Walk_State::OnEnded(OnCollisionEnded* event)
{
    if (!PlayerStateMachine::IsGroundContact(event))
        return;
    Machine()->mInAir = true;
    Machine()->ChangeState<Falling_Jump_State>();
}
}
