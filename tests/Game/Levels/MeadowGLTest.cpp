#include "Support/GLFixture.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Engine.h"
#include "Engine/Graphics/GraphicsSystem.h"
#include "Engine/Levels/LevelManager.h"
#include "Engine/Levels/Level.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/Transform2D.h"
#include "Engine/Platform/Window.h"
#include "Engine/Platform/WindowEvents.h"
#include "Game/Player/PlayerStateMachine.h"

#include <memory>

namespace
{
constexpr int kShotWidth = 1280;
constexpr int kShotHeight = 720;

struct Spot
{
    const char* mName;
    float mX;
    float mY;
};
}

// Screenshots of the meadow at a 16:9 window: at the start, over the pond,
// on the cliff top, under the meadow's ceiling and by the trap door (a player
// put on the exit would load the next level). Every pixel must come from the
// level, so the clear colour is magenta.
class MeadowGLTest : public GLFixture, public ::testing::WithParamInterface<Spot>
{
protected:
    void SetUp() override
    {
        GLFixture::SetUp();
        Window* window = Application::Instance().mWindow;
        window->SetSize(kShotWidth, kShotHeight);
        PumpWindowEvents();
        Application& app = Application::Instance();
        app.mClientWidth = kShotWidth;
        app.mClientHeight = kShotHeight;
        PlayerStateMachine::GloveCounter = 0;
    }
    void TearDown() override
    {
        Window* window = Application::Instance().mWindow;
        window->SetSize(kWidth, kHeight);
        PumpWindowEvents();
        GLFixture::TearDown();
    }

    FramePixels FrameAt(const Spot& spot, int frames)
    {
        LevelManager& levels = LevelManager::Instance();
        if (!levels.mLevels.count("GenericLevel"))
            levels.AddLevel("GenericLevel", std::make_unique<LevelTest>());
        levels.mCurrentLevel = levels.mLevels["GenericLevel"].get();
        levels.RequestLevelChange("Meadow.level", "Data/Levels/");
        levels.ProcessLevelChange();
        GameObject* player = FindObjectByName("player");
        if (!player)
            return {};
        player->mTransform->mPosition = {spot.mX, spot.mY};
        if (auto* body = player->GetComponent<RigidBody>())
            body->mVelocity = {0.0f, 0.0f};
        for (int i = 1; i < frames; ++i)
            RunFrame();
        FramePixels frame;
        GraphicsSystem& graphics = GraphicsSystem::Instance();
        graphics.SetClearColor({1.0f, 0.0f, 1.0f, 1.0f});
        graphics.mBeforeSwap = [&frame] { frame = ReadFramePixels(kShotWidth, kShotHeight); };
        RunFrame();
        graphics.mBeforeSwap = nullptr;
        return frame;
    }
};

TEST_P(MeadowGLTest, ViewIsCoveredWherever)
{
    const FramePixels frame = FrameAt(GetParam(), 90);
    ASSERT_EQ(frame.mWidth, kShotWidth);
    const std::string path = SaveFrame(frame, std::string("meadow-") + GetParam().mName + ".png");
    int uncovered = 0;
    for (int y = 0; y < frame.mHeight; y += 4)
        for (int x = 0; x < frame.mWidth; x += 4)
            if (NearColour(frame.At(x, y), 255, 0, 255, 2))
                ++uncovered;
    EXPECT_EQ(uncovered, 0) << "see " << path;
}

INSTANTIATE_TEST_SUITE_P(Meadow, MeadowGLTest,
                         ::testing::Values(Spot{"start", 1450, 890}, Spot{"pond", 3900, 1130},
                                           Spot{"cliff", 6500, 1340}, Spot{"ceiling", 9600, 1980},
                                           Spot{"trapdoor", 12700, 1340}),
                         [](const auto& info) { return std::string(info.param.mName); });
