#include "Engine/Graphics/FrameCapture.h"
#include "Engine/Graphics/GraphicsSystem.h"
#include "Engine/Graphics/SpriteBatch.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Engine.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Platform/Window.h"
#include "Support/GLFixture.h"
#include "Support/Playthrough.h"

#include <GL/glew.h>

#include <cctype>
#include <filesystem>
#include <ostream>
#include <utility>
#include <vector>

namespace
{
// Frames between two compared frames of a run.
constexpr int kEvery = 150;

std::string SavedFrame(const FramePixels& frame, const std::string& name)
{
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "quib-frames";
    std::filesystem::create_directories(dir);
    const std::string path = (dir / name).string();
    WriteFramePng(frame, path);
    return path;
}

struct RunCase
{
    std::string mLevel;
    int mWidth;
    int mHeight;
};

void PrintTo(const RunCase& c, std::ostream* out) { *out << c.mLevel << " " << c.mWidth << "x" << c.mHeight; }

// Every recorded level at 1280 x 720, and one at a window of another shape (the view
// letterboxed). Every frame of a run is swapped to the X server, so a larger
// window costs the run far more than the cells it adds to the check.
std::vector<RunCase> RunCases()
{
    std::vector<RunCase> cases;
    for (const std::string& level : RecordedLevels())
        cases.push_back({level, 1280, 720});
    cases.push_back({"Forest.level", 1000, 700});
    return cases;
}

// Each shipped level's recorded run; now and then the frame is drawn
// again with fill saving off and on, and the two must match byte for byte, with the
// same renderables drawn in the same order. The frames between draw nothing (the
// rasteriser discards them), so a run costs its updates and draw calls.
class FillSavingFramesGLTest : public PlaythroughFixture, public ::testing::WithParamInterface<RunCase>
{
protected:
    static void SetUpTestSuite() { StartGLWindow(1920, 1080); }

    void SetUp() override
    {
        PlaythroughFixture::SetUp();
        ASSERT_TRUE(GraphicsSystem::Instance().mHasContext);
        Window* window = Application::Instance().mWindow;
        mWindowWidth = window->mWidth;
        mWindowHeight = window->mHeight;
        SetWindowAndClientSize(static_cast<float>(GetParam().mWidth), static_cast<float>(GetParam().mHeight));
        RestoreClearColour();
    }

    void TearDown() override
    {
        mAfterStep = nullptr;
        glDisable(GL_RASTERIZER_DISCARD);
        GraphicsSystem& graphics = GraphicsSystem::Instance();
        graphics.mSaveFill = true;
        graphics.mBeforeSwap = nullptr;
        graphics.ClearLayers();
        SetWindowAndClientSize(mWindowWidth, mWindowHeight);
        PlaythroughFixture::TearDown();
    }

    float mWindowWidth = 0.0f;
    float mWindowHeight = 0.0f;
};

TEST_P(FillSavingFramesGLTest, RecordedRunLooksTheSameWithFillSaving)
{
    const std::string level = GetParam().mLevel;
    const int kWidth = GetParam().mWidth, kHeight = GetParam().mHeight;
    const PlaythroughScript script = PlaythroughScript::Load(PlaythroughDirectory() + ScriptFor(level));
    ASSERT_EQ(script.mError, "");
    StartLevel(level, "Data/Levels/");
    ASSERT_NE(FindObjectByName("player"), nullptr);

    GraphicsSystem& graphics = GraphicsSystem::Instance();
    int frame = 0, compared = 0, failures = 0;
    size_t savedCells = 0, hiddenSprites = 0;
    glEnable(GL_RASTERIZER_DISCARD);
    mAfterStep = [&] {
        if (frame++ % kEvery != 0)
            return;
        glDisable(GL_RASTERIZER_DISCARD);
        FramePixels frames[2];
        std::vector<uint64_t> drawn[2];
        for (int path = 0; path < 2; ++path)
        {
            graphics.mSaveFill = path == 1;
            graphics.Sprites()->ResetCounters();
            graphics.mBeforeSwap = [&frames, path, kWidth, kHeight] {
                frames[path] = ReadFramePixels(kWidth, kHeight);
            };
            graphics.Render();
            drawn[path] = graphics.mDrawnIds;
        }
        graphics.mBeforeSwap = nullptr;
        const FillPlan& plan = graphics.Sprites()->Plan();
        savedCells += plan.mHiddenCells + plan.mEmptyCells + plan.mOpaqueCells;
        hiddenSprites += graphics.Sprites()->mHiddenSprites;
        ++compared;
        EXPECT_EQ(drawn[0], drawn[1]) << "draw order at frame " << frame;
        ASSERT_EQ(frames[0].mRgba.size(), static_cast<size_t>(kWidth) * kHeight * 4);
        if (frames[0].mRgba != frames[1].mRgba && failures++ < 3)
        {
            size_t at = 0;
            while (frames[0].mRgba[at] == frames[1].mRgba[at])
                ++at;
            const std::string name = std::filesystem::path(level).stem().string() + "-" + std::to_string(kWidth) +
                                     "-" + std::to_string(frame);
            ADD_FAILURE() << level << " frame " << frame << " differs first at pixel (" << (at / 4) % kWidth << ", "
                          << (at / 4) / kWidth << " from the bottom); saved "
                          << SavedFrame(frames[0], name + "-whole.png") << " and "
                          << SavedFrame(frames[1], name + "-saving.png");
        }
        graphics.mSaveFill = true;
        glEnable(GL_RASTERIZER_DISCARD);
    };
    const PlaythroughReport report = Play(script);
    mAfterStep = nullptr;
    glDisable(GL_RASTERIZER_DISCARD);
    EXPECT_EQ(report.mError, "");
    EXPECT_GE(compared, 5) << report.Trace();
    // The frames compared must have left some work out, or the comparison shows nothing.
    EXPECT_GT(savedCells, 0u);
    std::printf("%s: %d frames compared, %zu cells left out or unblended, %zu sprites hidden\n", level.c_str(),
                compared, savedCells, hiddenSprites);
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, FillSavingFramesGLTest, ::testing::ValuesIn(RunCases()),
                         [](const ::testing::TestParamInfo<RunCase>& info) {
                             std::string name = std::filesystem::path(info.param.mLevel).stem().string();
                             std::erase_if(name, [](unsigned char c) { return !std::isalnum(c); });
                             return name + "_" + std::to_string(info.param.mWidth) + "x" +
                                    std::to_string(info.param.mHeight);
                         });
}
