/*
 * Applies the inherited is_active to the door's picture, solidity and size each frame; until a
 * collider is found, none of the three is touched.
 */
#include "Game/LevelObjects/Door.h"

#include "Engine/Graphics/GraphicsComponents/Renderable.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Physics/Transform2D.h"

void Door::InitActiv()
{
    m_name = "Door";
    CacheParts();
}

void Door::UpdateActiv()
{
    if (!CachedCollider())
        return;
    ShowTexture(is_active ? m_textname : m_textname_off);
    SetGhost(!is_active);
    // Read after ShowTexture, so that the size goes with the picture chosen for this state.
    Graphics::Renderable* renderable = CachedRenderable();
    if (renderable && renderable->mTexture && mOwner && mOwner->mTransform)
        mOwner->mTransform->mScale = {static_cast<float>(renderable->mTexture->mWidth),
                                      static_cast<float>(renderable->mTexture->mHeight)};
}
