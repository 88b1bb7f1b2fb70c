/*
 * Draws real frames with the cheat window in them and checks its title bar in the pixels read
 * back. The hue is a global that moves one step per frame in which the window is shown expanded,
 * so each expected value follows from the number of DrawFrame calls before it. Collapsing or
 * hiding the window must leave the hue where it was.
 */
#include "Editor/CheatWindow.h"

#include "Editor/DebugUi.h"
#include "Engine/Core/Globals.h"
#include "Engine/Core/Input.h"
#include "Support/GLFixture.h"

#include <imgui.h>

namespace
{
class CheatWindowGLTest : public GLFixture
{
protected:
    void TearDown() override
    {
        // SetWindowCollapsed needs an ImGui context, which a test that stopped early may not have
        // created.
        if (ImGui::GetCurrentContext())
            ImGui::SetWindowCollapsed("Cheat Mode", false);
        gShowDebugEditor = false;
        RainbowMode = true;
        RainbowHue = 0.0f;
        Input::Instance().Initialize();
        GLFixture::TearDown();
    }

    int Near(const FramePixels& frame, int r, int g, int b)
    {
        int count = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                count += NearColour(frame.At(x, y), r, g, b, 12) ? 1 : 0;
        return count;
    }
};

TEST_F(CheatWindowGLTest, TheTitleBarTakesTheHueWhichStopsWhileCollapsed)
{
    gDrawCheatWindow = nullptr;
    SetUpDebugEditor();
    ASSERT_EQ(gDrawCheatWindow, &DrawCheatWindow);
    ImGui::SetNextWindowPos(ImVec2(10.0f, 10.0f), ImGuiCond_Always);
    LoadFixtureLevel("none.level");
    gShowDebugEditor = true;
    // Hue 0 is pure red.
    RainbowHue = 254.0f;
    DrawFrame();
    const FramePixels frame = DrawFrame();
    SaveFrame(frame, "CheatWindow.png");
    EXPECT_FLOAT_EQ(RainbowHue, 0.0f) << "two expanded frames: 255, then past the top";
    EXPECT_GT(Near(frame, 255, 0, 0) + Near(frame, 255, 6, 0), 100) << "a red title bar";

    RainbowHue = 85.0f;
    ImGui::SetWindowCollapsed("Cheat Mode", true);
    DrawFrame();
    DrawFrame();
    EXPECT_FLOAT_EQ(RainbowHue, 85.0f) << "no cycling while collapsed";
    ImGui::SetWindowCollapsed("Cheat Mode", false);
    DrawFrame();
    const FramePixels green = DrawFrame();
    EXPECT_FLOAT_EQ(RainbowHue, 87.0f);
    // Hue 87 of 255 gives 87 * 6 = 522, which is 12 past pure green at 510, hence the 12 of blue.
    EXPECT_GT(Near(green, 0, 255, 12), 100) << "a third of the way round is green";

    gShowDebugEditor = false;
    DrawFrame();
    EXPECT_FLOAT_EQ(RainbowHue, 87.0f) << "a hidden window does not cycle";
}
}
