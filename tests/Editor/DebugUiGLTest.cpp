/*
 * Checks how the debug UI is hooked into the game: set-up creates the ImGui context and installs
 * the frame callback, after which drawn frames call what gDrawCheatWindow points to while
 * gShowDebugEditor is set. Two tests put small windows of their own behind that pointer and count
 * non-black pixels over a black frame. The last one feeds the UI by hand and reads ImGui's IO
 * back.
 */
#include "Editor/DebugUi.h"

#include "Engine/Core/Globals.h"
#include "Engine/Core/Input.h"
#include "Engine/Graphics/GLErrors.h"
#include "Engine/Graphics/GraphicsSystem.h"
#include "Support/GLFixture.h"

#include <imgui.h>

namespace
{
int gCheatWindowCalls = 0;

void CountingCheatWindow()
{
    ++gCheatWindowCalls;
    ImGui::Begin("Cheat Mode");
    ImGui::Text("wired");
    ImGui::End();
}

// A window set down on the left bar of a 2000 x 600 window (the view starts at x 466).
void WindowOnTheBar()
{
    ImGui::SetNextWindowPos(ImVec2(20, 20));
    ImGui::SetNextWindowSize(ImVec2(300, 200));
    ImGui::Begin("On the bar");
    ImGui::Text("over the bar");
    ImGui::End();
}

class DebugUiGLTest : public GLFixture
{
protected:
    void TearDown() override
    {
        // The window size outlives a test, and one of them widens it to 2000 x 600.
        ResizeWindow(kWidth, kHeight);
        gDrawCheatWindow = nullptr;
        gShowDebugEditor = false;
        Input::Instance().Initialize();
        GLFixture::TearDown();
    }
};

TEST_F(DebugUiGLTest, RunsInsideTheFrameAndShowsTheWindowOnlyWhileFlagged)
{
    SetUpDebugEditor();
    ASSERT_NE(ImGui::GetCurrentContext(), nullptr);
    EXPECT_EQ(GraphicsSystem::Instance().mDebugUiFrame, &DebugUiFrame);
    // ImGui finds its named keys through this map of the application's own codes; 13 is the
    // Windows virtual-key code of Enter.
    EXPECT_EQ(ImGui::GetIO().KeyMap[ImGuiKey_Enter], 13);
    EXPECT_EQ(ImGui::GetIO().KeyMap[ImGuiKey_Z], 'Z');
    gDrawCheatWindow = &CountingCheatWindow;
    gCheatWindowCalls = 0;
    LoadFixtureLevel("none.level");
    DrawFrame();
    EXPECT_EQ(gCheatWindowCalls, 0);
    gShowDebugEditor = true;
    // A new window is measured in its first frame and drawn from the second.
    DrawFrame();
    const FramePixels frame = DrawFrame();
    SaveFrame(frame, "DebugUi.png");
    // One call for each of the two frames drawn since the flag was set.
    EXPECT_EQ(gCheatWindowCalls, 2);
    int lit = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            lit += NearColour(frame.At(x, y), 0, 0, 0) ? 0 : 1;
    EXPECT_GT(lit, 500) << "the window is drawn over the black frame";
    EXPECT_EQ(ReportGLErrors(__FILE__, __LINE__), 0);
}

TEST_F(DebugUiGLTest, DrawsOverTheWholeWindowBarsIncluded)
{
    SetUpDebugEditor();
    gDrawCheatWindow = &WindowOnTheBar;
    LoadFixtureLevel("none.level");
    ASSERT_TRUE(ResizeWindow(2000, 600));
    gShowDebugEditor = true;
    DrawWholeFrame({0.0f, 0.0f, 0.0f, 1.0f});
    const FramePixels frame = DrawWholeFrame({0.0f, 0.0f, 0.0f, 1.0f});
    SaveFrame(frame, "DebugUiOnTheBar.png");
    EXPECT_FLOAT_EQ(ImGui::GetIO().DisplaySize.x, 2000.0f);
    int lit = 0;
    for (int y = 0; y < frame.mHeight; ++y)
        for (int x = 0; x < 466; ++x)
            lit += NearColour(frame.At(x, y), 0, 0, 0) ? 0 : 1;
    // The window covers x 20 to 320, wholly left of the view's edge at 466, so clipping to the
    // view would leave none of it here. Half its 300 x 200 area, 30000 pixels, has to be lit.
    EXPECT_GT(lit, 300 * 200 / 2) << "the debug window is not clipped to the view";
    EXPECT_EQ(ReportGLErrors(__FILE__, __LINE__), 0);
}

TEST_F(DebugUiGLTest, IoComesFromTheApplicationAndInput)
{
    SetUpDebugEditor();
    Input& input = Input::Instance();
    input.mCursor = {12, 34};
    input.HandleMessage(InputMessage::LeftDown, 0);
    // 16 is the virtual-key code of Shift, which shows up as KeyShift below.
    input.HandleMessage(InputMessage::KeyDown, 16);
    // The frame's input update comes before the debug UI is fed.
    input.Update();
    FeedDebugUiInput(0.02f);
    const ImGuiIO& io = ImGui::GetIO();
    EXPECT_EQ(io.DisplaySize.x, kWidth);
    EXPECT_EQ(io.MousePos.x, 12);
    EXPECT_TRUE(io.MouseDown[0]);
    EXPECT_TRUE(io.KeyShift);
    EXPECT_FLOAT_EQ(io.DeltaTime, 0.02f);
}
}
