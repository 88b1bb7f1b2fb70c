/*
 * Drives a camera glide from three events and a per-frame state machine. A collision start
 * captures where the glide begins and how wide it gets, a collision end sets mActive, and Update
 * then does the moving. In normal mode mZoomTimer alone tells the phase: out, hold, back, done.
 * Stand mode uses it only for the way out and mGoBackTimer for the way back. Each finished zoom
 * clears mTouchCount and mSinceLastZoom, so the next start captures anew and the cooldown begins
 * again.
 */
#include "Game/LevelObjects/CamZoom.h"

#include "Engine/Core/FrameRateController.h"
#include "Engine/Graphics/GraphicsComponents/Camera.h"
#include "Engine/Graphics/GraphicsSystem.h"
#include "Engine/Messaging/EventDispatcher.h"
#include "Engine/Messaging/Events.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/CollisionEvent.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/Transform2D.h"
#include "Game/LevelObjects/ContactHelpers.h"
#include "Game/Player/PlayerContext.h"
#include "Game/Player/States/PlayerStateMachine.h"

namespace
{
// Seconds times rate is 1, so the easing in Update closes the whole remaining gap as it ends.
constexpr float kRestoreSeconds = 2.0f;
constexpr float kRestoreRate = 0.5f;
// Lies above kZoomCooldownSeconds, so HandleArm accepts the next exit right after a respawn.
constexpr float kRespawnSinceLastZoom = 11.0f;

Graphics::Camera* MainLayerCamera() { return GraphicsSystem::Instance().GetLayerCamera(1); }

// How far a glide of the given length is after elapsed seconds, held in 0..1:
// the last step of a glide would otherwise overshoot by part of a frame, and a
// glide of no length would divide by zero.
float GlideFraction(float elapsed, float length)
{
    if (length <= 0.0f)
        return 1.0f;
    const float k = elapsed / length;
    return k < 0.0f ? 0.0f : (k > 1.0f ? 1.0f : k);
}
}

void CamZoom::Initialize()
{
    mPlayer = PlayerContext::Instance().Player();
    if (!mOwner)
        return;
    mOwner->mEvents.RegisterHandler(this, &CamZoom::HandleCapture);
    mOwner->mEvents.RegisterHandler(this, &CamZoom::HandleArm);
    mOwner->mEvents.RegisterHandler(this, &CamZoom::HandleRespawn);
    SubscribeOnce(mOwner, Messaging::KeyOf<OnCollisionStarted>());
    SubscribeOnce(mOwner, Messaging::KeyOf<OnCollisionEnded>());
    SubscribeOnce(mOwner, Messaging::KeyOf<OnPlayerRespawn>());
}

void CamZoom::HandleCapture(OnCollisionStarted*)
{
    // Only the first start captures. Later starts during the same zoom would otherwise record a
    // view that is already partly widened and make it the one to return to.
    if (mTouchCount == 0)
    {
        mPlayer = PlayerContext::Instance().Player();
        GameObject* player = mPlayer.Get();
        if (player)
        {
            mPlayerMachine = player->GetComponent<PlayerStateMachine>();
            mPlayerBody = player->GetComponent<RigidBody>();
            if (player->mTransform)
                mStartPos = player->mTransform->mPosition;
        }
        mCamera = MainLayerCamera();
        if (Graphics::Camera* camera = mCamera.Get())
        {
            mStartView = camera->mViewSize;
            // A zero view axis would make the aspect infinite: keep the other axis as it is.
            if (greaterAxis)
                mZoomView = {forTheScale, mStartView.x != 0.0f ? mStartView.y / mStartView.x * forTheScale : mStartView.y};
            else
                mZoomView = {mStartView.y != 0.0f ? mStartView.x / mStartView.y * forTheScale : mStartView.x, forTheScale};
        }
    }
    ++mTouchCount;
}

void CamZoom::HandleArm(OnCollisionEnded*)
{
    // mSinceLastZoom begins at 6, so the first zoom can be armed once Update has counted a little
    // over 4 s.
    if (mSinceLastZoom > kZoomCooldownSeconds)
        mActive = true;
}

void CamZoom::HandleRespawn(OnPlayerRespawn*)
{
    mSinceLastZoom = kRespawnSinceLastZoom;
    mRestoreView = true;
    mPlayerMachine.Reset();
    // A normal zoom runs on to its own end. Stand mode is taken down here because it would
    // otherwise wait for the player to cross a go-back line.
    if (!stand)
        return;
    mGoBackTimer = 0.0f;
    mTouchCount = 0;
    if (Graphics::Camera* camera = mCamera.Get())
    {
        camera->mFollowEnabled = true;
        camera->mTrackTarget = true;
    }
    mActive = false;
    mZoomTimer = 0.0f;
}

// Writes the camera and its owner's transform together, so the two hold the same point.
void CamZoom::SetCameraPosition(const Vec2& position)
{
    Graphics::Camera* camera = mCamera.Get();
    if (!camera)
        return;
    camera->mPosition = position;
    if (camera->mOwner && camera->mOwner->mTransform)
        camera->mOwner->mTransform->mPosition = position;
}

