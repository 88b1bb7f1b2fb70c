// The debug window keeps its input: clicks and keys it takes, pushed through
// SDL's queue as the window system would send them, never reach the game.
#include "Editor/CheatWindow.h"
#include "Editor/DebugUi.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Globals.h"
#include "Engine/Core/Input.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Transform2D.h"
#include "Engine/Platform/Window.h"
#include "Game/Player/Tongue/TongueInput.h"
#include "Support/GLFixture.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_internal.h>

namespace
{
class DebugUiInputGLTest : public GLFixture
{
protected:
    void SetUp() override
    {
        GLFixture::SetUp();
        TeleportModeEnabled = false;
        SetUpDebugEditor();
        ImGui::GetIO().IniFilename = nullptr;
        gDrawCheatWindow = &DrawCheatWindow;
        ASSERT_TRUE(ResizeWindow(1280, 720));
        Input::Instance().Initialize();
        LoadFixtureLevel("tongue-course.level");
        gShowDebugEditor = true;
        // The player settles on the floor; the window is measured, then drawn.
        RunFrames(4);
        mCheat = ImGui::FindWindowByName("Cheat Mode");
        ASSERT_NE(mCheat, nullptr);
    }
    void TearDown() override
    {
        ResizeWindow(kWidth, kHeight);
        gShowDebugEditor = false;
        TeleportModeEnabled = false;
        Input::Instance().Initialize();
        GLFixture::TearDown();
    }

    // The display's pointer goes there too: other programs on the display may make the window see it move.
    static void PointAt(ImVec2 at)
    {
        Input::Instance().mCursor = {at.x, at.y};
        if (const Window* window = Application::Instance().mWindow)
            SDL_WarpMouseInWindow(window->mHandle, static_cast<int>(at.x), static_cast<int>(at.y));
    }
    static void PushButton(Uint32 type, Uint8 button, ImVec2 at)
    {
        PointAt(at);
        SDL_Event event{};
        event.type = type;
        event.button.button = button;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = static_cast<int>(at.x);
        event.button.y = static_cast<int>(at.y);
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }
    static void PushKey(Uint32 type, SDL_Keycode key)
    {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = key;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }
    static bool TongueOut() { return GameObjectManager::Instance().FindObjectByName("Tongue") != nullptr; }

    // A left click as the window system sends it; returns whether a tongue came out during it.
    bool ClickAt(ImVec2 at)
    {
        PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, at);
        RunFrames(2);
        bool tongue = TongueOut();
        PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, at);
        for (int frame = 0; frame < 3; ++frame)
        {
            RunFrames(1);
            tongue = tongue || TongueOut();
        }
        return tongue;
    }

    // Where the check box with this label sits: found by hovering down the window.
    ImVec2 FindCheckBox(const char* label)
    {
        const ImGuiID id = ImHashStr(label, 0, mCheat->ID);
        const ImRect rect = mCheat->Rect();
        for (float y = rect.Min.y + 2.0f; y < rect.Max.y; y += 3.0f)
        {
            const ImVec2 at(rect.Min.x + 16.0f, y);
            PointAt(at);
            RunFrames(1);
            if (GImGui->HoveredIdPreviousFrame == id || GImGui->HoveredId == id)
                return at;
        }
        ADD_FAILURE() << "no check box " << label;
        return rect.GetCenter();
    }

    ImGuiWindow* mCheat = nullptr;
};

TEST_F(DebugUiInputGLTest, AClickOnTheCheatWindowWorksItAndFiresNoTongue)
{
    const ImVec2 teleport = FindCheckBox("Teleport Mode");
    EXPECT_FALSE(ClickAt(teleport)) << "the click went to the game too";
    EXPECT_TRUE(TeleportModeEnabled) << "the window got the click";
    EXPECT_FALSE(Input::Instance().IsMouseTaken(0)) << "the release ends the claim";

    // The same click beside the window is the game's.
    const ImVec2 beside(mCheat->Rect().Max.x + 200.0f, mCheat->Rect().GetCenter().y);
    ASSERT_FALSE(CursorOverDebugUi(beside.x, beside.y));
    EXPECT_TRUE(ClickAt(beside));
}

TEST_F(DebugUiInputGLTest, ARightClickOnTheWindowTeleportsNobody)
{
    TeleportModeEnabled = true;
    const ImVec2 inside = mCheat->Rect().GetCenter();
    const Vec2 before = GameObjectManager::Instance().FindObjectByName("player")->mTransform->mPosition;
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, inside);
    RunFrames(2);
    EXPECT_TRUE(Input::Instance().IsMouseTaken(1));
    EXPECT_FALSE(Input::Instance().IsMouseTriggered(1));
    PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, inside);
    RunFrames(2);
    const Vec2 after = GameObjectManager::Instance().FindObjectByName("player")->mTransform->mPosition;
    EXPECT_NEAR(after.x, before.x, 1.0f) << "a right click on the window teleported the player";
}

TEST_F(DebugUiInputGLTest, KeysGoToTheWindowWhileItHoldsAWidget)
{
    // Holding the mouse on a check box gives ImGui the keyboard too.
    const ImVec2 rainbow = FindCheckBox("Rainbow Mode");
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, rainbow);
    // Pumped, seen by the UI, held by the check box by the UI's next frame.
    RunFrames(3);
    ASSERT_TRUE(ImGui::GetIO().WantCaptureKeyboard);
    PushKey(SDL_KEYDOWN, SDLK_d);
    RunFrames(2);
    EXPECT_FALSE(Input::Instance().IsPressed('D'));
    EXPECT_TRUE(Input::Instance().IsKeyTaken('D'));
    EXPECT_TRUE(ImGui::GetIO().KeysDown['D']) << "the window sees the key it took";
    PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, rainbow);
    RunFrames(2);
    EXPECT_FALSE(Input::Instance().IsPressed('D')) << "a taken key stays taken until it is released";
    PushKey(SDL_KEYUP, SDLK_d);
    RunFrames(1);
    PushKey(SDL_KEYDOWN, SDLK_d);
    RunFrames(2);
    EXPECT_TRUE(Input::Instance().IsPressed('D')) << "the next press is the game's";
    PushKey(SDL_KEYUP, SDLK_d);
    RunFrames(1);
}
}
