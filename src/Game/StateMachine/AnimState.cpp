/*
 * Enters a state and loads its animation into the owner's AnimComp, overwriting the sheet layout,
 * timing and texture.
 */
#include "Game/StateMachine/AnimState.h"

#include "Engine/Graphics/GraphicsComponents/AnimComp.h"
#include "Engine/Objects/GameObject.h"
#include "Game/StateMachine/StateMachine.h"

// Replaces State::Enter without calling it, so the time reset and OnEnter are repeated here. An
// owner without an AnimComp still gets both.
void AnimState::Enter()
{
    mTimeInState = 0.0;
    OnEnter();
    GameObject* owner = mMachine ? mMachine->mOwner : mOwner;
    if (!owner)
        return;
    if (Graphics::AnimComp* anim = owner->GetComponent<Graphics::AnimComp>())
        ApplyAnimation(*anim);
}

void AnimState::ApplyAnimation(Graphics::AnimComp& anim) const
{
    anim.CompRows = mRows;
    anim.CompColumns = mColumns;
    anim.CompSprites = mSprites;
    anim.CompDuration = mDuration;
    anim.CompDelays = mDelays;
    anim.mTexture = mTexture;
    anim.mLoop = mLoop;
    anim.mSpeed = mSpeed;
    // A negative mSprites keeps the current frame and frame time.
    if (mSprites >= 0)
    {
        anim.mFrame = 0;
        anim.mFrameTime = 0.0f;
    }
}