// Stops sideways motion only; vertical velocity is left alone. Releasing restores no velocity, it
// just unlocks the input.
void CamZoom::SetPlayerFrozen(bool frozen)
{
    if (frozen)
        if (RigidBody* body = mPlayerBody.Get())
            body->mVelocity.x = 0.0f;
    if (PlayerStateMachine* machine = mPlayerMachine.Get())
        machine->mInputLocked = frozen;
}

// Needs a live mCamera, which Update has checked. The glide is linear and starts from the player's
// captured position. With timerZoomOut 2 and mZoomTimer at 0.5, k is 0.25, so a width going from
// 1600 to 3200 stands at 2000.
void CamZoom::ZoomOutStep(float dt)
{
    Graphics::Camera* camera = mCamera.Get();
    camera->mFollowEnabled = false;
    SetPlayerFrozen(true);
    mZoomTimer += dt;
    const float k = GlideFraction(mZoomTimer, timerZoomOut);
    SetCameraPosition(mStartPos + (end_pos - mStartPos) * k);
    camera->mViewSize = mStartView + (mZoomView - mStartView) * k;
}

void CamZoom::ZoomBackStep(float dt)
{
    mZoomTimer += dt;
    const float k = GlideFraction(mZoomTimer - timerZoomOut - timerStand, timerZoomIn);
    SetCameraPosition(end_pos + (mStartPos - end_pos) * k);
}

// Ends stand mode by hand-back: input, follow and tracking return, and the cooldown starts from 0.
// Like ZoomOutStep it relies on Update's camera check.
void CamZoom::FinishStand()
{
    Graphics::Camera* camera = mCamera.Get();
    mGoBackTimer = 0.0f;
    mTouchCount = 0;
    SetPlayerFrozen(false);
    mSinceLastZoom = 0.0f;
    camera->mFollowEnabled = true;
    // The glide's last step stops a frame short of the start view: land on it.
    camera->mViewSize = mStartView;
    camera->mTrackTarget = true;
    mActive = false;
    mZoomTimer = 0.0f;
}

void CamZoom::Update()
{
    // Without a camera nothing below runs, so the cooldown does not count either.
    if (!mCamera)
    {
        mCamera = MainLayerCamera();
        return;
    }
    Graphics::Camera* camera = mCamera.Get();
    const float dt = static_cast<float>(FRC::FrameRateController::Instance().mDt);
    const float out = timerZoomOut;
    const float hold = timerStand;
    const float in = timerZoomIn;

    if (!stand && mActive)
    {
        // The comparison includes equality so that a timerZoomOut of 0 still gets one step, in
        // which GlideFraction returns 1 and the camera jumps straight to end_pos.
        if (out >= mZoomTimer)
        {
            ZoomOutStep(dt);
        }
        else if (mZoomTimer <= out + hold)
        {
            mZoomTimer += dt;
        }
        else if (mZoomTimer <= out + hold + in)
        {
            // Taken before ZoomBackStep adds dt, so the size trails the position by one frame.
            // With out 1, hold 2 and in 1, a timer of 3.5 gives k = 0.5.
            const float k = GlideFraction(mZoomTimer - out - hold, in);
            camera->mViewSize = mZoomView + (mStartView - mZoomView) * k;
            ZoomBackStep(dt);
        }
        else
        {
            mSinceLastZoom = 0.0f;
            mTouchCount = 0;
            mZoomTimer = 0.0f;
            mActive = false;
            SetPlayerFrozen(false);
            camera->mFollowEnabled = true;
            // The glide's last step stops a frame short of the start view: land on it.
            camera->mViewSize = mStartView;
        }
    }
    else if (stand && mActive)
    {
        if (out >= mZoomTimer)
        {
            camera->mTrackTarget = false;
            ZoomOutStep(dt);
        }
        // Repeats every frame of the stand, and must come before the go-back block, which freezes
        // the player and stops the following again in the same frame.
        if (mZoomTimer > out)
        {
            SetPlayerFrozen(false);
            camera->mFollowEnabled = true;
        }
        GameObject* player = mPlayer.Get();
        const Vec2 p = player && player->mTransform ? player->mTransform->mPosition : Vec2{};
        // A line at exactly 0 counts as not set. Without a player neither line can be crossed and
        // the stand goes on.
        const bool pastLine = player && ((XtoGoBack != 0.0f && p.x >= XtoGoBack) ||
                                         (YtoGoBack != 0.0f && p.y <= YtoGoBack));
        if (pastLine)
        {
            mGoBackTimer += dt;
            if (mGoBackTimer <= in)
            {
                camera->mFollowEnabled = false;
                SetPlayerFrozen(true);
                // Heads for the player's present position, not mStartPos, since the player may
                // have walked far during the stand.
                const float k = GlideFraction(mGoBackTimer, in);
                SetCameraPosition(end_pos + (p - end_pos) * k);
                camera->mViewSize = mZoomView + (mStartView - mZoomView) * k;
            }
            else
            {
                FinishStand();
            }
        }
    }

    if (mRestoreView)
    {
        mRestoreTimer += dt;
        // The share of the remaining gap closed per frame grows with time: 5% at 0.1 s, half at 1
        // s, all of it at 2 s.
        camera->mViewSize += (camera->mBaseViewSize - camera->mViewSize) * (mRestoreTimer * kRestoreRate);
        if (mRestoreTimer >= kRestoreSeconds)
        {
            mRestoreTimer = 0.0f;
            mRestoreView = false;
        }
    }
    mSinceLastZoom += dt;
}
