#include "Support/LevelShotFixture.h"

#include "Engine/Core/Engine.h"
#include "Engine/Graphics/GraphicsSystem.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Transform2D.h"
#include "Game/LevelObjects/Activable.h"

namespace
{
// Screenshots of the meadow: at the start, over the pond, on the cliff top,
// under the meadow's ceiling and by the trap door (a player put on the exit
// would load the next level).
class MeadowGLTest : public LevelShotFixture, public ::testing::WithParamInterface<LevelSpot>
{
};

TEST_P(MeadowGLTest, ViewIsCoveredWherever) { ExpectCovered("Meadow.level", "meadow", GetParam()); }

INSTANTIATE_TEST_SUITE_P(Meadow, MeadowGLTest,
                         ::testing::Values(LevelSpot{"start", 1450, 890}, LevelSpot{"pond", 3900, 1130},
                                           LevelSpot{"cliff", 6500, 1340}, LevelSpot{"ceiling", 9600, 1980},
                                           LevelSpot{"trapdoor", 12700, 1340}),
                         [](const auto& info) { return std::string(info.param.mName); });

class MeadowCliffPointGLTest : public LevelShotFixture
{
protected:
    FramePixels NextFrame()
    {
        FramePixels frame;
        GraphicsSystem& graphics = GraphicsSystem::Instance();
        graphics.mBeforeSwap = [&frame] { frame = ReadFramePixels(kShotWidth, kShotHeight); };
        RunFrame();
        graphics.mBeforeSwap = nullptr;
        return frame;
    }

    // Pixels of the point's orange ring inside the point's box on screen.
    static int RingPixels(const FramePixels& frame)
    {
        GameObject* camera = FindObjectByName("mainCamera");
        GameObject* point = FindObjectByName("cliff point");
        if (!camera || !point)
            return -1;
        const Vec2 c = camera->mTransform->mPosition;
        const Vec2 p = point->mTransform->mPosition;
        const float scale = kShotWidth / 2560.0f;
        const int cx = static_cast<int>((p.x - c.x) * scale + kShotWidth / 2);
        const int cy = static_cast<int>((p.y - c.y) * scale + kShotHeight / 2);
        const int half = static_cast<int>(point->mTransform->mScale.x * scale / 2);
        int ring = 0;
        for (int y = cy - half; y <= cy + half; ++y)
            for (int x = cx - half; x <= cx + half; ++x)
            {
                const auto pixel = frame.At(x, y);
                if (pixel[0] > 200 && pixel[1] > 80 && pixel[1] < 200 && pixel[2] < 130)
                    ++ring;
            }
        return ring;
    }
};

// From the ground below the cliff: the point is not drawn until the plateau's
// lever is switched, then it is.
TEST_F(MeadowCliffPointGLTest, PointIsDrawnOnceItsLeverIsSwitched)
{
    const FramePixels before = ShotAt("Meadow.level", LevelSpot{"below-cliff", 5650, 890}, 60);
    ASSERT_EQ(before.mWidth, kShotWidth);
    const int hidden = RingPixels(before);
    FindObjectByName("cliff lever")->GetComponent<Activable>()->ApplyActions();
    RunFrame();
    const FramePixels after = NextFrame();
    const int shown = RingPixels(after);
    const std::string beforePath = SaveFrame(before, "meadow-cliff-point-before.png");
    const std::string afterPath = SaveFrame(after, "meadow-cliff-point-after.png");
    EXPECT_LT(hidden, 20) << "see " << beforePath;
    EXPECT_GT(shown, 400) << "see " << afterPath;
}
}
