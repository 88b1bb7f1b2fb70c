/*
 * Steps a running course and checks the cheats through game state, without looking at any pixels.
 * Key and mouse input goes in through the fixture or Input, a step lets the game react, and the
 * globals or the player's position show the result. The checkpoint and text functions are called
 * directly and take effect without a step. The switches, the cursor source and the hue are
 * globals, so what a test sets has to be put back.
 */
#include "Editor/CheatWindow.h"

#include "Engine/Core/Globals.h"
#include "Engine/Core/Input.h"
#include "Engine/Graphics/GraphicsComponents/CameraSources.h"
#include "Engine/Levels/LevelManager.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Transform2D.h"
#include "Game/Player/Tongue/TongueInput.h"
#include "Support/PlayerFixture.h"

namespace
{
Vec2 CursorAtTheRight() { return {512.0f, 256.0f}; }

class CheatWindowTest : public PlayerFixture
{
protected:
    void TearDown() override
    {
        TeleportModeEnabled = false;
        LongerPipeTongueEnabled = false;
        // A global function pointer: left set, it would hand the fixed cursor to later tests.
        Graphics::gCameraSources.mCursorWorldPosition = nullptr;
        Input::Instance().Initialize();
        PlayerFixture::TearDown();
    }
};

TEST_F(CheatWindowTest, TTwiceShowsAndHidesTheWindowAndTheCheatsKeepTheirValues)
{
    StartCourse();
    Steps(2);
    TeleportModeEnabled = true;
    LongerPipeTongueEnabled = true;
    Hold('T');
    Step();
    EXPECT_TRUE(gShowDebugEditor);
    Release('T');
    Step();
    EXPECT_TRUE(gShowDebugEditor) << "holding or releasing does not toggle";
    // The release above makes this a new press, and the flag flips on the press alone.
    Hold('T');
    Step();
    EXPECT_FALSE(gShowDebugEditor);
    EXPECT_TRUE(TeleportModeEnabled);
    EXPECT_TRUE(LongerPipeTongueEnabled);
}

TEST_F(CheatWindowTest, TheCheckpointButtonsSaveAndRestoreOnlyThePosition)
{
    StartCourse();
    Steps(2);
    Place({777.0f, 300.0f});
    GoToLastCheckpoint();
    EXPECT_EQ(Position(), PlayerStateMachine::InitialPosition) << "right after the load the respawn point is the start";

    Place({-200.0f, 150.0f});
    CreateCheckpointAtPlayer();
    EXPECT_EQ(PlayerStateMachine::LastCheckpointPosition, (Vec2{-200.0f, 150.0f}));
    const std::string state = StateName();
    Place({400.0f, 150.0f});
    GoToLastCheckpoint();
    EXPECT_EQ(Position(), (Vec2{-200.0f, 150.0f}));
    EXPECT_EQ(StateName(), state);

    // Taken while the player still has its name, so the position can be read after the rename.
    Transform2D* transform = PlayerTransform();
    Place({10.0f, 10.0f});
    // With the player found, the checkpoint would move to (10, 10); a working return alone would
    // put the player at (-200, 150). Neither may happen.
    Player()->mName = "someone";
    CreateCheckpointAtPlayer();
    GoToLastCheckpoint();
    EXPECT_EQ(PlayerStateMachine::LastCheckpointPosition, (Vec2{-200.0f, 150.0f})) << "no player, no checkpoint";
    EXPECT_EQ(transform->mPosition, (Vec2{10.0f, 10.0f}));
}

TEST_F(CheatWindowTest, TeleportWorksWithTheWindowHiddenAndOnlyWhenSwitchedOn)
{
    StartCourse();
    Steps(3);
    Graphics::gCameraSources.mCursorWorldPosition = &CursorAtTheRight;
    ASSERT_FALSE(gShowDebugEditor);
    const Vec2 before = Position();
    Input::Instance().HandleMessage(InputMessage::RightDown, 0);
    Step();
    // The button comes up here so that the RightDown further down is a new press.
    Input::Instance().HandleMessage(InputMessage::RightUp, 0);
    Step();
    EXPECT_NEAR(Position().x, before.x, 5.0f) << "off: a right click does not teleport";

    TeleportModeEnabled = true;
    Input::Instance().HandleMessage(InputMessage::RightDown, 0);
    Step();
    EXPECT_NEAR(Position().x, 512.0f, 5.0f);
    EXPECT_NEAR(Position().y, 256.0f, 5.0f);
}

TEST(RainbowHueTest, StepsByOneAndWrapsPastTheTop)
{
    const float starts[] = {0.0f, 254.0f, 255.0f, 254.5f};
    // 255 itself is kept and the wrap starts above it: 254.5 + 1 = 255.5 gives 0, not 0.5.
    const float after[] = {1.0f, 255.0f, 0.0f, 0.0f};
    for (int i = 0; i < 4; ++i)
    {
        RainbowHue = starts[i];
        AdvanceRainbowHue();
        EXPECT_FLOAT_EQ(RainbowHue, after[i]) << starts[i];
    }
    RainbowHue = 0.0f;
}
}

namespace
{
TEST_F(CheatWindowTest, TheDesignerLinesNameTheLevelAndWhereThePlayerStands)
{
    StartCourse();
    Steps(1);
    GameObject* player = FindObjectByName("player");
    ASSERT_TRUE(player && player->mTransform);
    player->mTransform->mPosition = {1520.4f, -384.6f};
    EXPECT_EQ(LevelLine(), "Level: " + LevelManager::Instance().mCurrentLevel->mName);
    EXPECT_NE(LevelLine().find(".level"), std::string::npos) << LevelLine();
    // -384.6 becomes -385, so coordinates are rounded; cutting off the fraction would give -384.
    EXPECT_EQ(PlayerLine(), "Player: 1520, -385");
    player->mName = "someone else";
    EXPECT_EQ(PlayerLine(), "Player: none");
}
}
