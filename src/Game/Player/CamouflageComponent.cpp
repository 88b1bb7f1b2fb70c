/*
 * Turns mActive into an alpha for the player and the head on each update, and copies it into the
 * global CamouflageActive.
 */
#include "Game/Player/CamouflageComponent.h"

#include "Engine/Graphics/GraphicsComponents/Renderable.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Game/Player/CamouflageActive.h"
#include "Game/UI/AlphaBlink.h"

namespace
{
void SetAlpha(GameObject* object, float alpha)
{
    if (auto* renderable = object ? object->GetComponent<Graphics::Renderable>() : nullptr)
        renderable->mColor.w = alpha;
}
}

void CamouflageComponent::Initialize()
{
    mPlayer = mOwner;
    mHead = FindObjectByName("PlayerHead");
    mAlpha = 0.5f;
}

void CamouflageComponent::Update()
{
    GameObject* player = mPlayer.Get() ? mPlayer.Get() : mOwner;
    if (!player)
        return;
    // This return also skips the flag, so a change of mActive during a blink reaches
    // CamouflageActive only once the blink is over.
    if (auto* blink = player->GetComponent<AlphaBlink>(); blink && blink->mActive)
        return;
    if (!mHead)
        mHead = FindObjectByName("PlayerHead");
    const float alpha = mActive ? mAlpha : 1.0f;
    CamouflageActive = mActive;
    SetAlpha(player, alpha);
    SetAlpha(mHead.Get(), alpha);
}
