#include "Support/Playthrough.h"

#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/Transform2D.h"
#include "Game/Player/Respawn/Checkpoint.h"

#include <gtest/gtest.h>

#include <vector>

// Loads four levels in turn, collects the objects that carry a Checkpoint, and drops the player
// over each one with no input. After the fall, the height of the player's feet is compared with
// the bottom edge of the sign.
class CheckpointSignTest : public PlaythroughFixture
{
};

// A player dropped onto any checkpoint sign of a play level falls past it to
// the ground the sign stands on: the sign is never something to stand on.
TEST_F(CheckpointSignTest, PlayerFallsPastEverySign)
{
    int signs = 0;
    for (const char* level : {"Tutorial.level", "Meadow.level", "Grove.level", "Forest.level"})
    {
        StartLevel(level, "Data/Levels/");
        std::vector<GameObject*> checkpoints;
        for (const auto& object : GameObjectManager::Instance().mObjects)
            if (object->GetComponent<Checkpoint>())
                checkpoints.push_back(object.get());
        for (GameObject* sign : checkpoints)
        {
            ++signs;
            GameObject* player = FindObjectByName("player");
            ASSERT_TRUE(player);
            const Vec2 at = sign->mTransform->mPosition;
            const float top = at.y + sign->mTransform->mScale.y / 2;
            const float bottom = at.y - sign->mTransform->mScale.y / 2;
            // The fall starts clear of the sign, with the player's centre 150 above its top edge.
            // The velocity is cleared so that no speed from the previous sign's drop carries over.
            player->mTransform->mPosition = {at.x, top + 150.0f};
            player->GetComponent<RigidBody>()->mVelocity = {0.0f, 0.0f};
            Play(PlaythroughScript::Parse("60 - - -"));
            const float feet = player->mTransform->mPosition.y - player->mTransform->mScale.y / 2;
            // With a sign bottom at y 850, the feet must end between 830 and 855.
            EXPECT_LT(feet, bottom + 5.0f) << level << ": stands on \"" << sign->mName << "\" at y " << feet;
            EXPECT_GT(feet, bottom - 20.0f) << level << ": fell through the ground under \"" << sign->mName << "\"";
        }
    }
    // Without this minimum, levels with no checkpoints would pass unchecked.
    EXPECT_GE(signs, 7);
}
