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

// Screenshots of the tutorial at a 16:9 window: the player standing at the
// start, by the lever, at the foot of the wall, on the ledge under the
// ceiling, on the plateau and by the exit. Every pixel must
// come from the level (the backgrounds cover the whole view at every place
// the camera can go), so the clear colour is set to pure magenta first.
class TutorialGLTest : public GLFixture, public ::testing::WithParamInterface<Spot>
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

    void LoadTutorial()
    {
        LevelManager& levels = LevelManager::Instance();
        if (!levels.mLevels.count("GenericLevel"))
            levels.AddLevel("GenericLevel", std::make_unique<LevelTest>());
        levels.mCurrentLevel = levels.mLevels["GenericLevel"].get();
        levels.RequestLevelChange("Tutorial.level", "Data/Levels/");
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

TEST_P(TutorialGLTest, ViewIsCoveredWherever)
{
    LoadTutorial();
    GameObject* player = FindObjectByName("player");
    ASSERT_NE(player, nullptr);
    player->mTransform->mPosition = {GetParam().mX, GetParam().mY};
    if (auto* body = player->GetComponent<RigidBody>())
        body->mVelocity = {0.0f, 0.0f};
    const FramePixels frame = FrameAfter(90);
    ASSERT_EQ(frame.mWidth, kShotWidth);
    const std::string path = SaveFrame(frame, std::string("tutorial-") + GetParam().mName + ".png");
    int uncovered = 0;
    for (int y = 0; y < frame.mHeight; y += 4)
        for (int x = 0; x < frame.mWidth; x += 4)
            if (NearColour(frame.At(x, y), 255, 0, 255, 2))
                ++uncovered;
    EXPECT_EQ(uncovered, 0) << "see " << path;
}

INSTANTIATE_TEST_SUITE_P(Tutorial, TutorialGLTest,
                         ::testing::Values(Spot{"start", 1450, 890}, Spot{"lever", 5300, 890}, Spot{"wall", 8200, 890},
                                           Spot{"ledge", 7000, 1840},
                                           Spot{"plateau", 10000, 1590}, Spot{"exit", 10700, 1590}),
                         [](const auto& info) { return std::string(info.param.mName); });
