// The summary as drawn: its lines are dark ink on the board, in the middle
// of the screen, in front of the level.
#include "Game/UI/LevelSummary.h"

#include "Engine/Core/Engine.h"
#include "Engine/Graphics/GraphicsComponents/FontRenderer.h"
#include "Engine/Graphics/GraphicsSystem.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Support/LevelShotFixture.h"

#include <gtest/gtest.h>

namespace
{
class LevelSummaryGLTest : public LevelShotFixture
{
protected:
    // Pixels of the board's ink colour in a band of the 1280 x 720 frame (y from the bottom).
    static int Ink(const FramePixels& frame, int x0, int x1, int y0, int y1)
    {
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (NearColour(frame.At(x, y), 69, 46, 31, 40))
                    ++count;
        return count;
    }
};

TEST_F(LevelSummaryGLTest, ItsLinesAreDrawnOnTheBoard)
{
    ASSERT_EQ(ShotAt("Tutorial.level", {"start", 1450, 890}, 10).mWidth, kShotWidth);
    LevelSummary* summary = LevelSummary::Current();
    ASSERT_NE(summary, nullptr);
    summary->Show("Meadow.level");
    // Frames of a sixtieth of a second each, so the board has dropped into place.
    for (int i = 0; i < 40; ++i)
    {
        mClock.Advance(1.0 / 60.0);
        RunFrame();
    }
    const FramePixels shown = NextFrame();
    const std::string path = SaveFrame(shown, "summary.png");
    // The board's parchment fills the middle; the flies line (UI y 100) sits 50 pixels above the centre.
    EXPECT_TRUE(NearColour(shown.At(640, 360 + 115), 246, 232, 196, 12)) << "no board, see " << path;
    const int withText = Ink(shown, 440, 840, 395, 425);
    EXPECT_GT(withText, 300) << "the flies line is not drawn, see " << path;

    GameObject* flies = FindObjectByName("summary flies");
    ASSERT_NE(flies, nullptr);
    flies->GetComponent<Graphics::FontRenderer>()->mIsVisible = false;
    const FramePixels hidden = NextFrame();
    EXPECT_LT(Ink(hidden, 440, 840, 395, 425), withText / 20) << "the ink there is not the line's";
}
}
