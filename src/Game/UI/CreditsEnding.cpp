/*
 * Runs a one-way sequence across Update calls: show the counts, wait for the object to reach the
 * stop height, hold, then request the next level. mShown, mStopped and mRequested each turn true
 * once and keep their step from repeating. Without a transform nothing happens after the text is
 * set.
 */
#include "Game/UI/CreditsEnding.h"

#include "Engine/Core/FrameRateController.h"
#include "Engine/Graphics/GraphicsComponents/FontRenderer.h"
#include "Engine/Levels/LevelManager.h"
#include "Engine/Levels/ResourceManager.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Physics/Transform2D.h"
#include "Game/LevelObjects/Collectibles.h"
#include "Game/UI/CreditsComponent.h"

#include <algorithm>
#include <cmath>

std::string CreditsEnding::RunWords(int caught, int total)
{
    if (total <= 0)
        return "Play the levels to count your flies";
    return "You caught " + std::to_string(caught) + " of " + std::to_string(total) + " flies";
}

void CreditsEnding::Update()
{
    Transform2D* transform = mOwner ? mOwner->mTransform : nullptr;
    if (!mShown)
    {
        mShown = true;
        // Read after every component of the level has initialised, whatever their order;
        // then spent, so a later visit without a run does not show this one again.
        mCaught = gFinishedRunCollected;
        mTotal = gFinishedRunTotal;
        gFinishedRunCollected = 0;
        gFinishedRunTotal = 0;
        if (auto* text = mOwner ? mOwner->GetComponent<Graphics::FontRenderer>() : nullptr)
        {
            const std::string words = RunWords(mCaught, mTotal);
            text->SetText(words);
            float width = 0.0f;
            for (char c : words)
                if (const Graphics::Glyph* glyph = text->mFont ? text->mFont->Find(static_cast<unsigned char>(c)) : nullptr)
                    width += glyph->mAdvance;
            // Centred on the middle of the screen.
            if (transform)
                transform->mPosition.x = -width * transform->mScale.x * 0.5f;
        }
    }
    if (!transform)
        return;
    // The scroll moves in steps and can jump past mStopY, so the test is "at or above" and the
    // position is then set exactly.
    if (!mStopped && transform->mPosition.y >= mStopY)
    {
        mStopped = true;
        transform->mPosition.y = mStopY;
        if (auto* scroll = mOwner->GetComponent<CreditsComponent>())
            scroll->velocity = {0.0f, 0.0f};
    }
    if (!mStopped || mRequested)
        return;
    const float dt = static_cast<float>(FRC::FrameRateController::Instance().mDt);
    // One long frame adds at most a quarter of a second, and a non-finite step adds nothing, since
    // it would spoil the sum for good.
    mHeld += std::isfinite(dt) ? std::clamp(dt, 0.0f, 0.25f) : 0.0f;
    // A non-finite hold time counts as over; the comparison alone would never be true for NaN.
    if (mHeld >= mHoldSeconds || !std::isfinite(mHoldSeconds))
    {
        mRequested = true;
        RequestLevelChange(levelName, kLevelDirectory);
    }
}
