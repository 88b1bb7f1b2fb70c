/*
 * Counts frame time and flips the renderable's alpha once the count passes mInterval; the
 * renderable is looked up once, in Initialize.
 */
#include "Game/UI/AlphaBlink.h"

#include "Engine/Core/FrameRateController.h"
#include "Engine/Graphics/GraphicsComponents/DrawnRenderable.h"
#include "Engine/Graphics/GraphicsComponents/Renderable.h"
#include "Engine/Objects/GameObject.h"

void AlphaBlink::Initialize()
{
    if (mOwner)
        mRenderable = Graphics::DrawnRenderable(mOwner);
}

void AlphaBlink::Update()
{
    if (!mActive)
        return;
    // The frame that toggles adds no time and the overshoot is dropped, not carried over.
    if (mBlinkTimer > mInterval)
    {
        mVisible = !mVisible;
        if (Graphics::Renderable* renderable = mRenderable.Get())
            renderable->mColor.w = mVisible ? 1.0f : 0.0f;
        mBlinkTimer = 0.0f;
    }
    else
    {
        mBlinkTimer += static_cast<float>(FRC::FrameRateController::Instance().mDt);
    }
}
