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

// Screenshots of the forest at a 16:9 window: the player at the start, at the
// lasers, over the wolf, under the sloth and the bunny, and at the exit. Every pixel must
// come from the level (the backgrounds cover the whole view at every place
// the camera can go), so the clear colour is set to pure magenta first.
class ForestGLTest : public GLFixture, public ::testing::WithParamInterface<Spot>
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

    void LoadForest()
    {
        LevelManager& levels = LevelManager::Instance();
        if (!levels.mLevels.count("GenericLevel"))
            levels.AddLevel("GenericLevel", std::make_unique<LevelTest>());
        levels.mCurrentLevel = levels.mLevels["GenericLevel"].get();
        levels.RequestLevelChange("Forest.level", "Data/Levels/");
        levels.ProcessLevelChange();
    }

    FramePixels FrameAfter(int frames)
    {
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

TEST_P(ForestGLTest, ViewIsCoveredWherever)
{
    LoadForest();
    GameObject* player = FindObjectByName("player");
    ASSERT_NE(player, nullptr);
    player->mTransform->mPosition = {GetParam().mX, GetParam().mY};
    if (auto* body = player->GetComponent<RigidBody>())
        body->mVelocity = {0.0f, 0.0f};
    const FramePixels frame = FrameAfter(90);
    ASSERT_EQ(frame.mWidth, kShotWidth);
    const std::string path = SaveFrame(frame, std::string("forest-") + GetParam().mName + ".png");
    int uncovered = 0;
    for (int y = 0; y < frame.mHeight; y += 4)
        for (int x = 0; x < frame.mWidth; x += 4)
            if (NearColour(frame.At(x, y), 255, 0, 255, 2))
                ++uncovered;
    EXPECT_EQ(uncovered, 0) << "see " << path;
}

INSTANTIATE_TEST_SUITE_P(Forest, ForestGLTest,
                         ::testing::Values(Spot{"start", 1450, 890}, Spot{"lasers", 3300, 890},
                                           Spot{"wolf", 8500, 1500}, Spot{"sloth", 12500, 890},
                                           Spot{"bunny", 13700, 890}, Spot{"exit", 15500, 890}),
                         [](const auto& info) { return std::string(info.param.mName); });
