#include "Editor/DebugUi.h"
#include "Support/EngineFixture.h"
#include "Editor/EditMode.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Engine.h"
#include "Engine/Core/Input.h"
#include "Engine/Graphics/GraphicsComponents/Camera.h"
#include "Engine/Graphics/GraphicsSystem.h"
#include "Engine/Graphics/LevelCameras.h"
#include "Engine/Levels/JsonFile.h"
#include "Engine/Levels/LevelManager.h"
#include "Engine/Objects/GameObjectManager.h"
#include "Engine/Physics/Transform2D.h"
#include "Engine/Platform/Window.h"
#include "Support/GLFixture.h"

#include <SDL.h>
#include <imgui.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
// Drops the display's own input and focus events; text the test pushes has no window.
int ScriptOnly(void*, SDL_Event* event)
{
    switch (event->type)
    {
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return 0;
    case SDL_TEXTINPUT: return event->text.windowID == 0;
    case SDL_WINDOWEVENT:
        return event->window.event != SDL_WINDOWEVENT_FOCUS_LOST && event->window.event != SDL_WINDOWEVENT_FOCUS_GAINED &&
               event->window.event != SDL_WINDOWEVENT_ENTER && event->window.event != SDL_WINDOWEVENT_LEAVE;
    default: return 1;
    }
}

std::string FixturePath(const std::string& name) { return std::string(QUIB_TEST_DIR) + "/Fixtures/Editor/" + name; }

// Plays the editor through the window's own events, one RunFrame at a time, at 1280 x 720.
class EditModeGLTest : public GLFixture
{
protected:
    void SetUp() override
    {
        GLFixture::SetUp();
        if (!ResizeWindow(1280, 720))
            GTEST_SKIP() << "the window system would not give 1280 x 720";
        SetUpDebugEditor();
        // Where the panel sits must not depend on what another run left in imgui.ini.
        ImGui::GetIO().IniFilename = nullptr;
        SetLevelEditorHook(&LevelEditorFrame);
        mDirectory = WriteTempFile("platforms.level", ReadWholeFile(FixturePath("platforms.level")));
        LevelManager& levels = LevelManager::Instance();
        if (!levels.mLevels.count("GenericLevel"))
            levels.AddLevel("GenericLevel", std::make_unique<LevelTest>());
        levels.mCurrentLevel = levels.mLevels["GenericLevel"].get();
        levels.RequestLevelChange("platforms.level", mDirectory);
        levels.ProcessLevelChange();
        // Only the script's input: test programs running side by side share one display,
        // its pointer and its focus.
        SDL_SetEventFilter(&ScriptOnly, nullptr);
        // The panel where the test expects it, tall enough for both components.
        ImGui::SetWindowPos("Level editor", ImVec2(10.0f, 10.0f));
        ImGui::SetWindowSize("Level editor", ImVec2(420.0f, 700.0f));
        Frames(2);
    }

    void TearDown() override
    {
        SDL_SetEventFilter(nullptr, nullptr);
        if (IsEditModeOn())
            ToggleEditMode();
        SetLevelEditorHook(nullptr);
        Input::Instance().Initialize();
        ResizeWindow(kWidth, kHeight);
        GLFixture::TearDown();
    }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            RunFrame();
    }

    void Send(const SDL_Event& event)
    {
        Input::Instance().HandleSdlEvent(event);
    }

    void MoveTo(int x, int y)
    {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.x = x;
        event.motion.y = y;
        Send(event);
        Frames(1);
    }

    void Button(int button, bool down, int x, int y)
    {
        SDL_Event event{};
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.button = static_cast<Uint8>(button);
        event.button.x = x;
        event.button.y = y;
        Send(event);
        Frames(1);
    }

    void Click(int x, int y)
    {
        MoveTo(x, y);
        Button(SDL_BUTTON_LEFT, true, x, y);
        Button(SDL_BUTTON_LEFT, false, x, y);
    }

    void Key(SDL_Keycode key, bool down)
    {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.keysym.sym = key;
        Send(event);
    }

    // Presses a key (with modifiers held around it) for one frame, then lets go.
    void Press(SDL_Keycode key, std::initializer_list<SDL_Keycode> held = {})
    {
        for (SDL_Keycode modifier : held)
            Key(modifier, true);
        Frames(1);
        Key(key, true);
        Frames(1);
        Key(key, false);
        for (SDL_Keycode modifier : held)
            Key(modifier, false);
        Frames(1);
    }

    void Wheel(int notches)
    {
        SDL_Event event{};
        event.type = SDL_MOUSEWHEEL;
        event.wheel.y = notches;
        Send(event);
        Frames(1);
    }

    GameObject* Live(const std::string& name) { return GameObjectManager::Instance().FindObjectByName(name); }

    // The screen point of a world point, through the play camera as it is now.
    std::pair<int, int> Screen(float x, float y)
    {
        const Graphics::Camera* camera = GetLayerCamera(1);
        const float sx = camera->mScreenSize.x / camera->mViewSize.x;
        const float sy = camera->mScreenSize.y / camera->mViewSize.y;
        return {static_cast<int>(std::lround(camera->mScreenOffset.x + (x - camera->mPosition.x + camera->mViewSize.x / 2) * sx)),
                static_cast<int>(std::lround(Application::Instance().mClientHeight - camera->mScreenOffset.y -
                                             camera->mScreenSize.y +
                                             (camera->mPosition.y + camera->mViewSize.y / 2 - y) * sy))};
    }

    std::string mDirectory;
};

