/*
 * Photographs a level with the player at a given spot. ShotAt loads the level, runs the frames
 * before the shot and leaves the last one to NextFrame, which reads the pixels back; ExpectCovered
 * then looks for the clear colour in them. The window outlives each test, so SetUp enlarges it and
 * TearDown puts the smaller size back.
 */
#include "Support/LevelShotFixture.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Engine.h"
#include "Engine/Core/WindowEvents.h"
#include "Engine/Graphics/GraphicsSystem.h"
#include "Engine/Levels/Level.h"
#include "Engine/Levels/LevelManager.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/Transform2D.h"
#include "Engine/Platform/Window.h"
#include "Game/Player/States/PlayerStateMachine.h"

#include <memory>

void LevelShotFixture::SetUp()
{
    GLFixture::SetUp();
    Application::Instance().mWindow->SetSize(kShotWidth, kShotHeight);
    PumpWindowEvents();
    Application& app = Application::Instance();
    app.mClientWidth = kShotWidth;
    app.mClientHeight = kShotHeight;
    PlayerStateMachine::GloveCounter = 0;
}

void LevelShotFixture::TearDown()
{
    Application::Instance().mWindow->SetSize(kWidth, kHeight);
    PumpWindowEvents();
    GLFixture::TearDown();
}

FramePixels LevelShotFixture::ShotAt(const std::string& level, const LevelSpot& spot, int frames)
{
    LevelManager& levels = LevelManager::Instance();
    if (!levels.mLevels.count("GenericLevel"))
        levels.AddLevel("GenericLevel", std::make_unique<LevelTest>());
    levels.mCurrentLevel = levels.mLevels["GenericLevel"].get();
    levels.RequestLevelChange(level, "Data/Levels/");
    levels.ProcessLevelChange();
    GameObject* player = FindObjectByName("player");
    // An empty frame tells the caller that nobody could be placed; ExpectCovered notices it by the
    // width.
    if (!player || !player->mTransform)
        return {};
    player->mTransform->mPosition = {spot.mX, spot.mY};
    if (auto* body = player->GetComponent<RigidBody>())
        body->mVelocity = {0.0f, 0.0f};

    // Starts at 1 because NextFrame runs the last frame: 90 means 89 here and one read back.
    for (int i = 1; i < frames; ++i)
        RunFrame();
    GraphicsSystem::Instance().SetClearColor({1.0f, 0.0f, 1.0f, 1.0f});
    return NextFrame();
}

FramePixels LevelShotFixture::NextFrame()
{
    FramePixels frame;
    GraphicsSystem& graphics = GraphicsSystem::Instance();
    // The hook writes to a local through a reference, so it has to be removed before this method
    // returns.
    graphics.mBeforeSwap = [&frame] { frame = ReadFramePixels(kShotWidth, kShotHeight); };
    RunFrame();
    graphics.mBeforeSwap = nullptr;
    return frame;
}

void LevelShotFixture::ExpectCovered(const std::string& level, const std::string& prefix, const LevelSpot& spot)
{
    const FramePixels frame = ShotAt(level, spot);
    ASSERT_EQ(frame.mWidth, kShotWidth) << level << " has no player to place";
    const std::string path = SaveFrame(frame, prefix + "-" + spot.mName + ".png");
    int uncovered = 0;
    // Samples every fourth pixel each way, 320 x 180 in all, enough to hit any gap of 4 x 4 pixels
    // or more.
    for (int y = 0; y < frame.mHeight; y += 4)
        for (int x = 0; x < frame.mWidth; x += 4)
            if (NearColour(frame.At(x, y), 255, 0, 255, 2))
                ++uncovered;
    EXPECT_EQ(uncovered, 0) << "see " << path;
}
