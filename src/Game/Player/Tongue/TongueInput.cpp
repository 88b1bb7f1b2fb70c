/*
 * Turns clicks, the pad and the cooldown into tongue shots, fly launches and teleports, over
 * globals that outlast any one call. HandleTongueInput first moves a fly already in flight, then
 * handles a shot, and last advances the cooldown. A launch or a shot returns early, so the
 * cooldown does not advance in that call. Both timers add a fixed step per call rather than
 * measured time, so their real length depends on how often the function is called.
 */
#include "Game/Player/Tongue/TongueInput.h"

#include "Engine/Core/Input.h"
#include "Engine/Graphics/GraphicsComponents/AnimComp.h"
#include "Engine/Graphics/GraphicsComponents/CameraSources.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Transform2D.h"
#include "Game/Player/Head/CamouflageActive.h"
#include "Game/Player/Head/CamouflageComponent.h"
#include "Game/Player/Head/LaunchCamouflageFly.h"
#include "Game/Player/PlayerContext.h"
#include "Game/Player/States/PlayerStateMachine.h"
#include "Game/Player/Tongue/TongueComponent.h"

bool TongueReady = true;
float TongueCooldownTimer = 5.0f;
WeakRef<GameObject> FlyingFly;
float FlyFlightTimer = 0.0f;
Vec2 FlyFlightDirection{0.0f, 0.0f};
bool TeleportModeEnabled = false;
bool LongerPipeTongueEnabled = false;
bool FakeTongueActive = false;

namespace
{
constexpr float kFlyLaunchStep = 20.0f;
constexpr float kFlyLaunchTime = 0.2f;

bool RightClicked() { return Input::Instance().IsMouseTriggered(1); }
}

Vec2 MouseWorldPosition()
{
    if (Graphics::gCameraSources.mCursorWorldPosition)
        return Graphics::gCameraSources.mCursorWorldPosition();
    return Input::Instance().GetMouseWorldPosition();
}

Vec2 ShotTarget(const Vec2& from)
{
    const Input& input = Input::Instance();
    if (!input.IsPadShotTriggered())
        return MouseWorldPosition();
    Vec2 direction = input.mPadAim;
    if (direction.x == 0.0f && direction.y == 0.0f)
    {
        GameObject* player = PlayerContext::Instance().Player();
        auto* anim = player ? player->GetComponent<Graphics::AnimComp>() : nullptr;
        // Without an AnimComp the shot goes right. From (100, 50) facing right, the target is
        // (2100, 50).
        direction = {anim && anim->mFlipped ? -1.0f : 1.0f, 0.0f};
    }
    return from + direction * kPadAimReach;
}

void HandleTongueInput(GameObject* player)
{
    // A locked machine also freezes the cooldown and a fly in flight, since both advance further
    // down.
    PlayerStateMachine* machine = player ? player->GetComponent<PlayerStateMachine>() : nullptr;
    if (machine && machine->mInputLocked)
        return;

    if (TeleportModeEnabled && RightClicked())
        if (GameObject* named = PlayerContext::Instance().Player(); named && named->mTransform)
            named->mTransform->mPosition = MouseWorldPosition();

    if (GameObject* fly = FlyingFly.Get())
    {
        // The step is added after each move, so a fly starting at 0 moves 13 times, 260 units in
        // all, and is let go on the 14th call, when the timer reads 0.208.
        if (FlyFlightTimer >= kFlyLaunchTime)
        {
            FlyingFly.Reset();
        }
        else
        {
            if (fly->mTransform)
                fly->mTransform->mPosition += FlyFlightDirection * kFlyLaunchStep;
            FlyFlightTimer += kTongueInputStep;
        }
    }
    else
    {
        FlyFlightTimer = 0.0f;
    }

    if (Input::Instance().IsMouseTriggered(0))
    {
        if (CamouflageActive)
        {
            FlyingFly = LaunchCamouflageFly(player);
            if (auto* camouflage = player ? player->GetComponent<CamouflageComponent>() : nullptr)
                camouflage->mActive = false;
            GameObject* head = PlayerContext::Instance().Head();
            if (head && head->mTransform)
                FlyFlightDirection = Normalize(ShotTarget(head->mTransform->mPosition) - head->mTransform->mPosition);
            return;
        }
        if (!PlayerContext::Instance().Tongue() && TongueReady)
        {
            CreateTongue();
            TongueReady = false;
            // Counting starts at one step, so 21 further calls bring it to 0.352 and the one after
            // that sets TongueReady. The click is tested before this point, so the earliest next
            // shot is one call later still.
            TongueCooldownTimer = kTongueInputStep;
            return;
        }
    }

    if (TongueReady)
        return;
    if (TongueCooldownTimer >= kTongueCooldown)
        TongueReady = true;
    else
        TongueCooldownTimer += kTongueInputStep;
}
