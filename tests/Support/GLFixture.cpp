/*
 * Gives tests a real OpenGL window and returns what the renderer draws as pixels. The window and
 * context are opened once and kept for later suites; for each test SetUp resets the engine through
 * EngineFixture, then sets the client size and adds small textures of known colours. The draw
 * helpers hang a read on mBeforeSwap, render once and take the hook off again. TearDown drops the
 * hook and the layers before the engine itself is reset.
 */
#include "Support/GLFixture.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/WindowEvents.h"
#include "Engine/Graphics/GraphicsComponents/Camera.h"
#include "Engine/Graphics/GraphicsSystem.h"
#include "Engine/Graphics/RenderLayer.h"
#include "Engine/Graphics/TextureCache.h"
#include "Engine/Levels/LevelManager.h"
#include "Engine/Levels/ResourceManager.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Platform/GLContext.h"
#include "Engine/Platform/Window.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

namespace
{
// Stretches a grid of colours over the texture. The cells are listed row by row, and there must be
// cellsX * cellsY of them.
void AddSolid(const std::string& name, int width, int height, const std::vector<std::array<uint8_t, 4>>& cells,
              int cellsX, int cellsY)
{
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            // Integer division picks the cell: with 2 cells across 4 pixels, x 0 and 1 fall in
            // cell 0, x 2 and 3 in cell 1.
            const auto& c = cells[(y * cellsY / height) * cellsX + (x * cellsX / width)];
            std::copy(c.begin(), c.end(), pixels.begin() + (static_cast<size_t>(y) * width + x) * 4);
        }
    auto texture = std::make_unique<Graphics::Texture>();
    texture->LoadPixels(pixels.data(), width, height);
    AddTexture(name, std::move(texture));
}
}

void AddGeneratedTextures()
{
    AddSolid("gl_white.png", 4, 4, {{255, 255, 255, 255}}, 1, 1);
    AddSolid("gl_red.png", 4, 4, {{255, 0, 0, 255}}, 1, 1);
    // Columns 0 and 1 are green, 2 and 3 blue, so a picture flipped left to right can be told
    // apart.
    AddSolid("gl_halves.png", 4, 2, {{0, 255, 0, 255}, {0, 0, 255, 255}}, 2, 1);
    AddSolid("gl_cells.png", 4, 4,
             {{0, 255, 255, 255}, {255, 0, 255, 255}, {255, 255, 0, 255}, {255, 255, 255, 255}}, 2, 2);
}

bool NearColour(const std::array<uint8_t, 4>& p, int r, int g, int b, int tolerance)
{
    // Alpha is not compared. The bytes become int before the subtraction, so 3 - 10 is -7 and does
    // not wrap.
    return std::abs(p[0] - r) <= tolerance && std::abs(p[1] - g) <= tolerance && std::abs(p[2] - b) <= tolerance;
}

void StartGLWindow(int width, int height)
{
    GraphicsSystem& graphics = GraphicsSystem::Instance();
    // A later call keeps the window that is there, whatever size it asks for.
    if (graphics.mHasContext)
        return;
    CreateAppWindow(static_cast<float>(width), static_cast<float>(height));
    Window* window = Application::Instance().mWindow;
    // A failed ASSERT only returns from this function, so the caller goes on; SetUp tests
    // mHasContext again for that reason.
    ASSERT_TRUE(window && window->mHandle) << SDL_GetError();
    void* context = CreateGLContext(window->mHandle);
    ASSERT_NE(context, nullptr) << SDL_GetError();
    graphics.SetContext(window->mHandle, context);
    // The game starts in full screen; the tests draw into a small window.
    window->LeaveFullscreen();
    window->SetSize(width, height);
    PumpWindowEvents();
    graphics.StartUp();
}

void GLFixture::SetUpTestSuite() { StartGLWindow(kWidth, kHeight); }

