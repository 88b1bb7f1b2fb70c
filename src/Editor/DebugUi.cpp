#include "Editor/DebugUi.h"

#include "Editor/CheatWindow.h"
#include "Editor/EditMode.h"
#include "Editor/ScreenNoteOverlay.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Globals.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/WindowEvents.h"
#include "Engine/Graphics/GraphicsSystem.h"
#include "Engine/Platform/AtomicFile.h"
#include "Engine/Platform/Clock.h"
#include "Engine/Platform/ContentFile.h"
#include "Engine/Platform/Cursor.h"
#include "Engine/Platform/UserDirectory.h"
#include "Engine/Platform/Window.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_internal.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>

#include <filesystem>

void (*gDrawCheatWindow)() = nullptr;

namespace
{
double gLastFrameTime = 0.0;
bool gSdlBackend = false;
// The UI showed its own cursor shapes last frame.
bool gUiOwnsCursor = false;

void ObserveEvent(const SDL_Event& event)
{
    // Text input, clipboard and focus; mouse and keys come from Input (FeedDebugUiInput).
    if (gSdlBackend)
        ImGui_ImplSDL2_ProcessEvent(&event);
}

bool UiTakesMouse(const Input& input)
{
    if (!gShowDebugEditor || !ImGui::GetCurrentContext())
        return false;
    // A widget held by another button keeps the mouse, as ImGui's WantCaptureMouse has it.
    if (ImGui::GetIO().WantCaptureMouse && GImGui->ActiveId != 0)
        return true;
    // The press's own position: the cursor may have reached the window since the UI's last frame.
    return CursorOverDebugUi(input.mCursor.x, input.mCursor.y);
}

bool UiTakesKeyboard(const Input&)
{
    return gShowDebugEditor && ImGui::GetCurrentContext() && ImGui::GetIO().WantCaptureKeyboard;
}
}

bool CursorOverDebugUi(float x, float y)
{
    if (!ImGui::GetCurrentContext())
        return false;
    const ImVec2 point(x, y);
    // The windows of the UI's last frame; tooltips take no input.
    for (ImGuiWindow* window : GImGui->Windows)
        if (window->Active && !window->Hidden && !(window->Flags & ImGuiWindowFlags_Tooltip) &&
            !(window->Flags & ImGuiWindowFlags_NoMouseInputs) && window->Rect().Contains(point))
            return true;
    return false;
}

namespace
{
// ImGui's own ini writes are neither atomic nor in the per-user directory.
std::string gIniPath;

void SaveIniWhenAsked()
{
    ImGuiIO& io = ImGui::GetIO();
    if (!io.WantSaveIniSettings)
        return;
    io.WantSaveIniSettings = false;
    if (gIniPath.empty())
        return;
    size_t size = 0;
    const char* text = ImGui::SaveIniSettingsToMemory(&size);
    std::string error;
    if (!WriteFileAtomically(gIniPath, text, size, &error))
        LogMessage("Debug window layout not saved: " + error);
}
}

const std::string& DebugUiIniPath() { return gIniPath; }

