// GraphicsSystem: the renderer. Draws a whole frame (RenderFrame), drops
// killed renderables from its layers at the end of a frame, empties its
// layers when a level is freed and shows the black frame that hides a load.
//
// Without a GL context (headless runs and tests) every GL call is skipped and
// everything else still runs.
//
// Usage: GraphicsSystem::Instance().RenderFrame();
#pragma once

#include "Engine/Core/Singleton.h"
#include "Engine/Core/Vector.h"

class GraphicsSystem : public ISingleton<GraphicsSystem>
{
public:
    // Blending, layers, shaders, the quad mesh, then one black frame.
    void StartUp();
    void RenderFrame();
    void SetClearColor(const Vec4& color);
    void RemoveDeadRenderables();
    void ClearLayers();
    // Clear colour black, clear, swap, wait for the GPU.
    void ShowBlackFrame();

    bool HasContext() const { return mHasContext; }

    bool mHasContext = false;

private:
    friend class ISingleton<GraphicsSystem>;
    GraphicsSystem() = default;
};
