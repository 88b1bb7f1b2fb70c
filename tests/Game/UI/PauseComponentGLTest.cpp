/*
 * Taps Escape in a real rendered level and counts lit pixels before, during and after the pause,
 * so the menu is judged by what reaches the screen.
 */
#include "Game/UI/PauseComponent.h"

#include "Engine/Core/Engine.h"
#include "Engine/Core/Globals.h"
#include "Engine/Core/Input.h"
#include "Support/GLFixture.h"

namespace
{
class PauseComponentGLTest : public GLFixture
{
protected:
    void TearDown() override
    {
        Input::Instance().Initialize();
        GLFixture::TearDown();
    }

    // Press and release each get a frame of their own, so a second tap arrives as a new press.
    void TapEscape()
    {
        Input::Instance().HandleMessage(InputMessage::KeyDown, 27);
        RunFrame();
        Input::Instance().HandleMessage(InputMessage::KeyUp, 27);
        RunFrame();
    }

    // Lit pixels inside the rectangle of client pixels.
    static int Lit(const FramePixels& frame, int x0, int y0, int x1, int y1)
    {
        int lit = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                lit += NearColour(frame.At(x, y), 0, 0, 0, 8) ? 0 : 1;
        return lit;
    }
};

TEST_F(PauseComponentGLTest, TheMenuCoversTheMiddleOfTheScreenOnlyWhilePaused)
{
    LoadFixtureLevel("menus.level");
    RunFrame();
    const FramePixels before = DrawFrame();
    // The 1500 x 1000 menu picture in the 2560 x 1440 screen view.
    const int x0 = 70, x1 = 250, y0 = 32, y1 = 148;
    // At one eighth scale the menu spans x 66.25 to 253.75 and y 27.5 to 152.5, so the rectangle
    // lies just inside it; its area is 180 * 116 = 20880 pixels.
    const int area = (x1 - x0) * (y1 - y0);
    EXPECT_LT(Lit(before, x0, y0, x1, y1), area / 10);

    TapEscape();
    ASSERT_TRUE(gGamePaused);
    const FramePixels paused = DrawFrame();
    SaveFrame(paused, "PauseMenu.png");
    EXPECT_GT(Lit(paused, x0, y0, x1, y1), area / 2);
    EXPECT_EQ(Lit(paused, 0, 0, 40, 20), Lit(before, 0, 0, 40, 20)) << "the corner outside the menu is untouched";

    TapEscape();
    const FramePixels after = DrawFrame();
    EXPECT_EQ(Lit(after, x0, y0, x1, y1), Lit(before, x0, y0, x1, y1));
}
}