void SetUpDebugEditor()
{
    if (!gDrawCheatWindow)
        gDrawCheatWindow = &DrawCheatWindow;
    GraphicsSystem& graphics = GraphicsSystem::Instance();
    if (!graphics.mHasContext || ImGui::GetCurrentContext())
        return;
    ImGui::CreateContext();
    const Window* window = Application::Instance().mWindow;
    // Its key map (SDL scancodes) is replaced below by the virtual-key codes Input keeps.
    gSdlBackend =
        window && window->mHandle && ImGui_ImplSDL2_InitForOpenGL(window->mHandle, SDL_GL_GetCurrentContext());
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    gIniPath = UserDirectory().empty() ? "" : UserDirectory() + "imgui.ini";
    // Read as content, so a FIFO or a huge file in its place cannot hang the start.
    std::string ini, why;
    if (!gIniPath.empty() && std::filesystem::exists(gIniPath) && ReadContentFile(gIniPath, ini, &why, 1u << 20))
        ImGui::LoadIniSettingsFromMemory(ini.data(), ini.size());
    else if (!why.empty())
        LogMessage("Debug window layout not loaded: " + why);
    io.KeyMap[ImGuiKey_Tab] = 0x09;
    io.KeyMap[ImGuiKey_LeftArrow] = 0x25;
    io.KeyMap[ImGuiKey_RightArrow] = 0x27;
    io.KeyMap[ImGuiKey_UpArrow] = 0x26;
    io.KeyMap[ImGuiKey_DownArrow] = 0x28;
    io.KeyMap[ImGuiKey_PageUp] = 0x21;
    io.KeyMap[ImGuiKey_PageDown] = 0x22;
    io.KeyMap[ImGuiKey_Home] = 0x24;
    io.KeyMap[ImGuiKey_End] = 0x23;
    // Delete lands in the key table at 127 (TranslateKey), where ImGui must look.
    io.KeyMap[ImGuiKey_Delete] = 127;
    io.KeyMap[ImGuiKey_Backspace] = 0x08;
    io.KeyMap[ImGuiKey_Enter] = 0x0D;
    io.KeyMap[ImGuiKey_Escape] = 0x1B;
    io.KeyMap[ImGuiKey_A] = 'A';
    io.KeyMap[ImGuiKey_C] = 'C';
    io.KeyMap[ImGuiKey_V] = 'V';
    io.KeyMap[ImGuiKey_X] = 'X';
    io.KeyMap[ImGuiKey_Y] = 'Y';
    io.KeyMap[ImGuiKey_Z] = 'Z';
    // The game's cursor stays unless the UI has the mouse (DebugUiFrame).
    io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
    gWindowEventObserver = &ObserveEvent;
    Input::Instance().mUiTakesMouse = &UiTakesMouse;
    Input::Instance().mUiTakesKeyboard = &UiTakesKeyboard;
    ImGui_ImplOpenGL3_Init("#version 330 core");
    gLastFrameTime = NowSeconds();
    graphics.mDebugUiFrame = &DebugUiFrame;
}

void FeedDebugUiInput(float dt)
{
    ImGuiIO& io = ImGui::GetIO();
    const Application& app = Application::Instance();
    const Input& input = Input::Instance();
    io.DisplaySize = ImVec2(app.mClientWidth, app.mClientHeight);
    io.DeltaTime = dt > 0.0f ? dt : 1.0f / 60.0f;
    io.MousePos = ImVec2(input.mCursor.x, input.mCursor.y);
    for (int i = 0; i < 3; ++i)
        io.MouseDown[i] = input.mMouse[i] != 0;
    io.MouseWheel = input.mWheel;
    for (int i = 0; i < 256; ++i)
        io.KeysDown[i] = input.mKeys[i] != 0;
    io.KeyShift = input.IsPressed(16);
    io.KeyCtrl = input.IsPressed(17);
    // Alt is stored at index 10 by TranslateKey.
    io.KeyAlt = input.IsPressed(10);
    io.KeySuper = false;
    // Typed text for the level editor's fields, unless the SDL back-end already passed it on.
    if (!gSdlBackend)
        io.AddInputCharactersUTF8(input.mTypedText.c_str());
}

void DebugUiFrame()
{
    if (!ImGui::GetCurrentContext())
        return;
    const double now = NowSeconds();
    ImGuiIO& io = ImGui::GetIO();
    // Resize arrows and the text cursor over the UI only; the game's cursor comes back after.
    const bool uiCursor = gShowDebugEditor && io.WantCaptureMouse;
    if (uiCursor)
        io.ConfigFlags &= ~ImGuiConfigFlags_NoMouseCursorChange;
    else
        io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
    if (gSdlBackend)
        ImGui_ImplSDL2_NewFrame();
    if (gUiOwnsCursor && !uiCursor)
        ReapplyCursorLook();
    gUiOwnsCursor = uiCursor;
    FeedDebugUiInput(static_cast<float>(now - gLastFrameTime));
    gLastFrameTime = now;
    ImGui_ImplOpenGL3_NewFrame();
    ImGui::NewFrame();
    if (gShowDebugEditor && gDrawCheatWindow)
        gDrawCheatWindow();
    DrawLevelEditor();
    DrawScreenNotes();
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    SaveIniWhenAsked();
}
