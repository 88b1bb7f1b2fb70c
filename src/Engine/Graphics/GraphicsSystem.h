// GraphicsSystem: the renderer. It owns the five draw layers, the four shader
// programs, the shared unit quad and the GL state the game sets; it draws a
// whole frame (RenderFrame) into the window's 16:9 view with black bars
// around it (Letterbox.h), drops killed renderables from its layers at the
// end of a frame, empties its layers when a level is freed and shows the
// black frame that hides a load.
//
// Without a GL context (headless runs and tests) every GL call is skipped and
// everything else still runs: layers, cameras, sorting and the draw pass, so
// the order of draws can be checked (mDrawnIds).
//
// Usage: GraphicsSystem::Instance().RenderFrame();
#pragma once

#include "Engine/Core/Singleton.h"
#include "Engine/Core/Vector.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class Mesh;
struct ViewRect;
class RenderLayer;
class SpriteBatch;
class Shader;
class ShaderProgram;
struct SDL_Window;

namespace Graphics
{
class Camera;
}

// Program indices, in load order.
constexpr int kBasicProgram = 0;
constexpr int kAnimationProgram = 1;
constexpr int kLineProgram = 2;
constexpr int kTextProgram = 3;
constexpr int kLayerCount = 5;

class GraphicsSystem : public ISingleton<GraphicsSystem>
{
public:
    // Takes the window and context to draw into (null for headless runs).
    void SetContext(SDL_Window* window, void* glContext);
    // Blending, layers, shaders, the quad mesh, then one black frame. Runs once.
    void StartUp();
    void CreateLayers();
    void LoadShaders();
    void CreateQuadMesh();

    // Resizes the window record when the OS changed its size, then Render.
    void RenderFrame();
    void Render();
    void SetClearColor(const Vec4& color);
    void RemoveDeadRenderables();
    void ClearLayers();
    void RefreshCameras();
    // Clear colour black, clear, swap, wait for the GPU.
    void ShowBlackFrame();

    bool HasContext() const { return mHasContext; }
    ShaderProgram* GetProgram(int index) const;
    // The batch that draws the layers' plain sprites (made on first use); null before the quad exists.
    SpriteBatch* Sprites();
    RenderLayer* GetLayer(int index) const;
    // Draws one of mLayers through this renderer's sprite batch.
    void DrawLayer(int index);
    Graphics::Camera* GetLayerCamera(int index) const;

    std::vector<std::unique_ptr<RenderLayer>> mLayers;
    std::vector<std::unique_ptr<Shader>> mShaders;
    std::vector<std::unique_ptr<ShaderProgram>> mPrograms;
    std::unique_ptr<Mesh> mQuadMesh;
    std::unique_ptr<SpriteBatch> mSpriteBatch;
    // Off: one draw per sprite, as each component's own Draw does it (kept to compare against).
    bool mBatchSprites = true;
    // Off: sprites out of view are drawn as well.
    bool mCullSprites = true;
    // Off: every sprite fills its whole quad with blending, as before fill saving (kept to compare against).
    bool mSaveFill = true;
    SDL_Window* mDeviceContext = nullptr;
    void* mGLContext = nullptr;
    bool mHasContext = false;
    bool mStarted = false;

    // Runs after the layers, before the swap: the debug UI's frame.
    void (*mDebugUiFrame)() = nullptr;
    // Runs last before every swap (the black frame's too), while the back buffer
    // holds the frame (frame capture); a requested screenshot (Screenshot.h) is
    // saved just before it in a drawn frame.
    std::function<void()> mBeforeSwap;
    // Component IDs of the renderables drawn in the last Render, in draw order.
    std::vector<uint64_t> mDrawnIds;
    uint64_t mFrameCount = 0;

private:
    friend class ISingleton<GraphicsSystem>;
    // The frame's fill plan (FillPlan.h), made before the layers are drawn; false when there is none.
    bool PlanFill(const ViewRect& view);
    GraphicsSystem();
    ~GraphicsSystem();
};

// The eight shader files, in load order.
const std::vector<std::string>& ShaderFiles();
