// quib_bunnymark: the bunnymark on our renderer. With a mode of "batched" or
// "single" (one draw per sprite, the renderer's comparison path) it opens a
// 1280 x 720 window and finds the largest count of moving bunnies drawn at
// 60 frames per second, then times the main thread's CPU per submitted
// sprite for the frame's draw pass (engine and GL driver). "headless" times
// the same draw pass without a GL context: the engine's own CPU per sprite.
// The frame-rate controller is not used and vsync is off: the measure is the
// frame's own time. Run from the repository root (Data/, Shader/).
//
// Usage: xvfb-run -a -s "-screen 0 1280x720x24" quib_bunnymark batched|single|headless [sprite width px [search|cpu]]
// QUIB_BUNNYMARK_VERBOSE=1 prints every probe; QUIB_BUNNYMARK_FIXED=N only times N sprites.
#include "Bunnies.h"
#include "RateSearch.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/WindowEvents.h"
#include "Engine/Graphics/GraphicsComponents/Camera.h"
#include "Engine/Graphics/GraphicsComponents/Renderable.h"
#include "Engine/Graphics/GraphicsSystem.h"
#include "Engine/Graphics/RenderLayer.h"
#include "Engine/Graphics/SpriteBatch.h"
#include "Engine/Levels/ResourceManager.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Transform2D.h"
#include "Engine/Platform/GLContext.h"
#include "Engine/Platform/Window.h"

#include <GL/glew.h>

#include <ctime>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
constexpr const char* kTexture = "Rabbit walk 2nd.png";

double ThreadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The bunnies as GameObjects with a Renderable each, in the play layer; the
// default view of 2560 x 1440 units over 1280 x 720 pixels is 2 units a pixel.
class QuibBunnies
{
public:
    explicit QuibBunnies(float spriteWidth) { mField.SetSpriteWidth(spriteWidth); }

    void Resize(size_t count)
    {
        mField.Resize(count);
        while (mSprites.size() < count)
        {
            GameObject* go = GameObjectManager::Instance().CreateObject("bunny", true);
            go->mTransform->mScale = {mField.mSpriteWidth * 2.0f, mField.mSpriteHeight * 2.0f};
            auto* sprite = go->AddComponent<Graphics::Renderable>();
            sprite->SetTexture(kTexture);
            mSprites.push_back(go);
        }
        while (mSprites.size() > count)
        {
            GameObjectManager::Instance().Kill(mSprites.back());
            mSprites.pop_back();
        }
        GraphicsSystem::Instance().RemoveDeadRenderables();
        GameObjectManager::Instance().RemoveDead();
        Place();
    }

    void Step()
    {
        mField.Step();
        Place();
    }

    size_t Count() const { return mSprites.size(); }

private:
    void Place()
    {
        for (size_t i = 0; i < mSprites.size(); ++i)
        {
            const Bunny& b = mField.mBunnies[i];
            mSprites[i]->mTransform->mPosition = {(b.mX - BunnyField::kWidth * 0.5f) * 2.0f,
                                                  (BunnyField::kHeight * 0.5f - b.mY) * 2.0f};
        }
    }

    BunnyField mField;
    std::vector<GameObject*> mSprites;
};

void GiveLayersACamera()
{
    GameObject* object = GameObjectManager::Instance().CreateObject("mainCamera", true);
    auto* camera = object->AddComponent<Graphics::Camera>();
    camera->mLayer = 1;
    for (auto& layer : GraphicsSystem::Instance().mLayers)
        layer->mCamera = camera;
}

// CPU seconds of the frame's draw pass on this thread: from Render until the swap.
double DrawPassCpu(QuibBunnies& bunnies, int frames)
{
    GraphicsSystem& graphics = GraphicsSystem::Instance();
    double total = 0.0;
    double start = 0.0;
    graphics.mBeforeSwap = [&] { total += ThreadCpuSeconds() - start; };
    for (int i = 0; i < frames; ++i)
    {
        bunnies.Step();
        start = ThreadCpuSeconds();
        graphics.Render();
    }
    graphics.mBeforeSwap = nullptr;
    return total / frames;
}
}

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "batched";
    const float spriteWidth = argc > 2 ? static_cast<float>(std::atof(argv[2])) : 32.0f;
    const std::string part = argc > 3 ? argv[3] : "";
    // The count at which the CPU per sprite is timed.
    const size_t cpuSprites = 10000;
    if ((mode != "batched" && mode != "single" && mode != "headless") ||
        (!part.empty() && part != "search" && part != "cpu"))
    {
        std::fprintf(stderr, "usage: quib_bunnymark batched|single|headless [sprite width px [search|cpu]]\n");
        return 2;
    }
    GraphicsSystem& graphics = GraphicsSystem::Instance();
    Application& app = Application::Instance();
    if (mode != "headless")
    {
        CreateAppWindow(BunnyField::kWidth, BunnyField::kHeight);
        Window* window = app.mWindow;
        void* context = window && window->mHandle ? CreateGLContext(window->mHandle) : nullptr;
        if (!context)
        {
            std::fprintf(stderr, "quib_bunnymark: no GL context (is a display set?)\n");
            return 1;
        }
        graphics.SetContext(window->mHandle, context);
        window->SetSize(BunnyField::kWidth, BunnyField::kHeight);
        PumpWindowEvents();
        std::printf("RENDERER %s, OpenGL %s\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
                    reinterpret_cast<const char*>(glGetString(GL_VERSION)));
    }
    app.mClientWidth = BunnyField::kWidth;
    app.mClientHeight = BunnyField::kHeight;
    ResourceManager::Instance().UpdateResources();
    graphics.StartUp();
    graphics.SetClearColor({0.45f, 0.56f, 0.6f, 1.0f});
    graphics.mBatchSprites = mode != "single";
    GiveLayersACamera();

    QuibBunnies bunnies(spriteWidth > 0.0f ? spriteWidth : 32.0f);
    if (mode != "headless" && part != "cpu")
    {
        RateSearch search;
    search.mLabel = std::getenv("QUIB_BUNNYMARK_VERBOSE") ? "probe" : "";  // a line per probe
        search.mSetCount = [&](size_t count) { bunnies.Resize(count); };
        search.mFrame = [&] {
            bunnies.Step();
            graphics.Render();
            PumpWindowEvents();
        };
        if (const char* fixed = std::getenv("QUIB_BUNNYMARK_FIXED"))
        {
            search.mTimedFrames = 120;
            std::printf("FIXED %s %.2f ms\n", fixed, search.Probe(std::strtoul(fixed, nullptr, 10)));
            return 0;
        }
        const size_t held = search.Run(60.0);
        std::printf("RESULT quib-%s %zu\n", mode.c_str(), held);
    }
    if (part == "search")
        return 0;
    bunnies.Resize(cpuSprites);
    DrawPassCpu(bunnies, 10);
    SpriteBatch& batch = *graphics.Sprites();
    batch.ResetCounters();
    const int frames = 60;
    const double seconds = DrawPassCpu(bunnies, frames);
    std::printf("RESULT cpu-%s %.1f\n", mode.c_str(), seconds * 1e9 / static_cast<double>(bunnies.Count()));
    std::printf("RESULT draws-%s %.1f\n", mode.c_str(), static_cast<double>(batch.mDrawCalls) / frames);
    return 0;
}