void GLFixture::SetUp()
{
    EngineFixture::SetUp();
    ASSERT_TRUE(GraphicsSystem::Instance().mHasContext);
    Application& app = Application::Instance();
    // An earlier test may have changed these through SetWindowAndClientSize.
    app.mClientWidth = kWidth;
    app.mClientHeight = kHeight;
    ResourceManager::Instance().UpdateResources();
    AddGeneratedTextures();
}

void GLFixture::TearDown()
{
    // A test that ended early can leave a hook that refers to its own locals, which are gone by
    // now.
    GraphicsSystem::Instance().mBeforeSwap = nullptr;
    GraphicsSystem::Instance().ClearLayers();
    EngineFixture::TearDown();
}

void GLFixture::LoadFixtureLevel(const std::string& name)
{
    LevelManager& levels = LevelManager::Instance();
    // With no level current, a LevelTest is put in place first; the count check keeps one added by
    // an earlier call from being replaced.
    if (!levels.mCurrentLevel)
    {
        if (!levels.mLevels.count("GenericLevel"))
            levels.AddLevel("GenericLevel", std::make_unique<LevelTest>());
        levels.mCurrentLevel = levels.mLevels["GenericLevel"].get();
    }
    levels.RequestLevelChange(name, FixtureLevelDirectory());
    // Carries out the request at once, so the level's objects can be used without running a frame.
    levels.ProcessLevelChange();
    GameObject* cameraObject = GameObjectManager::Instance().CreateObject("testCamera", true);
    auto* camera = cameraObject->AddComponent<Graphics::Camera>();
    camera->mLayer = 1;
    // Done after the load, so that this camera replaces whichever one a layer had.
    for (auto& layer : GraphicsSystem::Instance().mLayers)
        layer->mCamera = camera;
}

FramePixels GLFixture::DrawFrame()
{
    FramePixels frame;
    GraphicsSystem& graphics = GraphicsSystem::Instance();
    // Read inside the hook because the back buffer's content is undefined after a swap. The hook
    // refers to a local, so it is removed before returning.
    graphics.mBeforeSwap = [&frame] { frame = ReadFramePixels(kWidth, kHeight); };
    graphics.SetClearColor({0.0f, 0.0f, 0.0f, 1.0f});
    graphics.Render();
    graphics.mBeforeSwap = nullptr;
    return frame;
}

void SetWindowAndClientSize(float width, float height)
{
    Application& app = Application::Instance();
    app.mWindow->SetSize(width, height);
    PumpWindowEvents();
    // Set after the events are handled, so these values stand whatever the handling stored.
    app.mClientWidth = width;
    app.mClientHeight = height;
}

bool GLFixture::ResizeWindow(int width, int height)
{
    SetWindowAndClientSize(static_cast<float>(width), static_cast<float>(height));
    int drawableWidth = 0, drawableHeight = 0;
    SDL_GL_GetDrawableSize(Application::Instance().mWindow->mHandle, &drawableWidth, &drawableHeight);
    GraphicsSystem::Instance().RefreshCameras();
    // False when the window system gave another size, or when the drawable has more pixels than
    // the window, as on high-density displays.
    return drawableWidth == width && drawableHeight == height;
}

FramePixels GLFixture::DrawWholeFrame(const Vec4& clearColour)
{
    const Application& app = Application::Instance();
    // Takes the size from the application, not from kWidth and kHeight as DrawFrame does, so it
    // also fits after ResizeWindow.
    const int width = static_cast<int>(app.mClientWidth);
    const int height = static_cast<int>(app.mClientHeight);
    FramePixels frame;
    GraphicsSystem& graphics = GraphicsSystem::Instance();
    graphics.mBeforeSwap = [&frame, width, height] { frame = ReadFramePixels(width, height); };
    graphics.SetClearColor(clearColour);
    graphics.Render();
    graphics.mBeforeSwap = nullptr;
    return frame;
}

std::string GLFixture::SaveFrame(const FramePixels& frame, const std::string& name)
{
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "quib-frames";
    std::filesystem::create_directories(dir);
    const std::string path = (dir / name).string();
    WriteFramePng(frame, path);
    return path;
}
