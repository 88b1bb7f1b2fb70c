#include "Support/LevelShotFixture.h"

#include "Engine/Core/Engine.h"
#include "Engine/Graphics/GraphicsComponents/Renderable.h"
#include "Engine/Graphics/GraphicsSystem.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Transform2D.h"
#include "Game/Player/States/DamageState.h"
#include "Game/StateMachine/StateMachine.h"

#include <cmath>

namespace
{
class DeadBodyGLTest : public LevelShotFixture
{
};

// The corpse pops up out of a killed player and falls through the ground it
// died on; once it is below the grass it is hidden behind the ground: the
// frame with it drawn and the frame without it show the same pixels there.
TEST_F(DeadBodyGLTest, CorpseSinksBehindTheGround)
{
    constexpr float kGroundTop = 800.0f;  // the meadow's start
    const FramePixels settled = ShotAt("Meadow.level", LevelSpot{"start", 1450, 890}, 30);
    ASSERT_EQ(settled.mWidth, kShotWidth);
    auto* machine = FindObjectByName("player")->GetComponent<StateMachine>();
    machine->ChangeState<PlayerSM::Damage_State>();
    machine->GetState<PlayerSM::Damage_State>()->mHitsLeft = 0;

    GameObject* corpse = nullptr;
    for (int frame = 0; frame < 150; ++frame)
    {
        RunFrame();
        corpse = FindObjectByName("DeadPlayer");
        if (corpse && corpse->mTransform->mPosition.y + corpse->mTransform->mScale.y / 2 < kGroundTop - 20.0f)
            break;
    }
    ASSERT_TRUE(corpse) << "no corpse";
    const float top = corpse->mTransform->mPosition.y + corpse->mTransform->mScale.y / 2;
    ASSERT_LT(top, kGroundTop - 20.0f) << "the corpse never fell below the grass";
    // The view of the frozen player's spot stays put while the corpse falls.
    const FramePixels drawn = NextFrame();
    corpse->GetComponent<Graphics::Renderable>()->mIsVisible = false;
    const FramePixels hidden = NextFrame();

    GameObject* camera = FindObjectByName("mainCamera");
    const float scale = kShotWidth / 2560.0f;
    const Vec2 at = corpse->mTransform->mPosition;
    const Vec2 eye = camera->mTransform->mPosition;
    const int cx = static_cast<int>((at.x - eye.x) * scale + kShotWidth / 2);
    const int cy = static_cast<int>((at.y - eye.y) * scale + kShotHeight / 2);
    const int halfW = static_cast<int>(std::fabs(corpse->mTransform->mScale.x) * scale / 2);
    const int halfH = static_cast<int>(corpse->mTransform->mScale.y * scale / 2);
    int differing = 0;
    for (int y = cy - halfH; y <= cy + halfH; ++y)
        for (int x = cx - halfW; x <= cx + halfW; ++x)
        {
            const auto a = drawn.At(x, y);
            if (!NearColour(hidden.At(x, y), a[0], a[1], a[2], 8))
                ++differing;
        }
    const std::string path = SaveFrame(drawn, "meadow-corpse-in-ground.png");
    EXPECT_LT(differing, 10) << "the corpse shows in front of the ground; see " << path;
}
}
