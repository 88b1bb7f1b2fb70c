// quib_realframes: the shipped play levels' recorded runs (tests/Fixtures/
// Playthroughs/<level in lower case>.play) played in a 1920 x 1080 window,
// every frame drawn and timed: wall time from the end of one frame to the end
// of the next, and the CPU time llvmpipe's threads and the main thread spent
// in it. The renderer's two fill paths take turns frame by frame (A B B A ...,
// GraphicsSystem::mSaveFill off and on), so a busy machine slows both alike.
//
// At the middle of one level's run (QUIB_REALFRAMES_STILL_LEVEL, Forest by
// default) the frame is held: its draw list is written for sfml_realframes
// (QUIB_REALFRAMES_DRAWLIST) and the same frame is drawn again and again by
// both paths in turn, with nothing updated.
//
// Run from the repository root under a 1920 x 1080 display; prints RESULT lines.
// QUIB_REALFRAMES_SHOT=prefix saves the held frame as drawn by each path;
// QUIB_REALFRAMES_STILL_ONLY ends the program after the held frame.
// Usage: LP_NUM_THREADS=4 xvfb-run -a -s "-screen 0 1920x1080x24" quib_realframes
#include "FrameStats.h"

#include "Engine/Core/Engine.h"
#include "Engine/Graphics/GraphicsComponents/Camera.h"
#include "Engine/Graphics/GraphicsComponents/Renderable.h"
#include "Engine/Graphics/GraphicsSystem.h"
#include "Engine/Graphics/RenderLayer.h"
#include "Engine/Graphics/SpriteBatch.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Graphics/TextureCache.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Support/GLFixture.h"
#include "Support/Playthrough.h"

#include <GL/glew.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kStillFrames = 120;
const char* const kPathNames[2] = {"old", "new"};

std::string Env(const char* name, const char* fallback)
{
    const char* value = std::getenv(name);
    return value && *value ? value : fallback;
}

// A, B, B, A, A, B, ...: neither path always follows the other.
int PathOfFrame(size_t frame) { return static_cast<int>(((frame + 1) / 2) % 2); }

void UsePath(int path) { GraphicsSystem::Instance().mSaveFill = path == 1; }

// The sprites the frame draws, in order, as sfml_realframes reads them: texture name, the cell
// (u0 v0 u1 v1), the quad's top-left, bottom-left and top-right corners in window pixels
// (y down) and the tint, tab-separated. What is not a plain sprite is counted, not written.
void WriteDrawList(const std::string& path)
{
    GraphicsSystem& graphics = GraphicsSystem::Instance();
    SpriteBatch* batch = graphics.Sprites();
    std::ofstream out(path);
    int sprites = 0, others = 0;
    for (int index = kLayerCount - 1; index >= 0; --index)
    {
        RenderLayer* layer = graphics.GetLayer(index);
        Graphics::Camera* camera = layer ? layer->mCamera.Get() : nullptr;
        if (!camera)
            continue;
        batch->Begin(*camera, true, true);
        for (const auto& entry : layer->mRenderables)
        {
            Graphics::Renderable* r = entry.Get();
            if (!r || !r->mOwner || r->mOwner->mMode == 3 || !r->mIsVisible)
                continue;
            Vec2 start, end, corners[4];
            if (!r->SpriteCell(start, end) || r->mMesh != graphics.mQuadMesh.get() || !batch->ClipCorners(*r, corners))
            {
                ++others;
                continue;
            }
            if (SpriteBatch::OutOfView(corners) || !r->mTexture || !r->mTexture->mGLName)
                continue;
            const auto px = [](const Vec2& c) {
                return std::to_string((c.x + 1.0f) * 0.5f * kWidth) + " " +
                       std::to_string((1.0f - c.y) * 0.5f * kHeight);
            };
            out << TextureNameOf(r->mTexture) << '\t' << start.x << ' ' << start.y << ' ' << end.x << ' ' << end.y
                << '\t' << px(corners[0]) << ' ' << px(corners[1]) << ' ' << px(corners[3]) << '\t' << r->mColor.x
                << ' ' << r->mColor.y << ' ' << r->mColor.z << ' ' << r->mColor.w << '\n';
            ++sprites;
        }
    }
    std::printf("DRAWLIST %d sprites, %d other renderables left out, in %s\n", sprites, others, path.c_str());
}

class RealFramesBench : public PlaythroughFixture, public ::testing::WithParamInterface<std::string>
{
protected:
    static void SetUpTestSuite() { StartGLWindow(kWidth, kHeight); }

    void SetUp() override
    {
        PlaythroughFixture::SetUp();
        ASSERT_TRUE(GraphicsSystem::Instance().mHasContext);
        SetWindowAndClientSize(kWidth, kHeight);
        RestoreClearColour();
    }

