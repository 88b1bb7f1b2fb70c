/*
 * Builds the drawing resources once and then runs each frame through them. StartUp makes the
 * layers, programs and quad in turn and ends with a first Render. Render clears the window, may
 * plan the fill, draws the layers from the highest index down to 0, runs the hooks and swaps. The
 * layers, the sprite batch and the quad are shared by planning and drawing, so both must see the
 * same sorted lists. The GL calls made here depend on mHasContext, so SetContext has to come
 * before StartUp for a visible run.
 */
#include "Engine/Graphics/GraphicsSystem.h"

#include "Engine/Core/Application.h"
#include "Engine/Graphics/GLErrors.h"
#include "Engine/Graphics/GraphicsComponents/Camera.h"
#include "Engine/Graphics/GraphicsComponents/Renderable.h"
#include "Engine/Graphics/Letterbox.h"
#include "Engine/Graphics/Mesh.h"
#include "Engine/Graphics/RenderLayer.h"
#include "Engine/Graphics/ScreenshotNote.h"
#include "Engine/Graphics/Shader.h"
#include "Engine/Graphics/SpriteBatch.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Platform/Window.h"

#include <GL/glew.h>
#include <SDL.h>

// Both are defined here, where the types behind the unique_ptr members are complete.
GraphicsSystem::GraphicsSystem() = default;
GraphicsSystem::~GraphicsSystem() = default;

const std::vector<std::string>& ShaderFiles()
{
    // Even entries are vertex shaders and odd ones fragment shaders. Entries 2n and 2n+1 become
    // program n, so files 2 and 3 make kAnimationProgram (1); the order must match the program
    // constants.
    static const std::vector<std::string> files = {
        "./Shader/basic.vs", "./Shader/basic.fs", "./Shader/Animations.vs", "./Shader/Animations.fs",
        "./Shader/Lines.vs", "./Shader/Lines.fs", "./Shader/Text.vs",       "./Shader/Text.fs"};
    return files;
}

void GraphicsSystem::SetContext(SDL_Window* window, void* glContext)
{
    mDeviceContext = window;
    mGLContext = glContext;
    mHasContext = window && glContext;
}

