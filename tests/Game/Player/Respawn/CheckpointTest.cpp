/*
 * Checks that the first touch of a checkpoint saves the respawn position and the number of
 * catches, and that a later touch saves nothing. Changing the saved position and the live count
 * between the two touches makes a second save visible.
 */
#include "Game/Player/Respawn/Checkpoint.h"

#include "Engine/Graphics/GraphicsComponents/CameraSources.h"
#include "Engine/Graphics/GraphicsComponents/Renderable.h"
#include "Engine/Graphics/TextureCache.h"
#include "Game/LevelObjects/Collectibles.h"
#include "Game/Player/States/PlayerStateMachine.h"

#include "Support/TongueFixture.h"

namespace
{
class CheckpointTest : public TongueFixture
{
protected:
    void SetUp() override
    {
        TongueFixture::SetUp();
        StartTongueCourse();
    }

    void Touch()
    {
        // Two frames on the checkpoint let the contact be noticed. Going back to the start and
        // running two more ends it, so the next call is a new touch and not the old one going on.
        Place(PositionOf("checkpoint"));
        Steps(2);
        Place({0.0f, 90.0f});
        Steps(2);
    }
};

TEST_F(CheckpointTest, TheFirstTouchSavesOnlyTheFirstOne)
{
    EXPECT_EQ(PlayerStateMachine::LastCheckpointPosition, (Vec2{0.0f, 90.0f})) << "starts at the initial position";
    gCollectedCount = 2;
    Touch();
    ASSERT_TRUE(Graphics::gCameraSources.mLastCheckpointPosition) << "the camera respawns where the player does";
    EXPECT_EQ(Graphics::gCameraSources.mLastCheckpointPosition(), (Vec2{900.0f, 90.0f}));
    GameObject* poster = Object("checkpoint");
    EXPECT_TRUE(poster->GetComponent<Checkpoint>()->mActivated);
    EXPECT_EQ(PlayerStateMachine::LastCheckpointPosition, (Vec2{900.0f, 90.0f}));
    EXPECT_EQ(gCheckpointCollectedCount, 2);
    EXPECT_EQ(poster->GetComponent<Graphics::Renderable>()->mTexture, GetTexture("Poster guardado.png"));

    gCollectedCount = 3;
    // Neither value matches what a fresh save would write: that would give x 900 and a count of 3.
    PlayerStateMachine::LastCheckpointPosition = {-50.0f, 90.0f};
    Touch();
    EXPECT_EQ(PlayerStateMachine::LastCheckpointPosition, (Vec2{-50.0f, 90.0f})) << "a second touch changes nothing";
    EXPECT_EQ(gCheckpointCollectedCount, 2);
}
}
