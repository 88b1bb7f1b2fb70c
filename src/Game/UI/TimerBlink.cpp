/*
 * Update adds each frame's mDt to a timer and, once the timer has passed the current entry of
 * blinks, flips the renderable's alpha and steps to the next entry, starting over after the last.
 */
#include "Game/UI/TimerBlink.h"

#include "Engine/Core/FrameRateController.h"
#include "Engine/Graphics/GraphicsComponents/Renderable.h"
#include "Engine/Objects/GameObject.h"

void TimerBlink::Initialize() { mRenderable = mOwner->GetComponent<Graphics::Renderable>(); }

void TimerBlink::Update()
{
    if (!mActive || blinks.empty())
        return;
    if (!mRenderable)
        mRenderable = mOwner->GetComponent<Graphics::Renderable>();
    // The list may have been replaced since the last toggle.
    if (mBlinkIndex < 0 || mBlinkIndex >= static_cast<int>(blinks.size()))
        mBlinkIndex = 0;
    // A frame that toggles restarts the timer at zero and adds no time of its own.
    if (mBlinkTimer > blinks[mBlinkIndex])
    {
        mVisible = !mVisible;
        if (Graphics::Renderable* renderable = mRenderable.Get())
            renderable->mColor.w = mVisible ? 1.0f : 0.0f;
        mBlinkTimer = 0.0f;
        mBlinkIndex = (mBlinkIndex + 1) % static_cast<int>(blinks.size());
    }
    else
        mBlinkTimer += static_cast<float>(FRC::FrameRateController::Instance().mDt);
}
