/*
 * Makes the head follow the body on every update: animation, facing, position, alpha and frame, in
 * that order. The order matters, because SetHeadAnimation uses the head's old facing and the later
 * alpha writes override the earlier ones. mTongueOut carries over between updates: the alphas read
 * it before the tongue lookup refreshes it. The head objects are looked up again whenever their
 * references are empty, and the head then gets its starting setup anew.
 */
#include "Game/Player/Head/HeadComponent.h"

#include "Engine/Graphics/GraphicsComponents/AnimComp.h"
#include "Engine/Graphics/GraphicsComponents/DrawnRenderable.h"
#include "Engine/Graphics/TextureCache.h"
#include "Engine/Messaging/EventDispatcher.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/CollisionEvent.h"
#include "Engine/Physics/Transform2D.h"
#include "Game/Player/Head/CamouflageActive.h"
#include "Game/Player/PlayerContext.h"
#include "Game/Player/States/PlayerStateMachine.h"
#include "Game/Player/Tongue/TongueComponent.h"
#include "Game/StateMachine/State.h"

#include <cmath>
#include <vector>

namespace
{
struct HeadAnimation
{
    int mFrames;
    const char* mTexture;
    float mDelay;
    // Zero: the delays are left as they are.
    bool mWriteDelays;
};

// Null texture: the row leaves the animation alone (the wall climb sets it itself).
const HeadAnimation kHeadAnimations[] = {
    {17, "Idle head.png", 0.084f, true},
    {10, "Walk head.png", 0.084f, true},
    {5, "Take off head.png", 0.084f, true},
    {5, "Falling loop head.png", 0.084f, true},
    {3, "Landing head.png", 0.084f, true},
    {10, "Ceiling Stick head.png", 0.084f, true},
    {0, nullptr, 0.0f, false},
    {10, "Escalar head.png", 0.084f, true},
    {5, "Propel head.png", 0.084f, true},
    {10, "Damage head.png", 0.084f, true},
    {2, "CS anti head.png", 0.084f, true},
    {4, "CS idle head.png", 0.16f, true},
    {6, "quib idle SW head ss.png", 0.0f, false},
};
constexpr int kHeadAnimationCount = static_cast<int>(sizeof(kHeadAnimations) / sizeof(kHeadAnimations[0]));

struct StateHead
{
    const char* mState;
    int mIndex;
};

// Maps a state's mName to a row of kHeadAnimations, so the indices must follow any change in the
// order of those rows. A state that is missing here leaves the head's current animation running.
const StateHead kStateHeads[] = {
    {"Idle_State", 0},
    {"MoveLeft_State", 1},
    {"MoveRight_State", 1},
    {"Elevating_Jump_State", 2},
    {"Falling_Jump_State", 3},
    {"Landing_Jump_State", 4},
    {"HorizontalClimb_State", 5},
    {"VerticalClimb_State", 6},
    {"ZClimb_State", 7},
    {"Propulsed_State", 8},
    {"Damage_State", 9},
    {"AnticipationLeave_HorizontalClimb_State", 10},
    {"Idle_HorizontalClimb_State", 11},
    {"Idle_VerticalClimb_State", 12},
};

Graphics::AnimComp* AnimOf(GameObject* object) { return object ? object->GetComponent<Graphics::AnimComp>() : nullptr; }

void SetAlpha(GameObject* object, float alpha)
{
    // The picture: on the player the first renderable is the collider's outline.
    if (Graphics::Renderable* renderable = Graphics::DrawnRenderable(object))
        renderable->mColor.w = alpha;
}

// The sign of the width and mFlipped change together, so that they keep describing the same
// facing.
void FlipHead(GameObject* head)
{
    if (head->mTransform)
        head->mTransform->mScale.x = -head->mTransform->mScale.x;
    if (Graphics::AnimComp* anim = AnimOf(head))
        anim->mFlipped = !anim->mFlipped;
}
}

