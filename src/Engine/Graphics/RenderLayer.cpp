#include "Engine/Graphics/RenderLayer.h"

#include "Engine/Graphics/GraphicsComponents/Camera.h"
#include "Engine/Graphics/GraphicsComponents/Renderable.h"
#include "Engine/Graphics/GraphicsSystem.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Transform2D.h"

#include <algorithm>

namespace
{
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
    mRenderables.emplace_back(renderable);
    renderable->mLayer = mIndex;
}

void RenderLayer::RemoveRenderable(const Graphics::Renderable* renderable)
{
    std::erase_if(mRenderables, [renderable](const auto& entry) { return entry.Get() == renderable; });
}

bool RenderLayer::Contains(const Graphics::Renderable* renderable) const
{
    return std::any_of(mRenderables.begin(), mRenderables.end(),
                       [renderable](const auto& entry) { return entry.Get() == renderable; });
}

void RenderLayer::DrawLayer()
{
    if (!mCamera)
    {
        GameObject* object = GameObjectManager::Instance().CreateObject("camera", true);
        Graphics::Camera* camera = object->AddComponent<Graphics::Camera>();
        mCamera = camera;
        GraphicsSystem& graphics = GraphicsSystem::Instance();
        if (!graphics.mLayers.empty())
            graphics.mLayers[0]->mCamera = camera;
    }
    Graphics::Camera* camera = mCamera.Get();
    std::stable_sort(mRenderables.begin(), mRenderables.end(),
                     [](const auto& a, const auto& b) { return ZOrderOf(a) < ZOrderOf(b); });
    for (const auto& entry : mRenderables)
    {
        Graphics::Renderable* renderable = entry.Get();
        if (!renderable || !renderable->mOwner || renderable->mOwner->mMode == 3)
            continue;
        renderable->Draw(camera);
    }
}

void RenderLayer::RemoveDead()
{
    std::erase_if(mRenderables, [](const auto& entry) {
        const Graphics::Renderable* renderable = entry.Get();
        return !renderable || !renderable->mAlive;
    });
}
