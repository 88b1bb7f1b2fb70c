#include "Support/LevelShotFixture.h"

#include "Engine/Core/Engine.h"
#include "Engine/Graphics/GraphicsComponents/Camera.h"
#include "Engine/Graphics/GraphicsSystem.h"
#include "Engine/Graphics/LevelCameras.h"
#include "Engine/Levels/Level.h"
#include "Engine/Levels/LevelManager.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Transform2D.h"
#include "Game/LevelObjects/Activable.h"

#include <memory>

namespace
{
// Screenshots of the forest: the player at the start, at the lasers, over
// the wolf, under the sloth and the bunny, and at the exit.
class ForestGLTest : public LevelShotFixture, public ::testing::WithParamInterface<LevelSpot>
{
};

TEST_P(ForestGLTest, ViewIsCoveredWherever) { ExpectCovered("Forest.level", "forest", GetParam()); }

INSTANTIATE_TEST_SUITE_P(Forest, ForestGLTest,
                         ::testing::Values(LevelSpot{"start", 1450, 890}, LevelSpot{"lasers", 3300, 890},
                                           LevelSpot{"wolf", 8500, 1500}, LevelSpot{"sloth", 12500, 890},
                                           LevelSpot{"bunny", 13700, 890}, LevelSpot{"exit", 15500, 890}),
                         [](const auto& info) { return std::string(info.param.mName); });

// The lever's beams and their emitters, seen: once the lever has switched,
// neither emitter's lens is lit red (it is at the emitter's middle, a
// little left of it, in the drawn frame).
class ForestLeverGLTest : public LevelShotFixture
{
};

TEST_F(ForestLeverGLTest, SwitchedOffEmittersShowNoLitLens)
{
    LevelManager& levels = LevelManager::Instance();
    if (!levels.mLevels.count("GenericLevel"))
        levels.AddLevel("GenericLevel", std::make_unique<LevelTest>());
    levels.mCurrentLevel = levels.mLevels["GenericLevel"].get();
    levels.RequestLevelChange("Forest.level", "Data/Levels/");
    levels.ProcessLevelChange();
    GameObject* lever = FindObjectByName("lever 1");
    ASSERT_TRUE(lever && lever->GetComponent<Activable>());
    // What a tongue hit does: the switch flips and applies its actions.
    Activable* switcher = lever->GetComponent<Activable>();
    switcher->mIsOn = !switcher->mIsOn;
    switcher->ApplyActions();
    // Between the two emitters, so that the view holds both, until the camera is there.
    FindObjectByName("player")->mTransform->mPosition = {4200, 890};
    for (int i = 0; i < 90; ++i)
        RunFrame();
    FramePixels frame;
    GraphicsSystem& graphics = GraphicsSystem::Instance();
    graphics.mBeforeSwap = [&frame] { frame = ReadFramePixels(kShotWidth, kShotHeight); };
    RunFrame();
    graphics.mBeforeSwap = nullptr;
    ASSERT_EQ(frame.mWidth, kShotWidth);
    const std::string path = SaveFrame(frame, "forest-lever-off.png");
    const Graphics::Camera* camera = GetLayerCamera(1);
    for (const char* name : {"laser emitter 1", "laser emitter 2"})
    {
        const Vec2 lens = FindObjectByName(name)->mTransform->mPosition + Vec2{-10.0f, 0.0f};
        const int x = static_cast<int>((lens.x - camera->mPosition.x) / camera->mViewSize.x * kShotWidth + kShotWidth / 2);
        const int y = static_cast<int>((lens.y - camera->mPosition.y) / camera->mViewSize.y * kShotHeight + kShotHeight / 2);
        const auto pixel = frame.At(x, y);
        EXPECT_FALSE(pixel[0] > 180 && pixel[1] < 120 && pixel[2] < 120)
            << name << " lens at " << x << ", " << y << " is lit (" << int(pixel[0]) << ", " << int(pixel[1]) << ", "
            << int(pixel[2]) << "); see " << path;
    }
}
}
