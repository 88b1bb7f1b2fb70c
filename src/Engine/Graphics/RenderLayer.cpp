/*
 * Holds one layer's renderables as weak references and draws them in ascending Z order through the
 * layer's camera. Each draw sorts the list, offers every drawable entry to the sprite batch and
 * falls back to the component's own Draw. Entries whose component is gone are skipped while
 * drawing and stay listed until RemoveDead.
 */
#include "Engine/Graphics/RenderLayer.h"

#include "Engine/Graphics/GraphicsComponents/Camera.h"
#include "Engine/Graphics/GraphicsComponents/Renderable.h"
#include "Engine/Graphics/SpriteBatch.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Transform2D.h"

#include <algorithm>
#include <utility>

namespace
{
// An entry without a component, owner or transform sorts as 0, so sorting needs no cleaned list.
float ZOrderOf(const WeakRef<Graphics::Renderable>& entry)
{
    const Graphics::Renderable* renderable = entry.Get();
    if (!renderable || !renderable->mOwner || !renderable->mOwner->mTransform)
        return 0.0f;
    return renderable->mOwner->mTransform->mZorder;
}
}

void RenderLayer::AddRenderable(Graphics::Renderable* renderable)
{
    if (!renderable)
        return;
    // Existing entries are not looked for, so a component changing layers must be removed from its
    // old one first, as SetLayer does.
    mRenderables.emplace_back(renderable);
    renderable->mLayer = mIndex;
}

void RenderLayer::RemoveRenderable(const Graphics::Renderable* renderable)
{
    // Drops every entry for this component and leaves its mLayer as it was.
    std::erase_if(mRenderables, [renderable](const auto& entry) { return entry.Get() == renderable; });
}

bool RenderLayer::Contains(const Graphics::Renderable* renderable) const
{
    return std::any_of(mRenderables.begin(), mRenderables.end(),
                       [renderable](const auto& entry) { return entry.Get() == renderable; });
}

void RenderLayer::DrawLayer(SpriteBatch* sprites, bool batchSprites, bool cullSprites, RenderLayer* firstLayer)
{
    if (!mCamera)
    {
        GameObject* object = GameObjectManager::Instance().CreateObject("camera", true);
        Graphics::Camera* camera = object->AddComponent<Graphics::Camera>();
        mCamera = camera;
        // The new camera also replaces the first layer's. When no layer has one and they are drawn
        // from 4 down to 0, layer 0 ends up sharing the camera made for layer 1.
        if (firstLayer)
            firstLayer->mCamera = camera;
    }
    Graphics::Camera* camera = mCamera.Get();
    SortByZOrder();
    SpriteBatch* batch = camera ? sprites : nullptr;
    if (batch)
        batch->Begin(*camera, batchSprites, cullSprites);
    for (const auto& entry : mRenderables)
    {
        Graphics::Renderable* renderable = entry.Get();
        if (!renderable || !renderable->mOwner || renderable->mOwner->mMode == 3)
            continue;
        if (batch && batch->Add(*renderable))
            continue;
        // Sprites already batched lie behind this one, so they must be drawn before its own Draw
        // or the Z order would break.
        if (batch)
            batch->Flush();
        renderable->Draw(camera);
        if (batch)
            batch->AfterOwnDraw(*renderable);
    }
    // Draws what the batch still holds after the last entry.
    if (batch)
        batch->Flush();
}

void RenderLayer::SortByZOrder()
{
    // Each key is read once; a list already in order (the usual frame) is left as it is,
    // which is what a stable sort would make of it.
    mSortKeys.resize(mRenderables.size());
    bool sorted = true;
    for (size_t i = 0; i < mRenderables.size(); ++i)
    {
        mSortKeys[i] = ZOrderOf(mRenderables[i]);
        // Equal keys count as in order. Z orders 0, 2, 1 fail at the third entry, since 1 < 2.
        if (i > 0 && mSortKeys[i] < mSortKeys[i - 1])
            sorted = false;
    }
    if (sorted)
        return;
    std::vector<std::pair<float, WeakRef<Graphics::Renderable>>> keyed;
    keyed.reserve(mRenderables.size());
    for (size_t i = 0; i < mRenderables.size(); ++i)
        keyed.emplace_back(mSortKeys[i], std::move(mRenderables[i]));
    // Stability keeps equal Z orders in list order, so overlapping sprites do not swap places
    // between frames.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < keyed.size(); ++i)
        mRenderables[i] = std::move(keyed[i].second);
}

void RenderLayer::RemoveDead()
{
    // Takes out killed components that still exist as well as references that have become null.
    std::erase_if(mRenderables, [](const auto& entry) {
        const Graphics::Renderable* renderable = entry.Get();
        return !renderable || !renderable->mAlive;
    });
}
