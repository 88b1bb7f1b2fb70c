#include "Game/Player/States/HitGrace.h"

#include "Engine/Core/FrameRateController.h"
#include "Engine/Objects/GameObject.h"
#include "Game/Player/Head/HeadComponent.h"
#include "Game/Player/States/DamageState.h"
#include "Game/StateMachine/StateMachine.h"
#include "Game/UI/AlphaBlink.h"

HitGrace* HitGrace::On(GameObject* player)
{
    if (!player)
        return nullptr;
    auto* grace = player->GetComponent<HitGrace>();
    return grace ? grace : player->AddComponent<HitGrace>();
}

bool HitGrace::Shields(const GameObject* player, const GameObject* source)
{
    const auto* grace = player ? player->GetComponent<HitGrace>() : nullptr;
    return grace && grace->mRunning && source && grace->mSource.Get() == source;
}

void HitGrace::Begin(GameObject* source)
{
    mSource = source;
    mTimer = 0.0f;
    mRunning = true;
}

void HitGrace::End()
{
    if (!mRunning)
        return;
    mRunning = false;
    Blink(false);
}

void HitGrace::Blink(bool on)
{
    if (!mOwner)
        return;
    if (auto* blink = mOwner->GetComponent<AlphaBlink>())
        blink->mActive = on;
    if (auto* head = mOwner->GetComponent<HeadComponent>())
        head->mMirrorPlayerAlpha = on;
}

void HitGrace::Update()
{
    if (!mRunning || !mOwner)
        return;
    mTimer += static_cast<float>(FRC::FrameRateController::Instance().mDt);
    // The damage state blinks by itself while it lasts and stops on leaving.
    const auto* machine = mOwner->GetComponent<StateMachine>();
    const bool hurting = machine && machine->mCurrentState &&
                         machine->mCurrentState == machine->GetState<PlayerSM::Damage_State>();
    if (mTimer < mTime)
    {
        if (!hurting)
            Blink(true);
        return;
    }
    mRunning = false;
    if (!hurting)
        Blink(false);
}