    void TearDown() override
    {
        mAfterStep = nullptr;
        UsePath(1);
        GraphicsSystem::Instance().ClearLayers();
        PlaythroughFixture::TearDown();
    }

    // The frame held: drawn kStillFrames times by each path in turn.
    void TimeStillFrame(const std::string& level)
    {
        GraphicsSystem& graphics = GraphicsSystem::Instance();
        WriteDrawList(Env("QUIB_REALFRAMES_DRAWLIST", "/tmp/quib-realframes-drawlist.txt"));
        if (const char* shot = std::getenv("QUIB_REALFRAMES_SHOT"))
        {
            for (int path = 0; path < 2; ++path)
            {
                UsePath(path);
                const std::string file = std::string(shot) + "-" + kPathNames[path] + ".png";
                graphics.mBeforeSwap = [file] { WriteFramePng(ReadFramePixels(kWidth, kHeight), file); };
                graphics.Render();
                graphics.mBeforeSwap = nullptr;
            }
        }
        std::vector<FrameSample> samples[2];
        FrameTimer timer(mLlvmpipe);
        for (size_t i = 0; i < 2 * kStillFrames; ++i)
        {
            const int path = PathOfFrame(i);
            UsePath(path);
            timer.Restart();
            graphics.Render();
            samples[path].push_back(timer.Mark());
        }
        SpriteBatch& batch = *graphics.Sprites();
        for (int path = 0; path < 2; ++path)
        {
            UsePath(path);
            batch.ResetCounters();
            graphics.Render();
            std::printf("DRAWS %s path: %zu draw calls, %zu sprites batched, %zu planned, %zu of them hidden\n",
                        kPathNames[path], batch.mDrawCalls, batch.mBatchedSprites, batch.mPlannedSprites,
                        batch.mHiddenSprites);
        }
        const FillPlan& plan = batch.Plan();
        std::printf("PLAN cells of large sprites: %zu hidden, %zu transparent, %zu opaque, %zu mixed\n",
                    plan.mHiddenCells, plan.mEmptyCells, plan.mOpaqueCells, plan.mMixedCells);
        for (int path = 0; path < 2; ++path)
            PrintSummary("still:" + level, kPathNames[path], Summarise(samples[path]));
        // The floor under any path: the same frame with no layer drawn, only the clear and the swap.
        std::vector<std::unique_ptr<RenderLayer>> layers;
        std::swap(layers, graphics.mLayers);
        std::vector<FrameSample> bare;
        for (size_t i = 0; i < kStillFrames; ++i)
        {
            timer.Restart();
            graphics.Render();
            bare.push_back(timer.Mark());
        }
        std::swap(layers, graphics.mLayers);
        PrintSummary("still:" + level, "clear+swap", Summarise(bare));
    }

    LlvmpipeClock mLlvmpipe;
};

TEST_P(RealFramesBench, RecordedRun)
{
    const std::string level = GetParam();
    const PlaythroughScript script = PlaythroughScript::Load(PlaythroughDirectory() + ScriptFor(level));
    ASSERT_TRUE(script.mError.empty()) << script.mError;
    int scriptFrames = 0;
    for (const PlaythroughStep& step : script.mSteps)
        scriptFrames += step.mFrames;
    StartLevel(level, "Data/Levels/");
    ASSERT_NE(FindObjectByName("player"), nullptr) << level;
    const bool still = level == Env("QUIB_REALFRAMES_STILL_LEVEL", "Forest.level");

    std::vector<FrameSample> samples[2];
    size_t frame = 0;
    FrameTimer timer(mLlvmpipe);
    UsePath(PathOfFrame(0));
    mAfterStep = [&] {
        const FrameSample sample = timer.Mark();
        // The first frame starts the rasterising threads: it is not timed.
        if (frame == 0)
            mLlvmpipe.Find();
        else
            samples[PathOfFrame(frame)].push_back(sample);
        if (still && frame == static_cast<size_t>(scriptFrames / 2))
        {
            TimeStillFrame(level);
            if (std::getenv("QUIB_REALFRAMES_STILL_ONLY"))
                std::exit(0);
        }
        ++frame;
        UsePath(PathOfFrame(frame));
        timer.Restart();
    };
    const PlaythroughReport report = Play(script);
    mAfterStep = nullptr;
    EXPECT_TRUE(report.mError.empty()) << report.mError;
    std::printf("LEVEL %s frames %d, %zu llvmpipe threads\n", level.c_str(), report.mFrames, mLlvmpipe.Threads());
    for (int path = 0; path < 2; ++path)
        PrintSummary(level, kPathNames[path], Summarise(samples[path]));
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, RealFramesBench, ::testing::ValuesIn(RecordedLevels()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name = std::filesystem::path(info.param).stem().string();
                             std::erase_if(name, [](unsigned char c) { return !std::isalnum(c); });
                             return name;
                         });
}
