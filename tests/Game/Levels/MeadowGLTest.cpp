#include "Support/LevelShotFixture.h"

#include "Engine/Core/Engine.h"
#include "Engine/Core/FrameRateController.h"
#include "Engine/Graphics/GraphicsComponents/Camera.h"
#include "Engine/Graphics/GraphicsSystem.h"
#include "Engine/Graphics/LevelCameras.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Transform2D.h"
#include "Game/LevelObjects/Activable.h"
#include "Game/LevelObjects/CamZoom.h"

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

// Zoomed out over the sheep meadow, the widest view of any play level: the
// player waits in the zoom zone past its cooldown and steps out; at the
// hold, every pixel comes from the level (no band of clear colour above the
// sky or below it).
class MeadowZoomGLTest : public LevelShotFixture
{
};

TEST_F(MeadowZoomGLTest, TheZoomedOutViewIsCovered)
{
    // The zoom runs on the frame time: frames of 1/60 s, as the game paces them.
    struct Paced
    {
        FRC::FrameRateController& mFrc = FRC::FrameRateController::Instance();
        double mSaved = mFrc.mMinFrameTime;
        Paced() { mFrc.mMinFrameTime = 1.0 / 60.0; }
        ~Paced() { mFrc.mMinFrameTime = mSaved; }
    } paced;
    const FramePixels before = ShotAt("Meadow.level", LevelSpot{"zone", 7950, 1340}, 300);
    ASSERT_EQ(before.mWidth, kShotWidth);
    GameObject* player = FindObjectByName("player");
    GameObject* zone = FindObjectByName("meadow zoom");
    ASSERT_TRUE(player && zone && zone->GetComponent<CamZoom>());
    player->mTransform->mPosition = {8150, 1340};
    // Out in a second, then held: half-way through the hold.
    for (int i = 0; i < 120; ++i)
        RunFrame();
    ASSERT_GT(GetLayerCamera(1)->mViewSize.x, 4700.0f) << "the zoom is at its widest";
    GraphicsSystem::Instance().SetClearColor({1.0f, 0.0f, 1.0f, 1.0f});
    const FramePixels frame = NextFrame();
    const std::string path = SaveFrame(frame, "meadow-zoomed-out.png");
    int uncovered = 0;
    for (int y = 0; y < frame.mHeight; ++y)
        for (int x = 0; x < frame.mWidth; ++x)
            if (NearColour(frame.At(x, y), 255, 0, 255, 2))
                ++uncovered;
    EXPECT_EQ(uncovered, 0) << "see " << path;
}

class MeadowCliffPointGLTest : public LevelShotFixture
{
protected:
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
