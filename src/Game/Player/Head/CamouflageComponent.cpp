#include "Game/Player/Head/CamouflageComponent.h"

#include "Engine/Graphics/GraphicsComponents/DrawnRenderable.h"
#include "Engine/Graphics/GraphicsComponents/Renderable.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Game/Player/Head/CamouflageActive.h"
#include "Game/Player/Head/HeadComponent.h"
#include "Game/Player/PlayerContext.h"
#include "Game/UI/AlphaBlink.h"

namespace
{
void SetAlpha(GameObject* object, float alpha)
{
    // The body, not the collider's outline that the player's first renderable is.
    if (Graphics::Renderable* renderable = Graphics::DrawnRenderable(object))
        renderable->mColor.w = alpha;
}
}

void CamouflageComponent::Initialize()
{
    mPlayer = mOwner;
    mHead = PlayerContext::Instance().Head();
    mAlpha = 0.5f;
}

void CamouflageComponent::Update()
{
    GameObject* player = mPlayer.Get() ? mPlayer.Get() : mOwner;
    if (!player)
        return;
    if (auto* blink = player->GetComponent<AlphaBlink>(); blink && blink->mActive)
        return;
    // A dead player stays hidden until the respawn.
    if (auto* head = player->GetComponent<HeadComponent>(); head && head->mHideAll)
        return;
    if (!mHead)
        mHead = PlayerContext::Instance().Head();
    CamouflageActive = mActive;
    SetAlpha(player, mActive ? mAlpha : 1.0f);
    // Uncamouflaged, the head's alpha is the HeadComponent's: it hides the head while the tongue is out.
    if (mActive)
        SetAlpha(mHead.Get(), mAlpha);
}
