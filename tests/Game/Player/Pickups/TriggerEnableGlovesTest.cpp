/*
 * Walks the player over the gloves and checks that the textures stored in the player's states
 * change at once, while the sprite on screen changes only when a state is next entered.
 */
#include "Game/Player/Pickups/TriggerEnableGloves.h"

#include "Engine/Graphics/GraphicsComponents/AnimComp.h"
#include "Engine/Graphics/TextureCache.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Game/Player/States/PlayerGroundStates.h"
#include "Game/Player/States/ZClimbState.h"

#include "Support/PlayerFixture.h"

namespace
{
class TriggerEnableGlovesTest : public PlayerFixture
{
};

TEST_F(TriggerEnableGlovesTest, TouchingTheGlovesSwitchesTheTexturesForLaterEntriesAndRemovesThem)
{
    // The course's gloves lie at x -300.
    StartCourse();
    Steps(3);
    GameObject* gloves = FindObjectByName("gloves");
    ASSERT_NE(gloves, nullptr);
    // The states are fetched before the pickup, and their mTexture is read again through the same
    // pointers afterwards.
    auto* idle = Machine()->GetState<PlayerSM::Idle_State>();
    auto* walk = Machine()->GetState<PlayerSM::MoveLeft_State>();
    Graphics::AnimComp* anim = Player()->GetComponent<Graphics::AnimComp>();

    Hold('A');
    // The gloves' disappearance is the sign of the pickup; 120 steps is the limit for the walk.
    ASSERT_TRUE(RunUntil([&] { return FindObjectByName("gloves") == nullptr; }, 120));
    EXPECT_EQ(StateName(), "MoveLeft_State");
    EXPECT_EQ(idle->mTexture, GetTexture("Idle body.png"));
    EXPECT_EQ(walk->mTexture, GetTexture("Walk body.png"));
    EXPECT_EQ(Machine()->GetState<PlayerSM::ZClimb_State>()->mTexture, GetTexture("Escalar body.png"));
    EXPECT_EQ(anim->mTexture, GetTexture("Walk body_NG.png")) << "the current state keeps its look";

    // Letting go of A makes the player enter the idle state, which puts its new texture on the
    // sprite.
    Release('A');
    Steps(2);
    ASSERT_EQ(StateName(), "Idle_State");
    EXPECT_EQ(anim->mTexture, GetTexture("Idle body.png"));
    EXPECT_EQ(PlayerStateMachine::GloveCounter, 1u) << "picking up is not a load";
}
}
