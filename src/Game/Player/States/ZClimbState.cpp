/*
 * Moves the player by a fixed step per update while A, D, W or S is held, with gravity off from
 * enter to exit. Only the first held key in that order counts, so no update moves diagonally.
 */
#include "Game/Player/States/ZClimbState.h"

#include "Engine/Graphics/GraphicsComponents/AnimComp.h"
#include "Engine/Physics/Transform2D.h"
#include "Game/Player/States/PlayerStateMachine.h"

namespace PlayerSM
{
namespace
{
// World units per update, not scaled by frame time.
constexpr float kBackgroundStep = 5.0f;
}

void ZClimb_State::Init()
{
    InitPlayerState("ZClimb_State", {300.0f, 300.0f});
    RegisterCollisionHandlers();
}

void ZClimb_State::OnEnter()
{
    Machine()->StopBody();
    Machine()->SetGravity(false);
}

void ZClimb_State::OnExit() { Machine()->SetGravity(true); }

void ZClimb_State::OnUpdate()
{
    PlayerStateMachine* machine = Machine();
    machine->UpdateFacing(Anim());
    Transform2D* transform = machine->PlayerTransform();
    if (!transform)
        return;
    Vec2 step{0.0f, 0.0f};
    if (KeyHeld('A'))
        step.x = -kBackgroundStep;
    else if (KeyHeld('D'))
        step.x = kBackgroundStep;
    else if (KeyHeld('W'))
        step.y = kBackgroundStep;
    else if (KeyHeld('S'))
        step.y = -kBackgroundStep;
    else
        return;
    transform->mPosition += step;
    // Reached only after a step, because an update without a key has already returned.
    if (Graphics::AnimComp* anim = Anim())
        anim->mPlaying = true;
}
}
