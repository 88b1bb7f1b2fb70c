// What reaches the screen across a level change: the player walks into the
// tutorial's exit and every frame swapped to the window, from a few before
// the change to a second into the meadow, is read back just before its swap
// and must be one of two things:
//  - the black change frame: every pixel black;
//  - a whole frame of one level: no pixel shows the clear colour (magenta
//    here, so anything the level's sprites leave uncovered shows), and it
//    shows the same view as the frame after it in that level (mean channel
//    difference under kSameView), so no frame is drawn through cameras that
//    are not yet on the player.
#include "Engine/Core/Engine.h"
#include "Engine/Graphics/GraphicsComponents/CameraSources.h"
#include "Engine/Graphics/GraphicsSystem.h"
#include "Engine/Levels/Level.h"
#include "Engine/Levels/LevelManager.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/Transform2D.h"
#include "Game/UI/LevelSummary.h"
#include "Support/GLFixture.h"

#include <cstdlib>
#include <memory>
#include <vector>

namespace
{
constexpr double kSameView = 12.0;

Vec2 PlayerPosition()
{
    GameObject* player = FindObjectByName("player");
    return player && player->mTransform ? player->mTransform->mPosition : Vec2{0.0f, 0.0f};
}

class LevelChangeGLTest : public GLFixture
{
protected:
    // The cursor rests on the player, wherever the display's pointer is, so the camera does not lean.
    void SetUp() override
    {
        GLFixture::SetUp();
        Graphics::gCameraSources.mCursorWorldPosition = &PlayerPosition;
    }
    void TearDown() override
    {
        Graphics::gCameraSources.mCursorWorldPosition = nullptr;
        GLFixture::TearDown();
    }

    struct Shown
    {
        FramePixels mPixels;
        std::string mLevel;
        int mIndex = 0;
    };

    // Runs one frame of the loop and appends every frame it swapped, named by the level shown.
    void RunAndCapture(std::vector<Shown>& shown, int index)
    {
        GraphicsSystem& graphics = GraphicsSystem::Instance();
        LevelManager& levels = LevelManager::Instance();
        std::vector<FramePixels> swapped;
        graphics.mBeforeSwap = [&swapped] { swapped.push_back(ReadFramePixels(kWidth, kHeight)); };
        const std::string level = levels.mCurrentLevel->mName;
        RunFrame();
        graphics.mBeforeSwap = nullptr;
        graphics.SetClearColor({1.0f, 0.0f, 1.0f, 1.0f});
        const bool changed = levels.mCurrentLevel->mName != level;
        for (size_t i = 0; i < swapped.size(); ++i)
            shown.push_back({std::move(swapped[i]), changed && i + 1 == swapped.size() ? "change" : level, index});
    }

    static bool AllBlack(const FramePixels& frame)
    {
        for (size_t i = 0; i < frame.mRgba.size(); i += 4)
            if (frame.mRgba[i] > 2 || frame.mRgba[i + 1] > 2 || frame.mRgba[i + 2] > 2)
                return false;
        return true;
    }

    static int ClearColourPixels(const FramePixels& frame)
    {
        int count = 0;
        for (int y = 0; y < frame.mHeight; ++y)
            for (int x = 0; x < frame.mWidth; ++x)
                if (NearColour(frame.At(x, y), 255, 0, 255, 2))
                    ++count;
        return count;
    }

    static double MeanDifference(const FramePixels& a, const FramePixels& b)
    {
        double sum = 0.0;
        for (size_t i = 0; i < a.mRgba.size(); i += 4)
            for (size_t c = 0; c < 3; ++c)
                sum += std::abs(int(a.mRgba[i + c]) - int(b.mRgba[i + c]));
        return sum / (static_cast<double>(a.mRgba.size()) / 4.0 * 3.0);
    }
};

TEST_F(LevelChangeGLTest, EveryFrameShownAcrossTheTutorialExitIsBlackOrWhole)
{
    LevelManager& levels = LevelManager::Instance();
    if (!levels.mLevels.count("GenericLevel"))
        levels.AddLevel("GenericLevel", std::make_unique<LevelTest>());
    levels.mCurrentLevel = levels.mLevels["GenericLevel"].get();
    levels.RequestLevelChange("Tutorial.level", "Data/Levels/");
    levels.ProcessLevelChange();
    GraphicsSystem& graphics = GraphicsSystem::Instance();
    graphics.SetClearColor({1.0f, 0.0f, 1.0f, 1.0f});

    GameObject* exit = FindObjectByName("exit 1");
    GameObject* player = FindObjectByName("player");
    ASSERT_TRUE(exit && player && player->mTransform && exit->mTransform);
    // Standing just short of the exit until the camera has caught up, then one step into it.
    const Vec2 exitAt = exit->mTransform->mPosition;
    const Vec2 before{exitAt.x - exit->mTransform->mScale.x - 200.0f, exitAt.y};
    player->mTransform->mPosition = before;
    for (int i = 0; i < 120; ++i)
    {
        player->mTransform->mPosition.x = before.x;
        RunFrame();
        graphics.SetClearColor({1.0f, 0.0f, 1.0f, 1.0f});
    }

    std::vector<Shown> shown;
    for (int i = 0; i < 3; ++i)
    {
        player->mTransform->mPosition.x = before.x;
        RunAndCapture(shown, i);
    }
    // The exit's summary (its dimming changes the view on purpose) is not what this test
    // looks at: disabled, the exit asks for the next level at once.
    if (LevelSummary* summary = LevelSummary::Current(); summary && summary->mOwner)
        summary->mOwner->mMode = 3;
    player->mTransform->mPosition = exitAt;
    if (auto* body = player->GetComponent<RigidBody>())
        body->mVelocity = {0.0f, 0.0f};
    int afterChange = -1;
    for (int i = 3; i < 200 && (afterChange < 0 || i < afterChange + 60); ++i)
    {
        const std::string level = levels.mCurrentLevel->mName;
        RunAndCapture(shown, i);
        if (afterChange < 0 && levels.mCurrentLevel->mName != level)
            afterChange = i;
    }
    ASSERT_GE(afterChange, 0) << "touching the exit changes the level";
    EXPECT_EQ(levels.mCurrentLevel->mName, "Meadow.level");

    int blackFrames = 0;
    for (size_t i = 0; i < shown.size(); ++i)
    {
        const Shown& frame = shown[i];
        const std::string name = "level-change-" + std::to_string(frame.mIndex) + ".png";
        if (frame.mLevel == "change")
        {
            ++blackFrames;
            EXPECT_TRUE(AllBlack(frame.mPixels)) << "the change frame is black; see " << SaveFrame(frame.mPixels, name);
            continue;
        }
        EXPECT_EQ(ClearColourPixels(frame.mPixels), 0)
            << frame.mLevel << " frame " << frame.mIndex << " leaves pixels undrawn; see "
            << SaveFrame(frame.mPixels, name);
        if (i + 1 < shown.size() && shown[i + 1].mLevel == frame.mLevel)
        {
            const double difference = MeanDifference(frame.mPixels, shown[i + 1].mPixels);
            EXPECT_LT(difference, kSameView)
                << frame.mLevel << " frame " << frame.mIndex << " is not the view of the frame after it; see "
                << SaveFrame(frame.mPixels, name) << " and " << SaveFrame(shown[i + 1].mPixels, "next-" + name);
        }
    }
    EXPECT_EQ(blackFrames, 1);
}
}