HeadComponent::~HeadComponent()
{
    if (!mOwner)
        return;
    UnsubscribeCollisionEvents(mOwner->mEvents);
}

void HeadComponent::Initialize()
{
    mPlayer = mOwner;
    mLastStateName = "Idle_State";
    // Asks the cache for the textures up front, so that a state change does not have to wait for a
    // first load.
    for (const HeadAnimation& row : kHeadAnimations)
        if (row.mTexture)
            GetTexture(row.mTexture);
    if (!mOwner)
        return;
    mOwner->mEvents.RegisterHandler(this, &HeadComponent::OnStarted);
    mOwner->mEvents.RegisterHandler(this, &HeadComponent::OnEnded);
    SubscribeCollisionEvents(mOwner->mEvents);
}

GameObject* HeadComponent::PlayerObject() const
{
    if (GameObject* player = mPlayer.Get())
        return player;
    return mOwner;
}

void HeadComponent::SetHeadAnimation(int index)
{
    if (index < 0 || index >= kHeadAnimationCount)
        return;
    GameObject* head = mHead.Get();
    Graphics::AnimComp* anim = AnimOf(head);
    if (!anim)
        return;
    const HeadAnimation& row = kHeadAnimations[index];
    if (row.mTexture)
    {
        // Restarts the animation, since the frame reached in the old sheet means nothing in the
        // new one.
        if (anim->CompSprites >= 0)
        {
            anim->mFrame = 0;
            anim->mFrameTime = 0.0f;
        }
        anim->CompRows = 1;
        anim->CompColumns = anim->CompSprites = row.mFrames;
        anim->CompDuration = 1.0f;
        if (row.mWriteDelays)
            anim->CompDelays.assign(static_cast<size_t>(row.mFrames), row.mDelay);
        else
            anim->CompDelays.resize(static_cast<size_t>(row.mFrames));
        anim->mLoop = true;
        anim->mTexture = GetTexture(row.mTexture);
    }
    // The falling and landing rows have their own widths. The sign follows the head's current
    // facing: a flipped head gets -115 or -125.
    if ((index == 3 || index == 4) && head->mTransform)
    {
        const float width = index == 3 ? 115.0f : 125.0f;
        head->mTransform->mScale.x = anim->mFlipped ? -width : width;
    }
    // The two ceiling rows keep the current mHeadOffset, so an offset set for hanging survives;
    // the other rows go back to the default.
    if (index != 5 && index != 11)
        mHeadOffset = mDefaultHeadOffset;
}

