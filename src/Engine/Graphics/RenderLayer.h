// RenderLayer: one of the renderer's five draw layers, with the camera it is
// seen through and the renderables drawn in it, in the order they joined.
//
// The layer owns neither: the camera lives on a level object and the
// renderables on their GameObjects, so both are held weakly and a destroyed
// entry is simply skipped (and dropped by RemoveDead).
//
// The renderer hands each draw what it needs (its sprite batch, the batching
// switches and layer 0, which shares a camera made here), so the layer never
// reaches back into it.
//
// Usage: layer.AddRenderable(renderable); GraphicsSystem::Instance().DrawLayer(index);
#pragma once

#include "Engine/Objects/WeakRef.h"

#include <string>
#include <vector>

namespace Graphics
{
class Camera;
class Renderable;
}
class SpriteBatch;

class RenderLayer
{
public:
    RenderLayer(const std::string& name, int index) : mName(name), mIndex(index) {}

    // Appends the renderable and sets its mLayer to this layer's index.
    void AddRenderable(Graphics::Renderable* renderable);
    // Takes it out of the list if it is there; keeps the order of the rest.
    void RemoveRenderable(const Graphics::Renderable* renderable);
    // Gives the layer a camera if it has none (firstLayer, when given, takes it
    // too), sorts by z-order and draws: plain sprites through the sprite batch
    // (when there is one), everything else by its own Draw.
    void DrawLayer(SpriteBatch* sprites, bool batchSprites, bool cullSprites, RenderLayer* firstLayer);
    // Stable sort by the owners' z-order, ascending.
    void SortByZOrder();
    // Drops killed and destroyed renderables, keeping the order of the rest.
    void RemoveDead();
    bool Contains(const Graphics::Renderable* renderable) const;

    WeakRef<Graphics::Camera> mCamera;
    std::string mName;
    int mIndex = 0;
    std::vector<WeakRef<Graphics::Renderable>> mRenderables;

private:
    std::vector<float> mSortKeys;
};