TEST_F(EditModeGLTest, ScriptedEditsSaveTheExpectedFileAndUndoSavesTheOriginalBytes)
{
    const std::string path = mDirectory + "platforms.level";
    const std::string original = ReadWholeFile(path);
    Graphics::Camera* camera = GetLayerCamera(1);
    ASSERT_NE(camera, nullptr);
    const Vec2 gamePosition = camera->mPosition;
    const Vec2 gameView = camera->mViewSize;

    Press(SDLK_F2);
    ASSERT_TRUE(IsEditModeOn());
    // The level is held: a frame moves nothing, not even the camera's follow.
    const uint64_t frames = GraphicsSystem::Instance().mFrameCount;
    Frames(3);
    EXPECT_GT(GraphicsSystem::Instance().mFrameCount, frames) << "still drawn";

    // Drag platform A by (34, 6) world units with Ctrl: it lands on the grid at (630, 10).
    auto [ax, ay] = Screen(600.0f, 0.0f);
    MoveTo(ax, ay);
    Key(SDLK_LCTRL, true);
    Button(SDL_BUTTON_LEFT, true, ax, ay);
    MoveTo(ax + 10, ay - 1);
    EXPECT_NEAR(Live("platformA")->mTransform->mPosition.x, 620.0f, 0.01f) << "the live object follows the drag";
    MoveTo(ax + 17, ay - 3);
    Button(SDL_BUTTON_LEFT, false, ax + 17, ay - 3);
    Key(SDLK_LCTRL, false);
    Frames(1);
    // A copy each time: every edit makes a new tree.
    const auto moved = [] { return EditorDocument().Object(0)["components"][0]["data"]["mPosition"]; };
    EXPECT_EQ(moved()[0].asInt(), 630);
    EXPECT_EQ(moved()[1].asInt(), 10);
    EXPECT_EQ(Live("platformA")->mTransform->mPosition, (Vec2{630.0f, 10.0f})) << "rebuilt from the edit";

    // Arrows nudge by 1, with Shift by 10.
    Press(SDLK_RIGHT, {SDLK_LSHIFT});
    EXPECT_EQ(moved()[0].asInt(), 640);
    Press(SDLK_DOWN);
    EXPECT_EQ(moved()[1].asInt(), 9);
    Press(SDLK_UP);
    Press(SDLK_LEFT, {SDLK_LSHIFT});
    EXPECT_EQ(moved(), ParseJsonText("[630, 10]", "p"));

    // Hide it with the inspector's check box of its renderable.
    float box[4];
    ASSERT_TRUE(InspectorWidgetRect("1/mIsVisible", box)) << "the inspector shows platform A";
    Click(static_cast<int>(box[0] + 8), static_cast<int>((box[1] + box[3]) / 2));
    Frames(1);
    EXPECT_FALSE(EditorDocument().Object(0)["components"][1]["data"]["mIsVisible"].asBool());

    // Duplicate B, then select B alone where its copy does not reach, and delete it.
    auto [bx, by] = Screen(1000.0f, 300.0f);
    Click(bx, by);
    ASSERT_EQ(EditorDocument().Selection(), std::vector<size_t>{1});
    Press(SDLK_d, {SDLK_LCTRL});
    ASSERT_EQ(EditorDocument().ObjectCount(), 3u);
    auto [cornerX, cornerY] = Screen(910.0f, 318.0f);
    Click(cornerX, cornerY);
    ASSERT_EQ(EditorDocument().Selection(), std::vector<size_t>{1}) << "the original, under no copy there";
    Press(SDLK_DELETE);
    ASSERT_EQ(EditorDocument().ObjectCount(), 2u);

    // Zoom about the cursor and pan with the middle button; neither is an edit.
    MoveTo(900, 400);
    Wheel(2);
    Button(SDL_BUTTON_MIDDLE, true, 900, 400);
    MoveTo(850, 380);
    Button(SDL_BUTTON_MIDDLE, false, 850, 380);
    EXPECT_LT(GetLayerCamera(1)->mViewSize.x, gameView.x);
    SaveFrame(DrawWholeFrame({0.1f, 0.1f, 0.12f, 1.0f}), "EditMode.png");

    Press(SDLK_s, {SDLK_LCTRL});
    EXPECT_EQ(EditorStatus(), "Saved " + path);
    const std::string expected = ReadWholeFile(FixturePath("platforms-edited.level"));
    EXPECT_EQ(ReadWholeFile(path), expected);

    // Every edit undone, the save is the original's bytes; redone, the edited file again.
    int undone = 0;
    for (; EditorDocument().CanUndo() && undone < 20; ++undone)
        Press(SDLK_z, {SDLK_LCTRL});
    EXPECT_EQ(undone, 8) << "drag, four nudges, check box, duplicate, delete; clicks that select are no edits";
    Press(SDLK_s, {SDLK_LCTRL});
    EXPECT_EQ(ReadWholeFile(path), original);
    while (EditorDocument().CanRedo())
        Press(SDLK_y, {SDLK_LCTRL});
    Press(SDLK_s, {SDLK_LCTRL});
    EXPECT_EQ(ReadWholeFile(path), expected);

    // Leaving puts the game's camera back exactly.
    Press(SDLK_F2);
    EXPECT_FALSE(IsEditModeOn());
    ASSERT_NE(GetLayerCamera(1), nullptr);
    EXPECT_EQ(GetLayerCamera(1)->mPosition, gamePosition);
    EXPECT_EQ(GetLayerCamera(1)->mViewSize, gameView);

    // The saved file loads back as edited.
    LevelManager::Instance().ReloadCurrentLevel();
    Frames(2);
    ASSERT_NE(Live("platformB"), nullptr);
    EXPECT_EQ(Live("platformB")->mId, 107u);
    EXPECT_EQ(Live("platformA")->mTransform->mPosition, (Vec2{630.0f, 10.0f}));
    Press(SDLK_F2);
    EXPECT_EQ(EditorDocument().ObjectCount(), 2u) << "the document follows the reload";
}

