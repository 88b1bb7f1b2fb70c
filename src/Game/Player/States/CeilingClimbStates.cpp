#include "Game/Player/States/CeilingClimbStates.h"

#include "Engine/Graphics/GraphicsComponents/AnimComp.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Physics/Transform2D.h"
#include "Game/Player/States/PlayerAirStates.h"
#include "Game/Player/States/PlayerAudio.h"
#include "Game/Player/States/PlayerStateMachine.h"
#include "Game/Player/Tongue/TongueInput.h"

namespace PlayerSM
{
namespace
{
constexpr float kCeilingStep = 6.0f;

// Nothing left to hang on: fall, with gravity, which the ceiling states keep off.
void DropFromCeiling(PlayerStateMachine& machine)
{
    machine.SetGravity(true);
    machine.ChangeState<Falling_Jump_State>();
}

// (±width, height) with the sign of the player's current x scale, head included.
void SetLook(PlayerState& state, float width, float height)
{
    PlayerStateMachine* machine = state.Machine();
    Transform2D* transform = machine->PlayerTransform();
    const float sign = transform && transform->mScale.x > 0.0f ? 1.0f : -1.0f;
    machine->SetScale({sign * width, height}, true);
    machine->ApplyColliderScale(state);
}
}

void HorizontalClimb_State::Init()
{
    InitPlayerState("HorizontalClimb_State", {200.0f, 180.0f});
    mSound = StartPausedLoop("CAMINAPAREDLOOP.wav");
    RegisterCollisionHandlers();
}

void HorizontalClimb_State::OnEnter()
{
    SetLook(*this, 240.0f, 240.0f);
    Machine()->StopBody();
    Machine()->SetGravity(false);
    SetVoicePaused(mSound, false);
}

void HorizontalClimb_State::OnExit() { SetVoicePaused(mSound, true); }

void HorizontalClimb_State::OnUpdate()
{
    PlayerStateMachine* machine = Machine();
    machine->UpdateFacing(Anim());
    HandleTongueInput(Player());

    Transform2D* player = machine->PlayerTransform();
    GameObject* surface = mSurface.Get();
    Transform2D* ceiling = surface ? surface->mTransform : nullptr;
    if (!player || !ceiling)
    {
        DropFromCeiling(*machine);
        return;
    }
    const float lead = player->mPosition.x + player->mScale.x * 0.25f;
    mBlockedRight = lead > ceiling->mPosition.x + ceiling->mScale.x * 0.5f;
    mBlockedLeft = ceiling->mPosition.x - ceiling->mScale.x * 0.5f > lead;

    const bool left = KeyHeld('A');
    const bool right = KeyHeld('D');
    if (left && right)
    {
        machine->ChangeState<Idle_HorizontalClimb_State>();
        return;
    }
    if ((left && !mBlockedLeft) || (right && !mBlockedRight))
    {
        Graphics::AnimComp* anim = Anim();
        if (anim && !anim->mPlaying)
        {
            anim->mPlaying = true;
            SetVoicePaused(mSound, false);
        }
        player->mPosition.x += left ? -kCeilingStep : kCeilingStep;
        return;
    }
    if (KeyHeld('S'))
        machine->ChangeState<AnticipationLeave_HorizontalClimb_State>();
    else
        machine->ChangeState<Idle_HorizontalClimb_State>();
    SetVoicePaused(mSound, true);
}

void Idle_HorizontalClimb_State::Init() { InitPlayerState("Idle_HorizontalClimb_State", {200.0f, 180.0f}); }

void Idle_HorizontalClimb_State::OnEnter() { SetLook(*this, 195.0f, 195.0f); }

void Idle_HorizontalClimb_State::OnUpdate()
{
    PlayerStateMachine* machine = Machine();
    HandleTongueInput(Player());
    const HorizontalClimb_State* ceiling = machine->GetState<HorizontalClimb_State>();
    if (!ceiling)
        return;
    if (!ceiling->mSurface)
    {
        DropFromCeiling(*machine);
        return;
    }
    const bool left = KeyHeld('A');
    const bool right = KeyHeld('D');
    if (left && right)
        return;
    if (left)
    {
        if (!ceiling->mBlockedLeft)
            machine->ChangeState<HorizontalClimb_State>();
    }
    else if (right)
    {
        if (!ceiling->mBlockedRight)
            machine->ChangeState<HorizontalClimb_State>();
    }
    else if (KeyHeld('S'))
    {
        machine->ChangeState<AnticipationLeave_HorizontalClimb_State>();
    }
}

void AnticipationLeave_HorizontalClimb_State::Init()
{
    InitPlayerState("AnticipationLeave_HorizontalClimb_State", {200.0f, 180.0f});
}

void AnticipationLeave_HorizontalClimb_State::OnEnter()
{
    PlayerStateMachine* machine = Machine();
    machine->ApplySize(*this, 200.0f, 180.0f, true);
    machine->StopBody();
    machine->SetGravity(false);
    mLeaveTimer = 0.0f;
}

void AnticipationLeave_HorizontalClimb_State::OnExit() { Machine()->SetGravity(true); }

void AnticipationLeave_HorizontalClimb_State::OnUpdate()
{
    if (mLeaveTimer > mLeaveTime)
        Machine()->ChangeState<Falling_Jump_State>();
    else
        mLeaveTimer += 0.0163f;
}
}