void GraphicsSystem::StartUp()
{
    if (mStarted)
        return;
    mStarted = true;
    if (mHasContext)
    {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
    CreateLayers();
    LoadShaders();
    CreateQuadMesh();
    SetClearColor({0.0f, 0.0f, 0.0f, 1.0f});
    // Needs the layers and the quad made above. It also gives a camera to layers that have none.
    Render();
}

void GraphicsSystem::CreateLayers()
{
    static const char* const names[kLayerCount] = {"Foreground", "Playzone", "Background 1", "Background 2",
                                                   "Background 3"};
    mLayers.clear();
    for (int i = 0; i < kLayerCount; ++i)
        mLayers.push_back(std::make_unique<RenderLayer>(names[i], i));
}

void GraphicsSystem::LoadShaders()
{
    // Programs go first since they were built from raw pointers to the shaders. Pointers handed
    // out earlier by GetProgram end here too.
    mPrograms.clear();
    mShaders.clear();
    const auto& files = ShaderFiles();
    for (size_t i = 0; i < files.size(); ++i)
    {
        auto shader = std::make_unique<Shader>(files[i], i % 2 == 0 ? Shader::kVertex : Shader::kFragment);
        shader->ReadSource();
        shader->Compile();
        mShaders.push_back(std::move(shader));
    }
    for (size_t i = 0; i + 1 < mShaders.size(); i += 2)
    {
        auto program = std::make_unique<ShaderProgram>(mShaders[i].get(), mShaders[i + 1].get());
        program->Link();
        // Read before the push, so it is the index this program will have.
        const int index = static_cast<int>(mPrograms.size());
        // Headless, the batches are still built (the draw order and the CPU cost are the same).
        program->mTakesSpriteBatches = (index == kBasicProgram || index == kAnimationProgram) &&
                                       (!mHasContext || AcceptsSpriteBatches(*program));
        mPrograms.push_back(std::move(program));
    }
}

void GraphicsSystem::CreateQuadMesh()
{
    // The batch was built on the old quad, so it goes first; Sprites() makes a new one on demand.
    mSpriteBatch.reset();
    mQuadMesh = std::make_unique<Mesh>(true);
    FillUnitQuad(*mQuadMesh);
    mQuadMesh->Upload(false);
}

void GraphicsSystem::RenderFrame()
{
    Application& app = Application::Instance();
    if (Window* window = app.mWindow; window && window->mHandle)
    {
        Vec2 outer;
        // The record is compared with the measured size, so the cameras are refreshed here only
        // when the two differ.
        if (window->MeasureOuterSize(outer) && (outer.x != window->mWidth || outer.y != window->mHeight))
        {
            // Sizing a full-screen window would only change the window it leaves for.
            if (window->IsFullscreen())
            {
                window->mWidth = outer.x;
                window->mHeight = outer.y;
            }
            else
                window->SetSize(outer.x, outer.y);
            RefreshCameras();
        }
    }
    Render();
}

void GraphicsSystem::Render()
{
    ++mFrameCount;
    mDrawnIds.clear();
    const Application& app = Application::Instance();
    const GLsizei width = static_cast<GLsizei>(app.mClientWidth);
    const GLsizei height = static_cast<GLsizei>(app.mClientHeight);
    // The 16:9 view inside the window; the rest are black bars.
    const ViewRect view = FitViewRect(app.mClientWidth, app.mClientHeight);
    if (mHasContext)
    {
        // A scissor left from a smaller window must not clip the clear. The stencil, never used, is cleared
        // with the depth so a packed depth-stencil buffer is filled whole, not masked pixel by pixel.
        const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
        // This leaves the scissor test off, so the state read above is put back afterwards.
        ClearWithBars(view, width, height);
        if (scissor)
            glEnable(GL_SCISSOR_TEST);
        glViewport(view.mLeft, view.mBottom, view.mWidth, view.mHeight);
    }
    // The plan has to exist before the first layer is drawn, and EndPlan closes it only when one
    // was made.
    const bool planned = mSaveFill && PlanFill(view);
    // Highest index first, so layer 0 is painted over the others.
    for (int i = static_cast<int>(mLayers.size()) - 1; i >= 0; --i)
        DrawLayer(i);
    if (planned)
        mSpriteBatch->EndPlan();
    if (mDebugUiFrame)
        mDebugUiFrame();
    SaveScreenshotWithNote();
    if (mBeforeSwap)
        mBeforeSwap();
    if (mHasContext)
    {
        // Puts the viewport back on the view, whatever the hooks before it did.
        glViewport(view.mLeft, view.mBottom, view.mWidth, view.mHeight);
        SDL_GL_SwapWindow(mDeviceContext);
        glFinish();
    }
}

void GraphicsSystem::SetClearColor(const Vec4& color)
{
    if (mHasContext)
        glClearColor(color.x, color.y, color.z, color.w);
}

void GraphicsSystem::RemoveDeadRenderables()
{
    for (auto& layer : mLayers)
        layer->RemoveDead();
}

// Only the lists are emptied; each layer keeps its camera.
void GraphicsSystem::ClearLayers()
{
    for (auto& layer : mLayers)
        layer->mRenderables.clear();
}

void GraphicsSystem::RefreshCameras()
{
    if (mLayers.size() < 2)
        return;
    // Layer 1's camera runs twice: once first, once in the pass over 1..4.
    for (int index : {1, 0})
        if (Graphics::Camera* camera = GetLayerCamera(index))
            camera->Update();
    // Stops at the first layer without a camera: with none on layer 2, layers 3 and 4 are not
    // updated here.
    for (int index = 1; index < kLayerCount; ++index)
    {
        Graphics::Camera* camera = GetLayerCamera(index);
        if (!camera)
            break;
        camera->Update();
    }
}

void GraphicsSystem::ShowBlackFrame()
{
    if (!mHasContext)
        return;
    // glClear obeys the scissor box, so the test is turned off to blacken the whole window. It
    // stays off, and the clear colour stays black, after the call.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    // It reaches the screen like any frame, so a frame capture sees it too.
    if (mBeforeSwap)
        mBeforeSwap();
    SDL_GL_SwapWindow(mDeviceContext);
    glFinish();
}

// Walks the sprites from front to back, the reverse of the draw: layers 0 to 4 here against 4 to 0
// there, and each sorted list from its end.
bool GraphicsSystem::PlanFill(const ViewRect& view)
{
    SpriteBatch* batch = Sprites();
    if (!batch || !mBatchSprites)
        return false;
    // A layer without a camera gets one as it is drawn; such a frame is drawn unplanned.
    for (const auto& layer : mLayers)
        if (!layer->mCamera)
            return false;
    batch->StartPlan(view);
    for (const auto& layer : mLayers)
    {
        // Sorted now so the plan sees the order the draw will use; DrawLayer sorts again and
        // leaves an unchanged list as it is.
        layer->SortByZOrder();
        batch->Begin(*layer->mCamera.Get(), mBatchSprites, mCullSprites);
        for (auto entry = layer->mRenderables.rbegin(); entry != layer->mRenderables.rend(); ++entry)
        {
            const Graphics::Renderable* renderable = entry->Get();
            // The same tests as in RenderLayer::DrawLayer, so nothing it passes over enters the
            // plan.
            if (renderable && renderable->mOwner && renderable->mOwner->mMode != 3)
                batch->PlanSprite(*renderable);
        }
    }
    return true;
}

SpriteBatch* GraphicsSystem::Sprites()
{
    if (!mSpriteBatch && mQuadMesh)
        mSpriteBatch = std::make_unique<SpriteBatch>(*mQuadMesh);
    return mSpriteBatch.get();
}

// An index outside the loaded programs gives null, so asking before LoadShaders has run is
// allowed.
ShaderProgram* GraphicsSystem::GetProgram(int index) const
{
    return index >= 0 && index < static_cast<int>(mPrograms.size()) ? mPrograms[index].get() : nullptr;
}

// The index is not checked and must name an existing layer. Layer 0 goes along because a camera
// made for this layer is given to it too.
void GraphicsSystem::DrawLayer(int index)
{
    mLayers[static_cast<size_t>(index)]->DrawLayer(Sprites(), mBatchSprites, mCullSprites,
                                                   mLayers.empty() ? nullptr : mLayers[0].get());
}

RenderLayer* GraphicsSystem::GetLayer(int index) const
{
    return index >= 0 && index < static_cast<int>(mLayers.size()) ? mLayers[index].get() : nullptr;
}

Graphics::Camera* GraphicsSystem::GetLayerCamera(int index) const
{
    RenderLayer* layer = GetLayer(index);
    return layer ? layer->mCamera.Get() : nullptr;
}