// A shipped level in edit mode: a rectangle round the player selects it and the
// heads it carries, not the ground it stands on; they are outlined in the
// selection's colour and the inspector lists the first one's components.
TEST_F(EditModeGLTest, PicksThePlayerInAShippedLevelAndOutlinesIt)
{
    LevelManager::Instance().RequestLevelChange("Tutorial.level", "Data/Levels/");
    Frames(3);
    GameObject* player = Live("player");
    ASSERT_NE(player, nullptr);
    Press(SDLK_F2);
    // Around the player as the file has it, which is what the editor selects by.
    std::optional<EditorBox> box;
    for (size_t i = 0; i < EditorDocument().ObjectCount(); ++i)
        if (EditorDocument().Object(i)["Name"].asString() == "player")
            box = EditorDocument().BoxOf(i);
    ASSERT_TRUE(box);
    auto [left, top] = Screen(box->mMin.x - 15.0f, box->mMax.y + 70.0f);
    auto [right, bottom] = Screen(box->mMax.x + 15.0f, box->mMin.y - 10.0f);
    MoveTo(left, top);
    Button(SDL_BUTTON_LEFT, true, left, top);
    MoveTo((left + right) / 2, (top + bottom) / 2);
    MoveTo(right, bottom);
    Button(SDL_BUTTON_LEFT, false, right, bottom);
    Frames(1);
    std::vector<std::string> names;
    std::string list;
    for (size_t index : EditorDocument().Selection())
    {
        names.push_back(EditorDocument().Object(index)["Name"].asString());
        list += names.back() + " ";
    }
    EXPECT_NE(std::find(names.begin(), names.end(), "player"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "PlayerHead"), names.end());
    EXPECT_LE(names.size(), 5u) << list;
    float rect[4];
    EXPECT_TRUE(InspectorWidgetRect("0/mPosition", rect));
    const FramePixels frame = DrawWholeFrame({0.0f, 0.0f, 0.0f, 1.0f});
    SaveFrame(frame, "EditModeTutorial.png");
    int outline = 0;
    for (int py = 0; py < frame.mHeight; ++py)
        for (int px = 0; px < frame.mWidth; ++px)
            outline += NearColour(frame.At(px, py), 255, 200, 0, 8) ? 1 : 0;
    EXPECT_GT(outline, 200) << "the selected player's outline";
}

// A number typed into the inspector takes effect at once, and the keystrokes of one
// field make one undo step.
TEST_F(EditModeGLTest, ANumberTypedIntoTheInspectorIsOneUndoStep)
{
    Press(SDLK_F2);
    auto [ax, ay] = Screen(600.0f, 0.0f);
    Click(ax, ay);
    ASSERT_EQ(EditorDocument().Selection(), std::vector<size_t>{0});
    Frames(1);
    float field[4];
    ASSERT_TRUE(InspectorWidgetRect("0/mAngle", field));
    Click(static_cast<int>(field[0] + 20), static_cast<int>((field[1] + field[3]) / 2));
    for (const char* typed : {"0", ".", "5"})
    {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        std::snprintf(event.text.text, sizeof event.text.text, "%s", typed);
        // Through the window's queue: typed text lives from the pump to the next update.
        SDL_PushEvent(&event);
        Frames(1);
    }
    Press(SDLK_RETURN);
    Frames(1);
    EXPECT_EQ(EditorDocument().Object(0)["components"][0]["data"]["mAngle"].asDouble(), 0.5);
    EXPECT_FLOAT_EQ(Live("platformA")->mTransform->mAngle, 0.5f) << "the level was rebuilt with it";
    Press(SDLK_z, {SDLK_LCTRL});
    EXPECT_EQ(EditorDocument().Object(0)["components"][0]["data"]["mAngle"].asDouble(), 0.0);
    EXPECT_FALSE(EditorDocument().CanUndo());
}
}