void HeadComponent::Update()
{
    GameObject* player = PlayerObject();
    if (!player)
        return;
    Graphics::AnimComp* playerAnim = AnimOf(player);

    // Runs again if the reference to the head is lost, not just on the first update.
    if (!mHead)
    {
        mHead = PlayerContext::Instance().Head();
        if (GameObject* head = mHead.Get())
        {
            if (Graphics::AnimComp* anim = AnimOf(head))
                anim->mFlipped = true;
            SetHeadAnimation(0);
            mLastStateName = "Idle_State";
            if (head->mTransform && player->mTransform)
            {
                // The player may be mirrored at this moment. The width is made positive to agree
                // with the mFlipped = false below, and the facing check further down then mirrors
                // both: a player at -200 gives a head at 200, then -200.
                head->mTransform->mScale = player->mTransform->mScale;
                head->mTransform->mScale.x = std::fabs(head->mTransform->mScale.x);
                head->mTransform->mZorder = player->mTransform->mZorder + 1.0f;
            }
            if (Graphics::AnimComp* anim = AnimOf(head))
                anim->mFlipped = false;
            if (auto* collider = head->GetComponent<Collider>())
                collider->isGhost = true;
        }
    }
    if (!mThrowHead)
    {
        mThrowHead = PlayerContext::Instance().Mouth();
        if (GameObject* throwHead = mThrowHead.Get(); throwHead && throwHead->mTransform)
            throwHead->mTransform->mZorder = 15.0f;
    }

    GameObject* head = mHead.Get();
    if (!head)
        return;
    GameObject* throwHead = mThrowHead.Get();
    Graphics::AnimComp* headAnim = AnimOf(head);

    auto* machine = player->GetComponent<PlayerStateMachine>();
    if (machine && machine->mCurrentState)
    {
        // mLastStateName changes only on a match. After a state that is not in the table, a return
        // to the previous one counts as the same state and does not restart the animation.
        const std::string& name = machine->mCurrentState->mName;
        mSameState = name == mLastStateName;
        for (const StateHead& entry : kStateHeads)
            if (!mSameState && name == entry.mState)
            {
                SetHeadAnimation(entry.mIndex);
                mLastStateName = entry.mState;
            }
    }

    // Comes after SetHeadAnimation, which gives the width the sign of the old facing: a fall to
    // the other side first sets 115, then turns it into -115.
    if (playerAnim && headAnim && playerAnim->mFlipped != headAnim->mFlipped)
        FlipHead(head);

    if (head->mTransform && player->mTransform)
    {
        head->mTransform->mPosition = player->mTransform->mPosition;
        // A player at (100, 50) with the default offset (0, 40) gives a head point of (100, 90).
        mHeadPoint = head->mTransform->mPosition + mHeadOffset;
        if (throwHead && throwHead->mTransform)
            throwHead->mTransform->mPosition = mHeadPoint;
    }

    const float playerAlpha = playerAnim ? playerAnim->mColor.w : 1.0f;
    if (!mMirrorPlayerAlpha)
    {
        // mTongueOut still holds the previous update's answer here, so the heads swap one update
        // after the tongue appears or goes.
        SetAlpha(head, mTongueOut ? 0.0f : 1.0f);
        if (AnimOf(throwHead))
            SetAlpha(throwHead, mTongueOut ? 1.0f : 0.0f);
    }
    // Comes after the tongue's choice, so the body's alpha wins when the head must copy it.
    if (mMirrorPlayerAlpha || CamouflageActive)
        SetAlpha(head, playerAlpha);

    GameObject* tongue = PlayerContext::Instance().Tongue();
    if (!tongue || !throwHead)
    {
        mTongueOut = false;
        // The wait counts updates, not measured time: 13 steps of 0.016 make 0.208, so the
        // mirroring of the thrown head is undone on the 14th update without a tongue. A tongue in
        // between starts the count again.
        if (mTongueGoneTimer > 0.2f)
        {
            if (throwHead && throwHead->mTransform)
                throwHead->mTransform->mScale.x = std::fabs(throwHead->mTransform->mScale.x);
        }
        else
        {
            mTongueGoneTimer += 0.016f;
        }
    }
    else
    {
        mTongueOut = true;
        if (auto* component = tongue->GetComponent<TongueComponent>(); component && throwHead->mTransform)
            throwHead->mTransform->mAngle = component->mAngle;
        mTongueGoneTimer = 0.0f;
    }

    // The body's frame overrides the frame 0 set by SetHeadAnimation, which keeps the two pictures
    // in step.
    if (playerAnim && headAnim && headAnim->mFrame != playerAnim->mFrame)
        headAnim->mFrame = playerAnim->mFrame;

    // Written near the end so that it beats the alphas above. While the head mirrors the body,
    // mHideAll has no effect here, but mHideThrowHead still does.
    if (!mMirrorPlayerAlpha && mHideAll)
    {
        SetAlpha(head, 0.0f);
        SetAlpha(throwHead, 0.0f);
        SetAlpha(player, 0.0f);
    }
    if (mHideThrowHead)
        SetAlpha(throwHead, 0.0f);
}

void HeadComponent::LateUpdate()
{
    // Drops the references while the owner is in mode 3. PlayerObject then falls back to mOwner,
    // and the next Update looks the head up again.
    if (mOwner && mOwner->mMode == 3)
    {
        mPlayer.Reset();
        mHead.Reset();
    }
}
